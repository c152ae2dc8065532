#pragma once
// The wait of the scene-level tests and benchmarks: frames of `frame` seconds, each run by
// `step`, until the condition holds; false when it has not within the time. `beforeEachFrame`
// feeds what a person does meanwhile.
namespace test {

template <class Condition, class Each, class Step>
bool runFramesUntil(Condition condition, double maxSeconds, double frame, Each beforeEachFrame, Step step) {
  for (double t = 0; t < maxSeconds; t += frame) {
    if (condition()) return true;
    beforeEachFrame();
    step();
  }
  return condition();
}

}  // namespace test

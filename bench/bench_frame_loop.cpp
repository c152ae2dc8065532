// The cost of the frame loop: per behaviour per frame, and per routine resumption.
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"

namespace {

class Spinner : public engine::Behaviour {
 public:
  void onFrame() override { angle += 1.0f; }
  float angle = 0;
};

class Waiter : public engine::Behaviour {
 public:
  // Each pass suspends until the next frame, so a waiter costs one resumption per frame; the loop
  // has no end of its own.
  engine::Routine Loop() {
    for (;;) {
      ++steps;
      co_await engine::nextFrame();
    }
  }
  void onFirstFrame() override { startRoutine(Loop()); }
  long steps = 0;
};

template <class T>
void frameWith(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::World world;
  for (int i = 0; i < count; ++i) engine::GameObject::create("object").addComponent<T>();
  // One untimed step gets the first-frame work done, such as Waiter starting its routine, so the
  // loop below times only steady frames.
  world.step(1.0f / 60.0f);
  for (auto _ : state) world.step(1.0f / 60.0f);
  // Whole-step time is shared among the objects, so the world's fixed cost is in the figure too; a
  // count of 1000 keeps that share small.
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FramePerBehaviour(benchmark::State& state) { frameWith<Spinner>(state); }
void BM_FramePerRoutineResumption(benchmark::State& state) { frameWith<Waiter>(state); }

}  // namespace

BENCHMARK(BM_FramePerBehaviour)->Arg(1000);
BENCHMARK(BM_FramePerRoutineResumption)->Arg(1000);

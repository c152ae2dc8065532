// The cost of one animator update: a looping state with events and transitions checked on
// every frame, alone and through the animator system with its passes.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/scene/world.h"

namespace {

// Gives the animation events a receiver on the animator's object, with a handler cheap enough not
// to weigh on the timing.
class Relay : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  void onAnimationEvent(std::string_view) override { ++heard; }
  long heard = 0;
};

// Neither benchmark sets a trigger, so the transitions to kick and from any state are never taken:
// kickDir alone is not enough, since the first needs StrongKick as well.
std::shared_ptr<engine::AnimatorController> footballer() {
  auto c = std::make_shared<engine::AnimatorController>("footballer");
  c->addTrigger("StrongKick").addTrigger("Reset").addFloat("kickDir").addFloat("gestureIntensity").addInt("move");
  c->addState("idle", 1.0f).loop().event(0.25f, "Step").event(0.75f, "Step");
  c->addState("kick", 0.8f).event(0.4f, "TriggerChute");
  c->addTransition("idle", "kick").whenTrigger("StrongKick").when("kickDir", engine::Condition::Greater, 0.5f);
  c->addTransition("kick", "idle").exitTime(1).blend(0.1f);
  c->addAnyStateTransition("idle").whenTrigger("Reset");
  return c;
}

// GameObject::create takes no world, so callers construct an engine::World first and keep it alive
// while they use the returned reference.
engine::Animator& animated(const std::shared_ptr<engine::AnimatorController>& controller) {
  auto& o = engine::GameObject::create("figure");
  o.addComponent<Relay>();
  auto& a = o.addComponent<engine::Animator>();
  a.setController(controller);
  return a;
}

void BM_AnimatorUpdate(benchmark::State& state) {
  engine::World world;
  engine::Animator& animator = animated(footballer());
  // At 0.02 s a step the one-second idle loop takes 50 updates and passes two events, so event
  // delivery is spread thinly over the average.
  for (auto _ : state) animator.update(0.02f);
  benchmark::DoNotOptimize(animator.normalizedTime());
}

void BM_AnimatorSystemPerAnimator(benchmark::State& state) {
  engine::World world;
  auto controller = footballer();
  const int count = int(state.range(0));
  // The figures share one controller, so its construction is paid once, outside the timed loop.
  for (int i = 0; i < count; ++i) animated(controller);
  auto& system = world.system<engine::AnimatorSystem>();
  for (auto _ : state) system.animate(0.02f);
  // Rate and invert together give time divided by animator updates: 1,000 iterations over 20
  // animators in 10 ms is 500 ns each.
  state.counters["ns_per_animator"] =
      benchmark::Counter(double(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_AnimatorUpdate);
BENCHMARK(BM_AnimatorSystemPerAnimator)->Arg(20);

}  // namespace

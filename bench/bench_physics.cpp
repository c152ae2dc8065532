// The cost of the physics world: 100 bodies for 1,000 fixed steps, flying free and piling up
// on the ground with contacts reported to a behaviour on each ball.
#include <benchmark/benchmark.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"

namespace {

constexpr int kBodies = 100;
constexpr int kSteps = 1000;

class Counter : public engine::Behaviour {
 public:
  void onContactStay(const engine::Contact&) override { ++contacts; }
  long contacts = 0;
};

// Balls on a 10 × 10 grid, thrown up and across; with a ground they settle into contacts.
void placeBalls(bool withGround) {
  if (withGround) {
    auto& ground = engine::GameObject::create("ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<engine::BoxCollider>().setSize({60, 1, 60});
  }
  for (int i = 0; i < kBodies; ++i) {
    auto& ball = engine::GameObject::create("ball");
    ball.transform().setPosition({float(i % 10) * 0.5f, 0.5f + float(i / 10) * 0.3f, float(i / 10) * 0.5f});
    ball.addComponent<engine::SphereCollider>().setRadius(0.11f);
    ball.addComponent<Counter>();
    auto& body = ball.addComponent<engine::Rigidbody>();
    body.setMass(0.45f);
    body.setVelocity({float(i % 7) - 3, 4, float(i % 5) - 2});
  }
}

void runSteps(benchmark::State& state, bool withGround) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::World world;
      world.system<engine::PhysicsWorld>();
      placeBalls(withGround);
      state.ResumeTiming();
      for (int s = 0; s < kSteps; ++s) world.step(0.02f);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["us_per_step"] = benchmark::Counter(double(state.iterations()) * kSteps,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_HundredBodiesInFlight(benchmark::State& state) { runSteps(state, false); }
void BM_HundredBodiesOnTheGround(benchmark::State& state) { runSteps(state, true); }

BENCHMARK(BM_HundredBodiesInFlight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HundredBodiesOnTheGround)->Unit(benchmark::kMillisecond);

}  // namespace

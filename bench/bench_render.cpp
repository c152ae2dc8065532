// One frame of the test scene: 200 meshes, two footballers and about 100 UI elements,
// drawn by the OpenGL backend into a 540 × 960 window (under Xvfb with Mesa's software
// driver in the checks) and by the headless backend.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "engine/app/window.h"
#include "engine/render/gl_backend.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "tests/smoke/render_test_scene.h"
#include "tests/smoke/render_test_ui.h"

namespace {

using namespace engine;

constexpr int kMeshes = 200;
constexpr int kRows = 46;  // with the title, flags, button and photo: about 100 UI elements
constexpr float kFrame = 1.0f / 60;

void buildScene() {
  test::buildRenderTestScene(kMeshes);
  test::buildRenderTestUi(kRows);
}

void headlessFrame(benchmark::State& state) {
  World world;
  world.input().setScreen(Window::kDefaultWidth, Window::kDefaultHeight, 160);
  buildScene();
  world.step(kFrame);
  for (auto _ : state) world.step(kFrame);
  state.counters["draws"] = world.system<RenderSystem>().lastFrame().drawItems;
  state.counters["quads"] = world.system<RenderSystem>().lastFrame().overlayQuads;
}

void glFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display");
    return;
  }
  auto window = Window::open("bench", Window::kDefaultWidth, Window::kDefaultHeight);
  if (!window) {
    state.SkipWithError("no window");
    return;
  }
  {
    World world;
    world.system<RenderSystem>().setBackend(std::make_unique<GlBackend>());
    window->pollEvents(world);
    buildScene();
    world.step(kFrame);
    for (auto _ : state) {
      window->beginFrame();
      world.step(kFrame);
      glFinish();  // count the drawing itself, not just its submission
    }
    state.counters["draws"] = world.system<RenderSystem>().lastFrame().drawItems;
    world.system<RenderSystem>().setBackend(std::make_unique<HeadlessBackend>());
  }
}

BENCHMARK(headlessFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(glFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

// A frame of a screen holding one label of 100,000 characters, headless: it is laid out once
// and only the glyphs on the screen are drawn, so the frame costs the screenful, not the text.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60;

Text& longLabel() {
  auto& root = GameObject::create("Canvas");
  root.addComponent<RectTransform>();
  root.addComponent<Canvas>();
  auto& object = GameObject::create("Label", &root.transform());
  auto& rect = object.addComponent<RectTransform>();
  rect.setSizeDelta({1000, 1800});
  auto& text = object.addComponent<Text>();
  text.fontSize = 40;
  std::string words;
  for (int i = 0; i < 100000; ++i) words += i % 7 == 6 ? ' ' : 'a';
  text.setText(words);
  return text;
}

void frameWithALongLabel(benchmark::State& state) {
  World world;
  world.input().setScreen(1080, 1920, 160);
  Text& label = longLabel();
  world.step(kFrame);
  for (auto _ : state) {
    // Measured the other way each frame too, as a layout that sizes its box would.
    if (state.range(0)) benchmark::DoNotOptimize(label.preferredWidth());
    world.step(kFrame);
  }
  state.counters["layouts"] = label.layoutCount();
}

BENCHMARK(frameWithALongLabel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

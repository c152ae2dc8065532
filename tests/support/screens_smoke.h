#pragma once
// A game's screens in a real window, once per language: each screenshot is saved under
// `<folder>/<Language>_<name>.png` and checked: something light is drawn (its texts), and
// every text shown fits its box. Skipped where no window can be opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/headless_backend.h"

#include "tests/support/text_fit.h"
#include "tests/support/window_game_test.h"

namespace test {

template <class Base>
class ScreensSmoke : public WindowGameTest<Base>, public ::testing::WithParamInterface<const char*> {
 protected:
  explicit ScreensSmoke(std::string folderName) : folderName_(std::move(folderName)) {}

  void SetUp() override {
    this->openWindow(folderName_);
    this->services.settings().set(engine::setting::kLanguage, GetParam());
  }

  void check(const std::string& name) {
    this->shoot(std::string(GetParam()) + "_" + name);
    int bright = 0;
    for (size_t i = 0; i + 3 < this->shot.size(); i += 4) bright += this->shot[i] > 200 && this->shot[i + 1] > 200;
    EXPECT_GT(bright, 200) << name << ": nothing light drawn (no texts?)";
    EXPECT_TRUE(allTextsFit(this->world)) << name << " in " << GetParam();
  }

  // Lets the game run without drawing into the window: the software driver under the
  // sanitizers takes a quarter of a second a drawn frame.
  void secondsUndrawn(double s) {
    undrawn([&] { this->seconds(s); });
  }
  template <class Steps>
  void undrawn(Steps steps) {
    engine::RenderSystem& render = this->world.template system<engine::RenderSystem>();
    render.setBackend(std::make_unique<engine::HeadlessBackend>());
    steps();
    render.setBackend(std::make_unique<engine::GlBackend>());
  }

 private:
  std::string folderName_;
};

}  // namespace test

#pragma once
// The main menu's screens in a real window, one run per language: each screenshot is saved
// into "menu_screens" and checked (something light is drawn, every text shown fits its box).
// Skipped where no window can be opened.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/headless_backend.h"
#include "menu_test.h"
#include "tests/support/text_fit.h"
#include "tests/support/window_game_test.h"

namespace test {

// Over any menu fixture; the season's screens go into their own folder.
template <class Base = MenuTest>
class ScreensSmokeTest : public WindowGameTest<Base>, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    this->openWindow(screensFolder);
    this->services.settings().set(engine::setting::kLanguage, this->GetParam());
  }

  // Saves the screen and checks it: something light is drawn (texts), and every text shown
  // fits its box.
  void check(const std::string& name) {
    this->shoot(std::string(this->GetParam()) + "_" + name);
    int bright = 0;
    for (size_t i = 0; i + 3 < this->shot.size(); i += 4) bright += this->shot[i] > 200 && this->shot[i + 1] > 200;
    EXPECT_GT(bright, 200) << name << ": nothing light drawn (no texts?)";
    EXPECT_TRUE(allTextsFit(this->world)) << name << " in " << this->GetParam();
  }

  // Lets the game run without drawing into the window: the software driver under the
  // sanitizers takes a quarter of a second a drawn frame.
  void secondsUndrawn(double s) {
    engine::RenderSystem& render = this->world.template system<engine::RenderSystem>();
    render.setBackend(std::make_unique<engine::HeadlessBackend>());
    this->seconds(s);
    render.setBackend(std::make_unique<engine::GlBackend>());
  }

  const char* screensFolder = "menu_screens";
};

using MenuScreensSmokeTest = ScreensSmokeTest<>;

}  // namespace test

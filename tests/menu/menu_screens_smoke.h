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

class MenuScreensSmokeTest : public WindowGameTest<MenuTest>, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    openWindow("menu_screens");
    services.settings().set(engine::setting::kLanguage, GetParam());
  }

  // Saves the screen and checks it: something light is drawn (texts), and every text shown
  // fits its box.
  void check(const std::string& name) {
    shoot(std::string(GetParam()) + "_" + name);
    int bright = 0;
    for (size_t i = 0; i + 3 < shot.size(); i += 4) bright += shot[i] > 200 && shot[i + 1] > 200;
    EXPECT_GT(bright, 200) << name << ": nothing light drawn (no texts?)";
    EXPECT_TRUE(allTextsFit(world)) << name << " in " << GetParam();
  }

  // Lets the game run without drawing into the window: the software driver under the
  // sanitizers takes a quarter of a second a drawn frame.
  void secondsUndrawn(double s) {
    engine::RenderSystem& render = world.system<engine::RenderSystem>();
    render.setBackend(std::make_unique<engine::HeadlessBackend>());
    seconds(s);
    render.setBackend(std::make_unique<engine::GlBackend>());
  }
};

}  // namespace test

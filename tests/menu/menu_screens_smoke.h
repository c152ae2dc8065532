#pragma once
// The main menu's screens in a real window, one run per language: each screenshot is saved
// into "menu_screens" and checked (something light is drawn, every text shown fits its box).
// Skipped where no window can be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menu_test.h"
#include "tests/support/window_shots.h"

namespace test {

// Over any game fixture (the menu's by default); the season's, the training's and the
// tutorial's screens go into their own folders.
template <class Base = MenuTest>
class ScreensSmokeTest : public WindowShotTest<Base>, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { this->openWindow(screensFolder, this->GetParam()); }

  // Saves the screen and checks it: something light is drawn (texts: white ones, or gold ones
  // over a pop-up's dimmed screen), and every text shown fits its box.
  void check(const std::string& name) {
    this->shoot(name);
    int bright = 0;
    for (size_t i = 0; i + 3 < this->shot.size(); i += 4)
      bright += std::max({this->shot[i], this->shot[i + 1], this->shot[i + 2]}) > 200;
    EXPECT_GT(bright, 200) << name << ": nothing light drawn (no texts?)";
  }

  const char* screensFolder = "menu_screens";
};

using MenuScreensSmokeTest = ScreensSmokeTest<>;

}  // namespace test

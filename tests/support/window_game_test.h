#pragma once
// The whole game in a real window (Xvfb with a software GL driver under ./check), for the
// smoke tests that save screenshots: each frame drawn into the window can be saved and read
// back. Tests are skipped where no window can be opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/window.h"
#include "engine/render/gl_backend.h"
#include "engine/render/render_system.h"
#include "stb_image.h"
#include "tests/support/game_test.h"

namespace test {

template <class Base = GameTest>
class WindowGameTest : public Base {
 protected:
  // The window outlives each test's world, as in the game, so its GL context is there for
  // everything the world releases.
  static void SetUpTestSuite() { window = engine::Window::open("Football Career"); }
  static void TearDownTestSuite() { window.reset(); }

  // Draws into the window from now on, and saves the screenshots into `folderName`.
  void openWindow(const std::string& folderName) {
    if (!window) GTEST_SKIP() << "no window can be opened here";
    this->world.template system<engine::RenderSystem>().setBackend(std::make_unique<engine::GlBackend>());
    this->world.input().setScreen(window->drawableWidth(), window->drawableHeight(), window->dpi());
    folder = std::filesystem::current_path() / folderName;
    std::filesystem::create_directories(folder);
  }

  // Draws one frame into the window, saves it as `name`.png and keeps its pixels.
  void shoot(const std::string& name) {
    window->beginFrame();
    this->frame();
    const auto path = (folder / (name + ".png")).string();
    ASSERT_TRUE(window->saveScreenshot(path)) << path;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr) << path;
    shot.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    shotWidth = w;
    shotHeight = h;
    stbi_image_free(pixels);
    window->present();
  }

  static inline std::unique_ptr<engine::Window> window;
  std::filesystem::path folder;
  std::vector<uint8_t> shot;  // rows from the top, RGBA
  int shotWidth = 0, shotHeight = 0;
};

}  // namespace test

#pragma once
// The whole game in a real window (Xvfb with a software GL driver under ./check), for the
// smoke tests that save a screenshot of each screen, in each language, and check what it
// shows: its texts localised, drawn, and fitting their boxes. Over any game fixture (the
// whole game's by default). Skipped where no window can be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/localization.h"
#include "engine/app/window.h"
#include "engine/text/text_case.h"
#include "engine/render/gl_backend.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"
#include "stb_image.h"
#include "tests/support/game_test.h"
#include "tests/support/text_fit.h"

namespace test {

template <class Base = GameTest>
class WindowShotTest : public Base {
 protected:
  // The window outlives each test's world, as in the game, so its GL context is there for
  // everything the world releases.
  static void SetUpTestSuite() { window = engine::Window::open("Football Career"); }
  static void TearDownTestSuite() { window.reset(); }

  // The screenshots go to `folderName` in the working folder. Only the frames shot are drawn
  // into the window: a software driver without its compiler (as under the sanitizers) takes a
  // quarter of a second a frame.
  void openWindow(const std::string& folderName, const std::string& language) {
    if (!window) GTEST_SKIP() << "no window can be opened here";
    this->world.input().setScreen(window->drawableWidth(), window->drawableHeight(), window->dpi());
    this->services.settings().set(engine::setting::kLanguage, language);
    this->language = language;
    folder = std::filesystem::current_path() / folderName;
    std::filesystem::create_directories(folder);
  }

  // Draws one frame into the window and saves it as "<name>-<language>.png"; every text on it
  // fits its box.
  void shoot(const std::string& name) {
    engine::RenderSystem& render = this->world.template system<engine::RenderSystem>();
    render.setBackend(std::make_unique<engine::GlBackend>());
    window->beginFrame();
    this->frame();
    EXPECT_TRUE(allTextsFit(this->world)) << name << " in " << language;
    const auto path = (folder / (name + "-" + language + ".png")).string();
    ASSERT_TRUE(window->saveScreenshot(path)) << path;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    shot.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    shotWidth = w;
    shotHeight = h;
    stbi_image_free(pixels);
    window->present();
    render.setBackend(std::make_unique<engine::HeadlessBackend>());
  }

  // The rectangle of the object on the last screenshot holds light and dark pixels: glyphs
  // (or a picture) on a background.
  void expectGlyphsOn(const std::string& object) {
    engine::GameObject* found = engine::GameObject::find(object);
    ASSERT_NE(found, nullptr) << object;
    const engine::Rect2D r = found->getComponent<engine::RectTransform>()->screenRect();
    int light = 0, dark = 0;
    for (int y = std::max(0, int(r.y)); y < std::min(shotHeight, int(r.y + r.height)); ++y)
      for (int x = std::max(0, int(r.x)); x < std::min(shotWidth, int(r.x + r.width)); ++x) {
        const uint8_t* p = &shot[(static_cast<size_t>(shotHeight - 1 - y) * shotWidth + x) * 4];
        const int luminance = (p[0] * 3 + p[1] * 6 + p[2]) / 10;
        // Bright in some channel: white glyphs, or gold ones (#F5C542 is just under 200 in luminance).
        light += std::max({p[0], p[1], p[2]}) > 200;
        dark += luminance < 150;
      }
    EXPECT_GT(light, 20) << object << ": no glyphs drawn";
    EXPECT_GT(dark, 20) << object << ": nothing behind the text";
  }

  // The text of the object is the upper-cased text of the key in the language, and it is drawn.
  void expectLocalised(const std::string& object, const char* key) {
    EXPECT_EQ(this->textOf(object), engine::toUpper(*Localization::GetString(language, key))) << object;
    expectGlyphsOn(object);
  }

  static inline std::unique_ptr<engine::Window> window;
  std::string language;
  std::filesystem::path folder;
  std::vector<uint8_t> shot;  // rows from the top, RGBA
  int shotWidth = 0, shotHeight = 0;
};

}  // namespace test

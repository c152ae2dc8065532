// Draws the test scene into a real window (under Xvfb with Mesa's software driver in the
// checks), saves a PNG and checks that it shows the scene.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/app/window.h"
#include "engine/render/gl_backend.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "tests/smoke/render_test_scene.h"
#include "tests/smoke/render_test_ui.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace engine;

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // top row first, as PNG files hold it
  const unsigned char* at(int x, int yFromBottom) const {
    return &rgba[(static_cast<size_t>(height - 1 - yFromBottom) * width + x) * 4];
  }
};

Image load(const std::string& path) {
  Image image;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (!data) return image;
  image.rgba.assign(data, data + static_cast<size_t>(image.width) * image.height * 4);
  stbi_image_free(data);
  return image;
}

TEST(Smoke, WindowShowsTheTestScene) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  auto window = Window::open("smoke", Window::kDefaultWidth, Window::kDefaultHeight);
  ASSERT_TRUE(window) << "no window under DISPLAY " << std::getenv("DISPLAY");
  const test::TempFolder folder;
  const std::string path = (folder / "football_smoke.png").string();
  Rect2D titleRect, photoRect;
  {
    World world;
    world.system<RenderSystem>().setBackend(std::make_unique<GlBackend>());
    test::RenderTestScene scene = test::buildRenderTestScene(24);
    test::RenderTestUi ui = test::buildRenderTestUi(8);
    for (int frame = 0; frame < 3; ++frame) {
      window->pollEvents(world);
      window->beginFrame();
      world.step(1.0f / 60);
    }
    ASSERT_TRUE(window->saveScreenshot(path));
    titleRect = ui.title->rectTransform()->screenRect();
    photoRect = ui.photo->rectTransform()->screenRect();
    window->present();
    world.system<RenderSystem>().setBackend(std::make_unique<HeadlessBackend>());
  }
  window.reset();
  SDL_Quit();  // as the game does at exit: closes SDL's connection to the session bus
  Image image = load(path);
  ASSERT_GT(image.width, 0);
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < image.rgba.size(); i += size_t{4} * 7)
    colours.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
  EXPECT_GT(colours.size(), 50u) << "the picture is nearly blank";

  // The title's rectangle holds glyphs: pixels of the text's yellow among the bar's blue.
  auto share = [&](const Rect2D& r, auto matches) {
    int hits = 0, total = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
        ++total;
        hits += matches(image.at(x, y));
      }
    return total > 0 ? static_cast<float>(hits) / total : -1.0f;
  };
  float ink = share(titleRect, [](const unsigned char* p) { return p[0] > 180 && p[1] > 150 && p[2] < 120; });
  EXPECT_GT(ink, 0.02f) << "no glyphs in the title";
  EXPECT_LT(ink, 0.5f) << "the title is a solid block";

  // The photo shows its camera's clear colour around a footballer drawn into the texture.
  float background = share(photoRect, [](const unsigned char* p) { return p[0] > 215 && p[1] > 215 && p[2] > 225; });
  EXPECT_GT(background, 0.3f) << "the photo's own clear colour is missing";
  EXPECT_LT(background, 0.97f) << "no figure in the photo";
}

}  // namespace

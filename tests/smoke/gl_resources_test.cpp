// GPU copies follow their meshes and textures as objects come and go, frame after frame,
// past the backend's periodic clean-up: a new texture at a recycled address is uploaded
// afresh, never mistaken for the old one.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl_backend.h"
#include "engine/render/headless_backend.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

// Each frame destroys the last card, makes a new one with another colour and reads back the middle
// pixel. A stale GPU copy would show the colour of an earlier frame.
TEST(GlResources, ObjectsThatComeAndGoAlwaysShowTheirOwnTexture) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  constexpr int kSize = 64;
  auto window = Window::open("resources", kSize, kSize);
  ASSERT_TRUE(window);
  {
    World world;
    world.system<RenderSystem>().setBackend(std::make_unique<GlBackend>());
    auto& cam = GameObject::create("Cam");
    cam.transform().setPosition({0, 0, -2});
    cam.addComponent<Camera>().clearColor = Color::black();
    GameObject* shown = nullptr;
    const Color colours[] = {Color::red(), Color::green(), Color::blue()};
    for (int frame = 0; frame < 130; ++frame) {
      // The old card goes before the new texture is allocated, which gives the allocator the
      // chance to hand out the same address again.
      if (shown) world.destroyNow(*shown);
      auto texture = std::make_shared<Texture>(4, 4);
      texture->fill(colours[frame % 3]);
      auto material = Material::make("Flat", Color::white(), texture);
      // Without lighting the pixel is the texture's own colour, so the comparisons below can be
      // exact.
      material->lit = false;
      shown = &GameObject::create("Card");
      shown->transform().setLocalScale({4, 4, 1});
      shown->addComponent<MeshRenderer>(Mesh::quad(), std::vector<MaterialPtr>{material});
      window->pollEvents(world);
      window->beginFrame();
      world.step(1.0f / 60);
      unsigned char pixel[4] = {};
      // Read before present(), because the back buffer's contents are undefined after a swap.
      glReadPixels(window->drawableWidth() / 2, window->drawableHeight() / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
      Color want = colours[frame % 3];
      ASSERT_EQ(pixel[0], want.r * 255) << "frame " << frame;
      ASSERT_EQ(pixel[1], want.g * 255) << "frame " << frame;
      ASSERT_EQ(pixel[2], want.b * 255) << "frame " << frame;
      window->present();
    }
    // Replacing the backend destroys the GL one while the window and its context still exist, as
    // its GL objects can only be deleted with a current context.
    world.system<RenderSystem>().setBackend(std::make_unique<HeadlessBackend>());
  }
  window.reset();
  SDL_Quit();
}

}  // namespace

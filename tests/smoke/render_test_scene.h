/*
 * Fills the current world with objects and returns raw pointers to those a caller may want to
 * reach. A world must exist before the call, and the struct owns nothing, so its pointers are of
 * use only while that world lives. Game textures are registered first because the ground and the
 * figures load theirs from the library by name.
 */
#pragma once
// The test scene of the smoke test and of the rendering benchmark: a camera over a lit
// pitch with primitives in a ring (as many as asked) and two footballers, one showing its
// face and one its shirt number.
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "assets/figures/footballer_figure.h"
#include "assets/textures/game_textures.h"
#include "assets/textures/kit_textures.h"
#include "assets/textures/pitch_texture.h"

namespace test {

struct RenderTestScene {
  engine::Camera* camera = nullptr;
  // Holds meshCount + 1 entries with the ground at index 0; the footballers' own renderers are not
  // added.
  std::vector<engine::MeshRenderer*> meshes;
  std::vector<engine::GameObject*> figures;
};

inline RenderTestScene buildRenderTestScene(int meshCount) {
  using namespace engine;
  RenderTestScene scene;
  auto& cam = GameObject::create("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 2.2f, -3.5f});
  cam.transform().lookAt({0, 1, 2});
  scene.camera = &cam.addComponent<Camera>();
  scene.camera->clearColor = Color::bytes(40, 70, 120);

  auto& sun = GameObject::create("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.addComponent<Light>();

  auto& library = world().system<TextureLibrary>();
  assets::textures::registerGameTextures(library);
  // The pitch plane, placed so that its texture's metres match the world's.
  auto& ground = GameObject::create("Ground");
  // Puts the pitch's own z = 0 at world z = 12, since the plane is placed by the middle of its
  // range.
  ground.transform().setPosition({0, 0, 12 + (assets::textures::kPitchMinZ + assets::textures::kPitchMaxZ) / 2});
  ground.transform().setLocalScale({(assets::textures::kPitchMaxX - assets::textures::kPitchMinX) / 10, 1,
                                    (assets::textures::kPitchMaxZ - assets::textures::kPitchMinZ) / 10});
  scene.meshes.push_back(&ground.addComponent<MeshRenderer>(
      Mesh::plane(),
      std::vector<MaterialPtr>{Material::make("grass", Color::white(), library.load("Estadio/cesped"))}));

  auto kit = assets::textures::makeKitTexture("Rojiblanca", Color::bytes(200, 30, 40), Color::white(),
                                              assets::textures::KitPattern::Stripes);
  for (int i = 0; i < 2; ++i) {
    auto& player = GameObject::create(i == 0 ? "jugador" : "jugador (1)");
    assets::figures::buildFootballer(
        player, {library.load("Botas/negras"), kit, library.load(i == 0 ? "Pieles/piel2" : "Pieles/piel4"),
                 library.load("Dorsales/blanco")});
    player.transform().setPosition({i == 0 ? -0.7f : 0.7f, 0, 1.5f});
    // The camera looks towards +z, so a yaw of 180 turns the first face to it and 20 leaves the
    // second figure's back in view.
    player.transform().setEulerAngles({0, i == 0 ? 180.0f : 20.0f, 0});
    scene.figures.push_back(&player);
  }

  const MeshPtr shapes[] = {Mesh::cube(), Mesh::sphere(), Mesh::cylinder(), Mesh::capsule()};
  const Color colors[] = {Color::bytes(230, 60, 50), Color::bytes(250, 210, 60), Color::bytes(70, 120, 230),
                          Color::bytes(240, 240, 240)};
  for (int i = 0; i < meshCount; ++i) {
    auto& o = GameObject::create("Shape" + std::to_string(i));
    // Twelve to a ring, 30 degrees apart, each ring turned half a slot from the last. For i = 17:
    // ring 1, slot 5, 165 degrees, radius 5.5, so about x = 1.4, z = 3.7.
    int ring = i / 12, slot = i % 12;
    float angle = (slot + ring * 0.5f) * 30.0f * kDeg2Rad;
    float radius = 4.0f + ring * 1.5f;
    // Rings widen around z = 9, so big counts are not all in view: i = 75 has radius 13 at 180
    // degrees and lands at z = -4, behind the camera.
    o.transform().setPosition({std::sin(angle) * radius, 0.6f, 9 + std::cos(angle) * radius});
    o.transform().setEulerAngles({0, i * 17.0f, 0});
    o.transform().setLocalScale(Vector3::one() * 0.8f);
    scene.meshes.push_back(
        &o.addComponent<MeshRenderer>(shapes[i % 4], std::vector<MaterialPtr>{Material::make("shape", colors[i % 4])}));
  }
  return scene;
}

}  // namespace test

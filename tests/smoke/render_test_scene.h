#pragma once
// The test scene of the smoke test and of the rendering benchmark: a camera over a lit
// field of primitives in a ring, many of them when asked.
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace test {

struct RenderTestScene {
  engine::Camera* camera = nullptr;
  std::vector<engine::MeshRenderer*> meshes;
};

inline RenderTestScene buildRenderTestScene(int meshCount) {
  using namespace engine;
  RenderTestScene scene;
  auto& cam = GameObject::create("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 6, -12});
  cam.transform().lookAt({0, 0, 2});
  scene.camera = &cam.addComponent<Camera>();
  scene.camera->clearColor = Color::bytes(40, 70, 120);

  auto& sun = GameObject::create("Sun");
  sun.transform().setEulerAngles({50, 30, 0});
  sun.addComponent<Light>();

  auto& ground = GameObject::create("Ground");
  ground.transform().setLocalScale({3, 1, 3});
  scene.meshes.push_back(&ground.addComponent<MeshRenderer>(
      Mesh::plane(), std::vector<MaterialPtr>{Material::make("grass", Color::bytes(60, 150, 70))}));

  const MeshPtr shapes[] = {Mesh::cube(), Mesh::sphere(), Mesh::cylinder(), Mesh::capsule()};
  const Color colors[] = {Color::bytes(230, 60, 50), Color::bytes(250, 210, 60), Color::bytes(70, 120, 230),
                          Color::bytes(240, 240, 240)};
  for (int i = 0; i < meshCount; ++i) {
    auto& o = GameObject::create("Shape" + std::to_string(i));
    int ring = i / 12, slot = i % 12;
    float angle = (slot + ring * 0.5f) * 30.0f * kDeg2Rad;
    float radius = 3.0f + ring * 1.5f;
    o.transform().setPosition({std::sin(angle) * radius, 0.6f, 2 + std::cos(angle) * radius});
    o.transform().setEulerAngles({0, i * 17.0f, 0});
    o.transform().setLocalScale(Vector3::one() * 0.8f);
    scene.meshes.push_back(&o.addComponent<MeshRenderer>(
        shapes[i % 4], std::vector<MaterialPtr>{Material::make("shape", colors[i % 4])}));
  }
  return scene;
}

}  // namespace test

/*
 * Creates the scene objects the actors are made of, taking textures from the world's
 * TextureLibrary, which must be available by then.
 */
#include "scenes/match/match_figures.h"

#include "assets/figures/footballer_figure.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace scenes {

using engine::GameObject;

engine::TexturePtr texture(const std::string& path) {
  return engine::world().system<engine::TextureLibrary>().load(path);
}

// The model is a child of the holder, so it moves with it. Only the skin varies; boots, kit and
// number colour are the same for each figure built here.
GameObject& figure(const std::string& name, GameObject& holder, const std::string& skin) {
  auto& model = GameObject::create(name, &holder.transform());
  assets::figures::buildFootballer(model, {texture("Botas/negras"), texture("Equipaciones/Blanca"),
                                           texture("Pieles/" + skin), texture("Dorsales/negro")});
  model.addComponent<engine::BlobShadow>();
  return model;
}

// yaw turns the object about the vertical axis only; a null parent leaves it at the top of the
// scene.
GameObject& placed(const std::string& name, engine::Vector3 at, float yaw, GameObject* parent) {
  auto& object = GameObject::create(name, parent ? &parent->transform() : nullptr);
  object.transform().setPosition(at);
  object.transform().setEulerAngles({0, yaw, 0});
  return object;
}

}  // namespace scenes

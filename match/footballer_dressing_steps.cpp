/*
 * Puts textures and hair on footballer models by writing to the materials of their renderers. Both
 * public functions go through bodyOf, which refuses a model that lacks the expected body, so a bad
 * model is logged and the rest of the work goes on. The hair is a separate object that the caller
 * receives.
 */
#include "match/footballer_dressing_steps.h"

#include <string>

#include "core/game_manager.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_library.h"
#include "engine/scene/world.h"

namespace {

engine::Renderer* bodyOf(engine::GameObject& model) {
  engine::Transform* body = model.transform().find(kBodyMesh);
  engine::Renderer* renderer = body ? body->gameObject().getComponent<engine::Renderer>() : nullptr;
  // More than kSkinMaterial, which is 2, means at least three materials, so callers can use the
  // three material indexes without a check of their own.
  if (!renderer || renderer->materialCount() <= kSkinMaterial) {
    engine::log::warning("'" + model.name() + "' has no three-material body '" + kBodyMesh + "'");
    return nullptr;
  }
  return renderer;
}

// Style 7 wears a band on its first material, style 10 two tones on its first two.
void tintHair(engine::GameObject& hair, int style, engine::Color color) {
  engine::Renderer* renderer = hair.getComponentInChildren<engine::Renderer>();
  if (!renderer) return;
  if (style == 7) {
    renderer->material(1).color = color;
  } else if (style == 10) {
    renderer->material(0).color = color;
    renderer->material(1).color = color;
  } else {
    renderer->material(0).color = color;
  }
}

}  // namespace

engine::Ref<engine::GameObject> DressUserFootballer(engine::GameObject& cuerpo, engine::Transform& posCuerpo,
                                                    engine::Transform& huesoPelo, const GamePersistentData& record) {
  engine::TextureLibrary& library = engine::world().system<engine::TextureLibrary>();
  if (engine::Renderer* body = bodyOf(cuerpo)) {
    body->material(kSkinMaterial).mainTexture = library.load("Pieles/" + record.Textura());
    body->material(kBootsMaterial).mainTexture = library.load("Botas/" + record.Botas());
  }

  // Skin and boots are already on by now, so a missing hair style leaves a dressed but bald
  // footballer.
  const std::optional<std::string> style = GameManager::LoadPelo(record.PeloIndex());
  if (!style) {
    engine::log::warning("no hair model for style " + std::to_string(record.PeloIndex()));
    return {};
  }
  engine::Ref<engine::GameObject> hair =
      engine::world().resources().instantiate(*style, posCuerpo.position(), posCuerpo.rotation(), &posCuerpo);
  if (!hair) return {};
  // Hung on the head bone only after being placed at posCuerpo, so that from here on it follows
  // the head's animation.
  hair->transform().setParent(&huesoPelo, true);
  tintHair(*hair, record.PeloIndex(), record.Color());
  return hair;
}

void DressKit(engine::GameObject& model, const engine::TexturePtr& kit) {
  if (engine::Renderer* body = bodyOf(model)) body->material(kKitMaterial).mainTexture = kit;
}

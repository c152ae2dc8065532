#pragma once
// How the match dresses the footballer models: the user's body (a hair copy on the head
// bone, tinted; skin and boots), and the club kit on any body. The shirt numbers go through
// DressShirtNumber.
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GamePersistentData;

// The body renderer every footballer model carries, and its materials.
inline constexpr const char* kBodyMesh = "polySurface1308";
inline constexpr int kBootsMaterial = 0, kKitMaterial = 1, kSkinMaterial = 2;

// The record's hair style copied at `posCuerpo` and moved onto `huesoPelo`, tinted with the
// record's hair colour; the record's skin and boots on `cuerpo`'s body. Returns the hair
// copy, or nothing when the style has no model (logged).
engine::Ref<engine::GameObject> DressUserFootballer(engine::GameObject& cuerpo, engine::Transform& posCuerpo,
                                                    engine::Transform& huesoPelo, const GamePersistentData& record);
// The kit texture on the model's body; a model without the body is logged and left.
void DressKit(engine::GameObject& model, const engine::TexturePtr& kit);

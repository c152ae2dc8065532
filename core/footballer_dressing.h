#pragma once
// The one way a footballer body copy is dressed in the player's look and a club's kit, for
// every screen that shows him: the menu photo, the player panel, the pre-match panel, the
// locker and the match. The body has a renderer child "polySurface1308" whose materials are
// 0 boots, 1 kit and 2 skin, and the head-top bone at the end of the spine chain.
#include <string>
#include <string_view>
#include <vector>

#include "core/equipaciones.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GamePersistentData;

namespace footballer {

inline constexpr const char* kBodyRenderer = "polySurface1308";
inline constexpr int kBootsMaterial = 0, kKitMaterial = 1, kSkinMaterial = 2;
inline constexpr const char* kHeadTopBone =
    "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head/"
    "mixamorig:HeadTop_End";

// Texture "Pieles/<textura>" on the skin material; an unknown texture keeps the template's.
void DressSkin(engine::GameObject& body, const std::string& textura);
// Texture "Botas/<botas>" on the boots material.
void DressBoots(engine::GameObject& body, const std::string& botas);
// The texture of every kit named `kitName`, in list order, on the kit material: the last
// one wins; none leaves the template's. `body` is the object holding "polySurface1308".
void DressKit(engine::GameObject& body, const std::vector<Equipaciones>& kits, const std::string& kitName);

// The style number of a copy of a hair template ("Pelos/Pelo7(Clone)" is 7), or 0.
int HairStyleOfCopy(std::string_view copyName);
// The colour on the first renderer of the hair or below it: style 7 on material 1, style 10
// on materials 0 and 1, any other on material 0.
void TintHair(engine::GameObject& hair, int style, engine::Color color);
// A copy of the hair template at the spot, moved under the body's head-top bone keeping its
// place in the world. Empty (logged) when the template or the bone is missing.
engine::Ref<engine::GameObject> PutHairOn(engine::GameObject& body, engine::Transform& spot,
                                          const std::string& hairTemplate);

struct Dressed {
  engine::Ref<engine::GameObject> body;
  engine::Ref<engine::GameObject> hair;
};

// The whole rule: a copy of `bodyTemplate` at the spot as its child, the record's skin and
// boots, its hair style (`peloIndex`) tinted with its colour on the head, and the kit.
Dressed DressFootballer(const std::string& bodyTemplate, engine::Transform& spot, const GamePersistentData& record,
                        const std::vector<Equipaciones>& kits, const std::string& kitName);

}  // namespace footballer

/*
 * Builds a footballer from a body template and the player's record: skin, boots and kit are
 * textures put on the body's materials, while hair is a separate object hung on the head.
 * DressFootballer runs the whole sequence, and the textures all pass through putTexture, which
 * gets its renderer from bodyRenderer. A missing part leaves that piece undone and the rest goes
 * on; without a body nothing else is tried.
 */
#include "core/footballer_dressing.h"

#include <charconv>

#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace footballer {

namespace {

engine::Renderer* bodyRenderer(engine::GameObject& body) {
  engine::Transform* part = body.transform().find(kBodyRenderer);
  engine::Renderer* renderer = part ? part->gameObject().getComponent<engine::Renderer>() : nullptr;
  if (!renderer) engine::log::warning("'" + body.name() + "' has no body renderer \"" + kBodyRenderer + "\"");
  return renderer;
}

void putTexture(engine::GameObject& body, int material, const std::string& path) {
  engine::Renderer* renderer = bodyRenderer(body);
  if (!renderer) return;
  engine::TexturePtr texture = engine::world().system<engine::TextureLibrary>().load(path);
  // Returning here leaves the template's texture and colour untouched, so a failed load does not
  // turn the surface white.
  if (!texture) return;
  // The texture shows as painted: a template's colour only stands in while it has none.
  engine::Material& surface = renderer->material(material);
  surface.mainTexture = std::move(texture);
  surface.color = engine::Color::white();
}

}  // namespace

void DressSkin(engine::GameObject& body, const std::string& textura) {
  putTexture(body, kSkinMaterial, "Pieles/" + textura);
}

void DressBoots(engine::GameObject& body, const std::string& botas) {
  putTexture(body, kBootsMaterial, "Botas/" + botas);
}

void DressKit(engine::GameObject& body, const std::vector<Equipaciones>& kits, const std::string& kitName) {
  const Equipaciones* chosen = nullptr;
  // The loop does not stop at a match, so among kits of the same name the last one counts; with no
  // match the kit material stays as it is.
  for (const Equipaciones& kit : kits)
    if (kit.name == kitName) chosen = &kit;
  if (chosen) putTexture(body, kKitMaterial, chosen->equipacion);
}

// A result of 0 stands for a name without a readable number, and TintHair then colours the first
// material.
int HairStyleOfCopy(std::string_view copyName) {
  constexpr std::string_view kStem = "Pelo", kCopy = "(Clone)";
  if (copyName.size() <= kCopy.size() || !copyName.ends_with(kCopy)) return 0;
  copyName.remove_suffix(kCopy.size());
  // Searched from the end, since a name such as "Pelos/Pelo3(Clone)" holds the stem twice; the
  // last one leaves "3" as the digits.
  const size_t stem = copyName.rfind(kStem);
  if (stem == std::string_view::npos) return 0;
  const std::string_view digits = copyName.substr(stem + kStem.size());
  int style = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), style);
  return error == std::errc() && end == digits.data() + digits.size() ? style : 0;
}

void TintHair(engine::GameObject& hair, int style, engine::Color color) {
  engine::Renderer* renderer = hair.getComponentInChildren<engine::Renderer>(true);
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

engine::Ref<engine::GameObject> PutHairOn(engine::GameObject& body, engine::Transform& spot,
                                          const std::string& hairTemplate) {
  // Looked up before the hair is made, so a body without the bone leaves no loose hair object
  // under the spot.
  engine::Transform* headTop = body.transform().find(kHeadTopBone);
  if (!headTop) {
    engine::log::warning("'" + body.name() + "' has no head-top bone; no hair");
    return {};
  }
  engine::Ref<engine::GameObject> hair =
      engine::world().resources().instantiate(hairTemplate, spot.position(), spot.rotation(), &spot);
  if (hair) hair->transform().setParent(headTop, true);
  return hair;
}

Dressed DressFootballer(const std::string& bodyTemplate, engine::Transform& spot, const GamePersistentData& record,
                        const std::vector<Equipaciones>& kits, const std::string& kitName) {
  Dressed dressed;
  dressed.body = engine::world().resources().instantiate(bodyTemplate, spot.position(), spot.rotation(), &spot);
  if (!dressed.body) return dressed;
  engine::GameObject& body = *dressed.body;
  DressSkin(body, record.Textura());
  DressBoots(body, record.Botas());
  if (std::optional<std::string> hair = GameManager::LoadPelo(record.PeloIndex())) {
    // The style is read from the copy's name, so the hair must keep that name until it is tinted.
    dressed.hair = PutHairOn(body, spot, *hair);
    if (dressed.hair) TintHair(*dressed.hair, HairStyleOfCopy(dressed.hair->name()), record.Color());
  }
  DressKit(body, kits, kitName);
  return dressed;
}

}  // namespace footballer

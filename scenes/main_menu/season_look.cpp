/*
 * Builds the pieces that the season's screens are put together from, out of the UI kit's cards,
 * boxes and texts. Everything is created under a parent passed by the caller, who gets back a
 * reference, or pointers into the new row. Rows start with empty names and plain white icon boxes.
 * Pictures go through the shared texture library, so they are not tied to a parent.
 */
#include "scenes/main_menu/season_look.h"

#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace scenes::season_look {

using engine::TextAlignment;

engine::Transform& areaCard(engine::GameObject& holder, float bottom, float top, const std::string& name) {
  // Opaque: the hub's card and buttons do not show through.
  engine::Color fill = look::kCard;
  fill.a = 1;
  // The card hangs from the holder's bottom edge, so its centre is `bottom` plus half the height:
  // the defaults 374 and 1714 give 1340 high, centred at 1044.
  const float height = top - bottom;
  return look::card(name, holder.transform(), {{0.5f, 0}, {kCardWidth, height}, {0, bottom + height / 2}}, fill)
      .transform();
}

engine::GameObject& holder(const std::string& name, engine::Transform& canvas) {
  return ui::filling(name, canvas).gameObject();
}

BuiltRow matchRow(const std::string& name, engine::Transform& parent, float y, float height,
                  const std::string& centre) {
  // The names take what the icons and the score leave: the longest club names of every league
  // wrap onto three lines, in regular small print.
  constexpr float kIcon = 64, kInset = 16, kCentre = 130, kNameGap = 12;
  constexpr float kSide = (kInnerWidth - kCentre) / 2;
  engine::Image& strip = look::card(name, parent, {{0.5f, 1}, {kInnerWidth, height}, {0, y - height / 2}},
                                    engine::Color::bytes(0x14, 0x2A, 0x4C));
  strip.raycastTarget = false;
  engine::Transform& s = strip.transform();
  // Each side spends 16 on the inset, 64 on the icon and 12 before and after the name, so the name
  // gets kSide minus 104.
  const float nameWidth = kSide - kInset - kIcon - 2 * kNameGap;
  const float nameX = kInset + kIcon + kNameGap + nameWidth / 2;
  const ui::TextStyle names{look::kSmall, look::kText, TextAlignment::MiddleRight, false, true, ui::kSmallMinSize};
  BuiltRow built;
  built.row.localEquip =
      &ui::box("LocalEquip", s, {{0, 0.5f}, {kIcon, kIcon}, {kInset + kIcon / 2, 0}}, engine::Color::white());
  built.row.local = &ui::text("Local", s, {{0, 0.5f}, {nameWidth, height - 12}, {nameX, 0}}, "", names);
  engine::Image& pill =
      look::disc("Centro", s, {{0.5f, 0.5f}, {kCentre - kNameGap, 72}, {0, 0}}, engine::Color::bytes(0x0B, 0x1A, 0x2E));
  built.centre = &ui::text("Texto", pill.transform(), {{0.5f, 0.5f}, {kCentre - 2 * kNameGap, 64}, {0, 0}}, centre,
                           {look::kButton, look::kGold, TextAlignment::MiddleCenter, true});
  ui::TextStyle away = names;
  away.alignment = TextAlignment::MiddleLeft;
  // Same offset as the home name but negated from the right edge, which keeps the two sides
  // mirrored.
  built.row.visitante = &ui::text("Visitante", s, {{1, 0.5f}, {nameWidth, height - 12}, {-nameX, 0}}, "", away);
  built.row.visitanteEquip =
      &ui::box("VisitanteEquip", s, {{1, 0.5f}, {kIcon, kIcon}, {-(kInset + kIcon / 2), 0}}, engine::Color::white());
  built.row.localEquip->raycastTarget = built.row.visitanteEquip->raycastTarget = false;
  return built;
}

engine::TexturePtr picture(assets::textures::SeasonPicture which) {
  const std::string key = std::string("Temporada/") + assets::textures::seasonPictureName(which);
  engine::TextureLibrary& library = engine::world().system<engine::TextureLibrary>();
  if (library.contains(key)) return library.load(key);
  engine::TexturePtr painted = assets::textures::makeSeasonPicture(which);
  // Stored before returning, so the next call for this picture finds its key and skips the
  // painting.
  library.add(key, painted);
  return painted;
}

}  // namespace scenes::season_look

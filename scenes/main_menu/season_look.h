#pragma once
// What the season's screens share on the UI kit: the area they open in (between the top bar
// and the Play button, which stays pressable below them), their opaque card, a match's row
// (both clubs with their kit icons, a score or a dash between them), and the season's
// pictures.
#include <string>

#include "assets/textures/season_pictures.h"
#include "scenes/main_menu/menu_look.h"
#include "season/match_row.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace scenes::season_look {

// The area, in the reference canvas: from just above Play up to just below the top bar.
inline constexpr float kAreaBottom = 374, kAreaTop = 1714;
inline constexpr float kAreaHeight = kAreaTop - kAreaBottom, kAreaCentre = (kAreaTop + kAreaBottom) / 2;
// From the screen's bottom margin instead, for screens shown while Play is hidden.
inline constexpr float kFullBottom = 48;
inline constexpr float kCardWidth = 984, kInnerWidth = kCardWidth - 2 * look::kMargin;
// Where Play stands: the buttons that replace it go here.
inline constexpr float kBottomButtonsCentre = 255, kBottomButtonHeight = 170;

// An opaque card over `bottom` to `top` of the screen, under `holder`.
engine::Transform& areaCard(engine::GameObject& holder, float bottom = kAreaBottom, float top = kAreaTop,
                            const std::string& name = "Panel");
// The holder of a panel: covering the canvas, taking no touches itself.
engine::GameObject& holder(const std::string& name, engine::Transform& canvas);

// A match's row `height` high at `y` below the top of `parent`: the home kit icon and name,
// a centre piece (a pill with the text, returned), the away name and kit icon.
struct BuiltRow {
  MatchRow row;
  engine::Text* centre = nullptr;
};
BuiltRow matchRow(const std::string& name, engine::Transform& parent, float y, float height, const std::string& centre);

// A season picture, painted once per run.
engine::TexturePtr picture(assets::textures::SeasonPicture which);

}  // namespace scenes::season_look

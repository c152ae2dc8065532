// The fixtures panel: the matchday's eight matches, sliding up over the hub while Play stays
// below them for the second press.
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "scenes/main_menu/season_look.h"
#include "scenes/main_menu/season_panels_builder.h"
#include "season/panel_partidos.h"

namespace scenes {

namespace {

using engine::TextAlignment;
namespace sl = season_look;

// Scene data of the fixtures panel: it rises from below the screen into place in 0.25 s.
engine::AnimationCurve show() { return engine::AnimationCurve::easeInOut(0, -1500, 1, 0); }
constexpr float kShowSpeed = 4;
constexpr float kRowHeight = 124, kRowGap = 18, kFirstRow = -48 - 100 - 24;

}  // namespace

void buildFixtures(engine::Transform& canvas, MainMenuManager& hub) {
  engine::GameObject& object = sl::holder("PanelPartidos", canvas);
  auto& panel = object.addComponent<PanelPartidos>();
  panel.show = show();
  panel.showSpeed = kShowSpeed;
  engine::Transform& card = sl::areaCard(object);
  panel.jornadaText =
      &ui::text("Jornada", card, {{0.5f, 1}, {sl::kInnerWidth, 100}, {0, -48 - 50}}, "", ui::kTitleStyle);
  for (int m = 0; m < Partidos::kMatchesPerMatchday; ++m)
    panel.partidos[m] =
        sl::matchRow("Partido" + std::to_string(m + 1), card, kFirstRow - m * (kRowHeight + kRowGap), kRowHeight, "-")
            .row;
  hub.menuPartidos = &panel;
  object.setActive(false);
}

}  // namespace scenes

// The matchday's results after a match: the eight scores, the player's club in green, and
// two buttons where Play stands: the standings (slid in over the results) and Continue (the
// newspaper).
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "scenes/main_menu/season_look.h"
#include "scenes/main_menu/season_panels_builder.h"
#include "season/panel_clasificacion.h"
#include "season/panel_post_partido.h"

namespace scenes {

namespace {

namespace sl = season_look;

constexpr float kRowHeight = 124, kRowGap = 18, kFirstRow = -48 - 100 - 24;
constexpr float kButtonWidth = (sl::kCardWidth - look::kGap) / 2;

}  // namespace

void buildResults(engine::Transform& canvas, MainMenuManager& hub) {
  engine::GameObject& object = sl::holder("PanelPostPartido", canvas);
  auto& panel = object.addComponent<PanelPostPartido>();
  engine::Ref<PanelPostPartido> ref(&panel);
  engine::Transform& card = sl::areaCard(object);
  panel.jornadaText =
      &ui::text("Jornada", card, {{0.5f, 1}, {sl::kInnerWidth, 100}, {0, -48 - 50}}, "", ui::kTitleStyle);
  for (int m = 0; m < Partidos::kMatchesPerMatchday; ++m) {
    sl::BuiltRow row =
        sl::matchRow("Resultado" + std::to_string(m + 1), card, kFirstRow - m * (kRowHeight + kRowGap), kRowHeight, "");
    panel.partidos[m] = row.row;
    panel.results[m] = row.centre;
  }
  // The standings' slide-in is bound once the standings are built (connectSeasonPanels).
  look::button("BotonClasificacion", object.transform(),
               {{0.5f, 0},
                {kButtonWidth, sl::kBottomButtonHeight},
                {-(kButtonWidth + look::kGap) / 2, sl::kBottomButtonsCentre}},
               look::kSecondary, "Resultados.Clasificacion", nullptr);
  look::button(
      "BotonContinuar", object.transform(),
      {{0.5f, 0}, {kButtonWidth, sl::kBottomButtonHeight}, {(kButtonWidth + look::kGap) / 2, sl::kBottomButtonsCentre}},
      look::kPrimary, "Menu.Continuar", [ref] {
        if (ref) ref->Continuar();
      });
  hub.menuPostPratido = &panel;
  object.setActive(false);
}

}  // namespace scenes

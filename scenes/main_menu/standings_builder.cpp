// The standings: the next match with both kits, then the sixteen clubs with points, played,
// won, drawn and lost, a star on the player's club. Opened from the hub it slides in from
// the right above Play; after a match it waits parked beside the results.
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "scenes/main_menu/season_look.h"
#include "scenes/main_menu/season_panels_builder.h"
#include "scenes/ui/shared_text_size.h"
#include "season/panel_clasificacion.h"

namespace scenes {

namespace {

using assets::textures::Icon;
using engine::TextAlignment;
namespace sl = season_look;

// Scene data of the standings: in from the right in 0.25 s.
engine::AnimationCurve show() { return engine::AnimationCurve::easeInOut(0, 1200, 1, 0); }
constexpr float kShowSpeed = 4;
constexpr float kRowHeight = 58, kRowsTop = -48 - 80 - 16 - 150 - 16 - 44;
constexpr float kStar = 40, kNumber = 68;
constexpr int kColumns = 5;
constexpr const char* kColumnKeys[kColumns] = {"Clasificacion.Puntos", "Clasificacion.Jugados", "Clasificacion.Ganados",
                                               "Clasificacion.Empatados", "Clasificacion.Perdidos"};

// Column c's centre, from the card's right inner edge.
float columnX(int c) { return -look::kMargin - (kColumns - 1 - c) * kNumber - kNumber / 2; }

}  // namespace

void buildStandings(engine::Transform& canvas, MainMenuManager& hub) {
  engine::GameObject& object = sl::holder("PanelClasificacion", canvas);
  auto& panel = object.addComponent<PanelClasificacion>();
  panel.show = show();
  panel.showSpeed = kShowSpeed;
  engine::Transform& card = sl::areaCard(object);
  ui::title("Titulo", card, {{0.5f, 1}, {sl::kInnerWidth, 80}, {0, -48 - 40}}, "Clasificacion.Titulo");

  // The next match: both kit icons and the line the hub writes.
  engine::Image& next = look::card("Proximo", card, {{0.5f, 1}, {sl::kInnerWidth, 150}, {0, -48 - 80 - 16 - 75}},
                                   engine::Color::bytes(0x14, 0x2A, 0x4C));
  next.raycastTarget = false;
  ui::label("Etiqueta", next.transform(), {{0.5f, 1}, {560, 44}, {0, -12 - 22}}, "Clasificacion.Proximo",
            {look::kSmall, look::kTextSecondary, TextAlignment::MiddleCenter});
  panel.localTeam =
      &ui::box("LocalTeam", next.transform(), {{0, 0.5f}, {100, 100}, {24 + 50, 0}}, engine::Color::white());
  panel.visitorTeam =
      &ui::box("VisitorTeam", next.transform(), {{1, 0.5f}, {100, 100}, {-24 - 50, 0}}, engine::Color::white());
  panel.localTeam->raycastTarget = panel.visitorTeam->raycastTarget = false;
  panel.nextMatch = &ui::text("NextMatch", next.transform(), {{0.5f, 0}, {sl::kInnerWidth - 300, 80}, {0, 12 + 40}}, "",
                              {look::kSmall, look::kText, TextAlignment::MiddleCenter, true});

  // The header and the sixteen rows.
  const float headerY = kRowsTop + 44 / 2 + 4;
  for (int c = 0; c < kColumns; ++c)
    ui::label(std::string("Cabecera") + std::to_string(c), card, {{1, 1}, {kNumber, 40}, {columnX(c), headerY}},
              kColumnKeys[c], {look::kSmall, look::kGold, TextAlignment::MiddleCenter, true});
  const float nameWidth = sl::kInnerWidth - kColumns * kNumber - kStar - 2 * look::kGap;
  for (int k = 0; k < PanelClasificacion::kRows; ++k) {
    const float y = kRowsTop - k * kRowHeight - kRowHeight / 2;
    auto& row = ui::box("Fila" + std::to_string(k + 1), card, {{0.5f, 1}, {sl::kInnerWidth, kRowHeight - 4}, {0, y}},
                        k % 2 ? engine::Color::bytes(0x1B, 0x33, 0x58) : engine::Color::bytes(0x14, 0x2A, 0x4C));
    row.raycastTarget = false;
    engine::Transform& r = row.transform();
    panel.star[k] =
        &look::icon("Estrella", r, {{0, 0.5f}, {kStar, kStar}, {8 + kStar / 2, 0}}, Icon::Star).gameObject();
    panel.star[k]->setActive(false);
    panel.nombres[k] =
        &ui::text("Nombre", r, {{0, 0.5f}, {nameWidth, kRowHeight - 8}, {8 + kStar + look::kGap + nameWidth / 2, 0}},
                  "", {look::kSmall, look::kText, TextAlignment::MiddleLeft, false, true, ui::kSmallMinSize});
    engine::Ref<engine::Text>* numbers[kColumns] = {&panel.puntos[k], &panel.pt[k], &panel.pg[k], &panel.pe[k],
                                                    &panel.pp[k]};
    for (int c = 0; c < kColumns; ++c)
      *numbers[c] = &ui::text(std::string("Columna") + std::to_string(c), r,
                              {{1, 0.5f}, {kNumber, kRowHeight - 8}, {columnX(c) + look::kMargin, 0}}, "0",
                              {look::kSmall, c == 0 ? look::kGold : look::kText, TextAlignment::MiddleCenter, c == 0});
  }
  // The rows of the table share one size for the clubs' names.
  std::vector<engine::Text*> names;
  for (const auto& name : panel.nombres) names.push_back(name.get());
  ui::shareTextSize(object, names);
  hub.menuLiga = &panel;
  object.setActive(false);
}

}  // namespace scenes

/*
 * Builds a column of seven rows and wires them to a Cheats component. That component lives on its
 * own holder, not on the column, so hiding the column leaves it active and able to open the menu
 * again.
 */
#include "scenes/match/match_cheats.h"

#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/cheats.h"
#include "match/match_simulation.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

constexpr float kWidth = 620, kRow = 120, kGap = 12;

// A button of the column with a text of its own (the overlay's texts are the developer's,
// not localised).
engine::Text& row(engine::Transform& column, int index, const std::string& text, std::function<void()> onClick) {
  // Rows hang from the column's top: row 0 is centred at -60, row 1 at -60 - 132 = -192. The
  // button's own caption stays empty because the text is added below it.
  engine::Button& button = ui::button("Boton" + std::to_string(index), column,
                                      {{0, 1}, {kWidth, kRow}, {kWidth / 2, -kRow / 2 - index * (kRow + kGap)}},
                                      ui::kSecondary, "", std::move(onClick));
  return ui::text("Text", button.transform(), {{0.5f, 0.5f}, {kWidth - 40, kRow - 20}, {0, 0}}, text,
                  {ui::kBodySize, ui::kText, engine::TextAlignment::MiddleCenter, true, true, ui::kSmallMinSize});
}

}  // namespace

// The row count in kHeight must grow with any row added below; seven rows make 7 * 132 = 924.
Cheats& buildMatchCheats(engine::Transform& canvas, MatchSimulation& sim) {
  auto& holder = engine::GameObject::create("Cheats", &canvas);
  auto& cheats = holder.addComponent<Cheats>();
  cheats.sim = &sim;
  // Its top under the scoreboard.
  constexpr float kTop = 420, kHeight = 7 * (kRow + kGap);
  engine::RectTransform& column = ui::element(
      "MenuCheats", canvas, {{0, 1}, {kWidth, kHeight}, {ui::kScreenEdge + kWidth / 2, -kTop - kHeight / 2}});
  engine::Transform& c = column.transform();
  engine::Ref<Cheats> ref(&cheats);
  // Turns a Cheats method into a click handler that does nothing once the component is gone.
  auto act = [ref](void (Cheats::*what)()) {
    return [ref, what] {
      if (ref) (ref.get()->*what)();
    };
  };
  row(c, 0, "Cerrar Menu de Cheat", act(&Cheats::CerrarMenu));
  // Rows 1 and 4 are readouts: their clicks do nothing, and Cheats keeps their texts to write the
  // current values.
  cheats.fuerzaLabel = &row(c, 1, "Fuerza Disparo: ", [] {});
  row(c, 2, "Añadir fuerza (+10)", act(&Cheats::AnadirFuerza));
  row(c, 3, "Quitar fuerza (-10)", act(&Cheats::QuitarFuerza));
  cheats.desviacionLabel = &row(c, 4, "Desviación Disparo: ", [] {});
  row(c, 5, "Añadir desviación", act(&Cheats::AnadirDesviacion));
  row(c, 6, "Quitar desviación", act(&Cheats::QuitarDesviacion));
  cheats.menu = &column.gameObject();
  column.gameObject().setActive(false);
  return cheats;
}

}  // namespace scenes

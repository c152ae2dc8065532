/*
 * Builds the panels the hub opens and supplies the card they can share. menuCard adds an icon and
 * a title to menuPanelCard's opaque card, and buildTraining shows the full pattern: holder,
 * component, card, contents, hub pointer, then hidden.
 */
#include "scenes/main_menu/menu_panels_builder.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/panel_entrenar.h"
#include "menu/main_menu_manager.h"
#include "scenes/main_menu/menu_look.h"
#include "scenes/main_menu/player_panel_builder.h"
#include "scenes/main_menu/team_panel_builder.h"
#include "scenes/main_menu/training_panel_builder.h"

namespace scenes {

using assets::textures::Icon;
using assets::textures::MenuIcon;
using engine::TextAlignment;

engine::Transform& menuPanelCard(engine::GameObject& holder) {
  // Opaque: what the hub leaves under a menu (Play) does not show through.
  engine::Color fill = look::kCard;
  fill.a = 1;
  // The centre is at 48 + 826 = 874 from the bottom, so the card spans 48 to 1700 of the 1920
  // canvas and leaves 220 free above.
  return look::card("Panel", holder.transform(), {{0.5f, 0}, {kPanelWidth, kPanelHeight}, {0, 48 + kPanelHeight / 2}},
                    fill)
      .transform();
}

engine::Transform& menuCard(engine::GameObject& holder, const char* titleKey, Icon which) {
  engine::Transform& card = menuPanelCard(holder);
  look::icon("Icono", card, {{0.5f, 1}, {150, 150}, {0, -130}}, which);
  // The title spans 215 to 325 below the card's top, just under the icon, which ends at 205;
  // contents should start lower than that.
  ui::label("Titulo", card, {{0.5f, 1}, {kPanelWidth - 96, 110}, {0, -270}}, titleKey,
            {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true});
  return card;
}

namespace {

engine::GameObject& holder(const char* name, engine::Transform& canvas) {
  return ui::filling(name, canvas).gameObject();
}

void buildTraining(engine::Transform& canvas, MainMenuManager& hub) {
  auto& object = holder("PanelEntrenar", canvas);
  auto& panel = object.addComponent<PanelEntrenar>();
  buildTrainingPanel(panel, menuCard(object, "Entrenos.Titulo", Icon::Training), kPanelWidth);
  // The scene builder later writes through menuEntrenar without a null check, so it has to be set
  // here.
  hub.menuEntrenar = &panel;
  object.setActive(false);
}

}  // namespace

void buildMenuPanels(engine::Transform& canvas, MainMenuManager& hub) {
  buildPlayerPanel(canvas, hub);
  buildTraining(canvas, hub);
  buildTeamPanel(canvas, hub);
}

}  // namespace scenes

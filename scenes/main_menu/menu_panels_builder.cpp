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
#include "season/eventos_juego.h"
#include "season/fin_liga.h"
#include "season/panel_clasificacion.h"
#include "season/panel_partidos.h"
#include "season/panel_post_partido.h"

namespace scenes {

using assets::textures::Icon;
using assets::textures::MenuIcon;
using engine::TextAlignment;

engine::Transform& menuPanelCard(engine::GameObject& holder) {
  // Opaque: what the hub leaves under a menu (Play) does not show through.
  engine::Color fill = look::kCard;
  fill.a = 1;
  return look::card("Panel", holder.transform(), {{0.5f, 0}, {kPanelWidth, kPanelHeight}, {0, 48 + kPanelHeight / 2}}, fill)
      .transform();
}

engine::Transform& menuCard(engine::GameObject& holder, const char* titleKey, Icon which) {
  engine::Transform& card = menuPanelCard(holder);
  look::icon("Icono", card, {{0.5f, 1}, {150, 150}, {0, -130}}, which);
  ui::label("Titulo", card, {{0.5f, 1}, {kPanelWidth - 96, 110}, {0, -270}}, titleKey,
                    {look::kTitle, look::kGold, TextAlignment::MiddleCenter, true});
  return card;
}

namespace {

engine::GameObject& holder(const char* name, engine::Transform& canvas) {
  return ui::filling(name, canvas).gameObject();
}

engine::Text& body(engine::Transform& card, const char* name, const std::string& keyOrText, float y, bool localised) {
  const ui::Place place{{0.5f, 1}, {kPanelWidth - 96, 220}, {0, y}};
  const ui::TextStyle style{look::kBody, look::kTextSecondary, TextAlignment::MiddleCenter};
  return localised ? ui::label(name, card, place, keyOrText, style) : ui::text(name, card, place, keyOrText, style);
}

void buildTraining(engine::Transform& canvas, MainMenuManager& hub) {
  auto& object = holder("PanelEntrenar", canvas);
  auto& panel = object.addComponent<PanelEntrenar>();
  engine::Ref<PanelEntrenar> ref(&panel);
  engine::Transform& card = menuCard(object, "Entrenos.Titulo", Icon::Training);
  const char* keys[] = {"Entrenos.Potencia", "Entrenos.Precision", "Entrenos.Resistencia"};
  for (int tipo = 1; tipo <= 3; ++tipo)
    look::button("BotonEntreno" + std::to_string(tipo), card, {{0.5f, 1}, {760, 160}, {0, -480.0f - (tipo - 1) * 200}},
                 look::kSecondary, keys[tipo - 1], [ref, tipo] { if (ref) ref->Entreno(tipo); });
  hub.menuEntrenar = &panel;
  object.setActive(false);
}

void buildStandings(engine::Transform& canvas, MainMenuManager& hub) {
  auto& object = holder("PanelClasificacion", canvas);
  auto& panel = object.addComponent<PanelClasificacion>();
  engine::Transform& card = menuCard(object, "Menu.Boton.Liga", Icon::Standings);
  ui::label("Proximo", card, {{0.5f, 1}, {kPanelWidth - 96, 70}, {0, -400}}, "Clasificacion.Proximo",
                    {look::kBody, look::kTextSecondary, TextAlignment::MiddleCenter});
  panel.nextMatch = &ui::text("NextMatch", card, {{0.5f, 1}, {kPanelWidth - 96, 200}, {0, -520}}, "",
                                  {look::kButton, look::kText, TextAlignment::MiddleCenter, true});
  hub.menuLiga = &panel;
  object.setActive(false);
}

template <class Panel>
Panel& simplePanel(engine::Transform& canvas, const char* name, const char* titleKey, Icon which) {
  auto& object = holder(name, canvas);
  auto& panel = object.addComponent<Panel>();
  menuCard(object, titleKey, which);
  object.setActive(false);
  return panel;
}

// A panel with a title, a line of text and Continue.
template <class Panel>
Panel& continuePanel(engine::Transform& canvas, const char* name, const char* titleKey, const char* textKey) {
  auto& panel = simplePanel<Panel>(canvas, name, titleKey, Icon::Standings);
  engine::Ref<Panel> ref(&panel);
  engine::Transform& card = *panel.transform().find("Panel");
  body(card, "Texto", textKey, -480, true);
  look::button("BotonContinuar", card, {{0.5f, 0}, {760, 160}, {0, 48 + 80}}, look::kPrimary, 
               "Menu.Continuar", [ref] { if (ref) ref->Continuar(); });
  return panel;
}

void buildEvents(engine::Transform& canvas, MainMenuManager& hub) {
  auto& panel = simplePanel<EventosJuego>(canvas, "EventosJuego", "Eventos.Titulo", Icon::Lock);
  engine::Ref<EventosJuego> ref(&panel);
  engine::Transform& card = *panel.transform().find("Panel");
  panel.textPostEvento = &body(card, "TextPostEvento", "", -460, false);
  panel.resultadoPostEvento = &ui::text("ResultadoPostEvento", card, {{0.5f, 1}, {kPanelWidth - 96, 200}, {0, -720}},
                                            "", {look::kButton, engine::Color::bytes(0xFF, 0x5A, 0x5F), TextAlignment::MiddleCenter, true});
  look::button("BotonContinuar", card, {{0.5f, 0}, {760, 160}, {0, 48 + 80}}, look::kPrimary, 
               "Menu.Continuar", [ref] { if (ref) ref->Continuar(); });
  hub.panelEventos = &panel;
}

}  // namespace

void buildMenuPanels(engine::Transform& canvas, MainMenuManager& hub) {
  buildPlayerPanel(canvas, hub);
  buildTraining(canvas, hub);
  buildTeamPanel(canvas, hub);
  buildStandings(canvas, hub);
  auto& fixtures = holder("PanelPartidos", canvas);
  hub.menuPartidos = &fixtures.addComponent<PanelPartidos>();
  fixtures.setActive(false);
  hub.menuPostPratido = &continuePanel<PanelPostPartido>(canvas, "PanelPostPartido", "Resultados.Titulo", "Resultados.Texto");
  hub.panelfin = &continuePanel<FinLiga>(canvas, "FinLiga", "FinLiga.Titulo", "FinLiga.Texto");
  buildEvents(canvas, hub);
}

}  // namespace scenes

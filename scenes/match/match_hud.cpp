#include "scenes/match/match_hud.h"

#include <string>

#include "assets/textures/arrow_texture.h"
#include "core/shake_ui.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/actions_handler.h"
#include "match/match_simulation.h"
#include "scenes/match/match_scene_data.h"
#include "scenes/match/match_style.h"
#include "scenes/match/match_templates.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

namespace st = match_style;
using engine::TextAlignment;
using engine::Transform;
using engine::Vector2;

constexpr int kEventLines = 5;
// The possession bar's pivot sits where the marker's local position is measured from; the
// marker runs from x -242 to 300 and jumps between y -12 and 174.
constexpr Vector2 kPossessionSize{640, 260}, kPossessionPivot{0.45f, 0.2f};

engine::TexturePtr texture(const std::string& path) { return engine::world().system<engine::TextureLibrary>().load(path); }

engine::Image& icon(const std::string& name, Transform& parent, const ui::Place& place) {
  engine::Image& image = ui::box(name, parent, place, engine::Color::white());
  image.raycastTarget = false;
  return image;
}

engine::Text& bold(const std::string& name, Transform& parent, const ui::Place& place, int size, engine::Color colour,
                   TextAlignment alignment = TextAlignment::MiddleCenter) {
  return ui::text(name, parent, place, "", {size, colour, alignment, true});
}

void setPivot(engine::RectTransform& rect, Vector2 pivot, Vector2 position) {
  rect.setPivot(pivot);
  rect.setAnchoredPosition(position);
}

void scoreboard(Transform& canvas, MatchSimulation& sim) {
  engine::Image& card = ui::box("Marcador", canvas, {{0.5f, 1}, {1016, 190}, {0, -127}}, st::kCard);
  Transform& t = card.transform();
  sim.localSpriteMarcador = &icon("LocalMarcador", t, {{0.5f, 0.5f}, {108, 108}, {-436, 0}});
  sim.visitorSpriteMarcador = &icon("VisitorMarcador", t, {{0.5f, 0.5f}, {108, 108}, {436, 0}});
  sim.team1Name = &bold("Team1Name", t, {{0.5f, 0.5f}, {250, 160}, {-248, 0}}, st::kSmall, st::kText);
  sim.team2Name = &bold("Team2Name", t, {{0.5f, 0.5f}, {250, 160}, {248, 0}}, st::kSmall, st::kText);
  ui::box("Resultado", t, {{0.5f, 0.5f}, {220, 150}, {0, 0}}, st::kRim).raycastTarget = false;
  sim.marcadorInGameLocal = &bold("MarcadorLocal", t, {{0.5f, 0.5f}, {100, 130}, {-55, 0}}, 84, st::kText);
  sim.marcadorInGameVisit = &bold("MarcadorVisit", t, {{0.5f, 0.5f}, {100, 130}, {55, 0}}, 84, st::kText);
  ui::text("Guion", t, {{0.5f, 0.5f}, {40, 130}, {0, 4}}, "-", {72, st::kGold, TextAlignment::MiddleCenter, true});
}

void staminaAndSpeed(Transform& canvas, MatchSimulation& sim) {
  engine::Image& row = ui::box("Estado", canvas, {{0.5f, 1}, {1016, 140}, {0, -316}}, st::kCard);
  row.raycastTarget = false;
  Transform& t = row.transform();
  icon("IconoEnergia", t, {{0, 0.5f}, {72, 72}, {44, -14}}).sprite.texture = texture("Iconos/energia");
  ui::label("EtiquetaResistencia", t, {{0, 0.5f}, {420, 50}, {306, 38}}, "Match.Resistencia",
            {st::kSmall, st::kTextSecondary, TextAlignment::MiddleLeft, true});
  engine::Image& track = ui::box("BarraFondo", t, {{0, 0.5f}, {420, 40}, {306, -16}}, st::kRim);
  track.raycastTarget = false;
  engine::Image& fill = ui::box("BarraResistencia", track.transform(), {{0, 0.5f}, {420, 40}, {0, 0}}, st::kGood);
  fill.raycastTarget = false;
  setPivot(*fill.rectTransform(), {0, 0.5f}, {0, 0});
  sim.barraResistencia = fill.rectTransform();

  engine::Ref<MatchSimulation> simRef(&sim);
  engine::Button& speed = ui::button("BotonVelocidad", t, {{1, 0.5f}, {200, 110}, {-115, 0}}, st::kSecondary, "",
                                     [simRef] { if (simRef) simRef->Velocidad(); });
  sim.speedShow = &bold("Velocidad", speed.transform(), {{0.5f, 0.5f}, {200, 110}, {0, 0}}, 56, st::kText);
}

void eventLists(Transform& panel, ActionsHandler& actions) {
  for (int team = 1; team <= 2; ++team) {
    const float side = team == 1 ? -1.0f : 1.0f;
    auto& icons = ui::filling(team == 1 ? "IconosLocal" : "IconosVisitante", panel);
    (team == 1 ? actions.parentT1 : actions.parentT2) = &icons.transform();
    for (int i = 0; i < kEventLines; ++i) {
      const float y = -190.0f - i * 62;
      const std::string n = std::to_string(i);
      engine::Text& line = ui::text((team == 1 ? "EventoLocal" : "EventoVisitante") + n, panel,
                                    {{0.5f, 0.5f}, {420, 58}, {side * 215, y}}, "",
                                    {34, st::kText, team == 1 ? TextAlignment::MiddleLeft : TextAlignment::MiddleRight});
      auto& anchor = ui::element("Ancla" + std::to_string(team) + n, panel, {{0.5f, 0.5f}, {56, 56}, {side * 458, y}});
      (team == 1 ? actions.actionsTextT1 : actions.actionsTextT2).push_back(&line);
      (team == 1 ? actions.actionsImageT1 : actions.actionsImageT2).push_back(&anchor);
    }
  }
  actions.ActionTemplates = matchEventIcons();
}

void possession(Transform& panel, MatchSimulation& sim) {
  ui::label("EtiquetaPosesion", panel, {{0.5f, 0.5f}, {600, 50}, {0, 160}}, "Match.Posesion",
            {st::kSmall, st::kTextSecondary, TextAlignment::MiddleCenter, true});
  engine::Image& strip = ui::box("BarraPosesion", panel, {{0.5f, 0.5f}, kPossessionSize, {0, 0}}, engine::Color::bytes(44, 128, 60));
  strip.raycastTarget = false;
  // The strip's middle at x 0 of the panel, its top just under the caption.
  const Vector2 pivotToCentre{(0.5f - kPossessionPivot.x) * kPossessionSize.x, (0.5f - kPossessionPivot.y) * kPossessionSize.y};
  setPivot(*strip.rectTransform(), kPossessionPivot, Vector2{0, -10} - pivotToCentre);
  Transform& t = strip.transform();
  const engine::Color line{1, 1, 1, 0.75f};
  ui::box("Banda", t, {{0.5f, 0.5f}, {kPossessionSize.x * 0.5f, kPossessionSize.y}, {kPossessionSize.x * 0.25f, 0}},
          engine::Color::bytes(52, 142, 68)).raycastTarget = false;
  ui::box("MedioCampo", t, {{0.5f, 0.5f}, {4, kPossessionSize.y}, {0, 0}}, line).raycastTarget = false;
  for (float side : {0.0f, 1.0f})
    ui::box(side == 0 ? "AreaLocal" : "AreaVisitante", t, {{side, 0.5f}, {60, 130}, {side == 0 ? 30.0f : -30.0f, 0}}, line)
        .raycastTarget = false;
  engine::Image& ball = icon("Balon", t, {{kPossessionPivot.x, kPossessionPivot.y}, {58, 58}, {29, 80}});
  ball.sprite.texture = texture("Iconos/balon");
  sim.balon = ball.rectTransform();
}

void simulationPanel(Transform& canvas, MatchSimulation& sim, ActionsHandler& actions) {
  engine::Image& card = ui::box("PanelPartido", canvas, {{0.5f, 1}, {1016, 1000}, {0, -910}}, st::kCard);
  card.raycastTarget = false;
  Transform& t = card.transform();
  sim.panelPartido = &card.gameObject();
  sim.time = &bold("Tiempo", t, {{0.5f, 0.5f}, {400, 130}, {0, 400}}, 110, st::kGold);
  sim.time->setText("0'");
  sim.resultado = &bold("ResultadoSimulacion", t, {{0.5f, 0.5f}, {600, 110}, {0, 275}}, 84, st::kText);
  sim.resultado->setText("0     0");
  ui::text("GuionSimulacion", t, {{0.5f, 0.5f}, {60, 110}, {0, 279}}, "-", {72, st::kTextSecondary, TextAlignment::MiddleCenter, true});
  ui::box("Separador", t, {{0.5f, 0.5f}, {940, 3}, {0, 205}}, st::kRim).raycastTarget = false;
  possession(t, sim);
  eventLists(t, actions);
}

void goalMessage(Transform& canvas, MatchSimulation& sim, const MatchSceneData& data) {
  engine::Text& message = bold("Mensaje", canvas, {{0.5f, 0.5f}, {1060, 720}, {0, 60}}, 300, st::kGold);
  auto& shake = message.gameObject().addComponent<ShakeUI>();
  shake.shakeAmount = data.shakeAmount;
  shake.timeStep = data.shakeTimeStep;
  message.gameObject().setActive(false);
  sim.mensaje = &message;
}

void kickOffPanel(Transform& canvas, MatchSimulation& sim) {
  engine::Image& shade = ui::panel("PanelInicio", canvas, st::kShade);
  sim.button = &shade.gameObject();
  // Over the simulation panel's place, so the match starts from a clean card.
  engine::Image& card = ui::box("Tarjeta", shade.transform(), {{0.5f, 1}, {1016, 1000}, {0, -910}}, st::kCardSolid);
  Transform& t = card.transform();
  sim.localSprite = &icon("LocalSprite", t, {{0.5f, 0.5f}, {280, 280}, {-280, 190}});
  sim.visitorSprite = &icon("VisitorSprite", t, {{0.5f, 0.5f}, {280, 280}, {280, 190}});
  ui::text("Contra", t, {{0.5f, 0.5f}, {200, 140}, {0, 190}}, "VS", {st::kTitle + 32, st::kGold, TextAlignment::MiddleCenter, true});

  auto& arrows = ui::element("Flechas", t, {{0.5f, 0.5f}, {120, 120}, {0, -70}});
  sim.panelFlechasStart = &arrows.gameObject();
  static const engine::TexturePtr chevron = assets::textures::makeArrowIcon("flecha");
  for (auto* flecha : {&sim.flecha1, &sim.flecha2}) {
    engine::Image& arrow = ui::box(flecha == &sim.flecha1 ? "Flecha1" : "Flecha2", arrows.transform(),
                                   {{0.5f, 0.5f}, {120, 120}, {0, 0}}, engine::Color{st::kGold.r, st::kGold.g, st::kGold.b, 0});
    arrow.sprite.texture = chevron;
    arrow.raycastTarget = false;
    *flecha = &arrow;
  }
  engine::Ref<MatchSimulation> simRef(&sim);
  engine::Button& kickOff = ui::button("BotonEmpezar", t, {{0.5f, 0.5f}, {760, 180}, {0, -300}}, st::kPrimary,
                                       "Match.Empezar", [simRef] { if (simRef) simRef->EmpezarPartido(); });
  if (auto* label = kickOff.transform().find("Text")) label->gameObject().getComponent<engine::Text>()->fontSize = st::kTitle;
}

}  // namespace

void buildMatchHud(Transform& canvas, MatchSimulation& sim, ActionsHandler& actions, const MatchSceneData& data) {
  // Drawn in this order: the kick-off panel dims the simulation under it, and the scoreboard
  // stays clear above both.
  simulationPanel(canvas, sim, actions);
  goalMessage(canvas, sim, data);
  kickOffPanel(canvas, sim);
  scoreboard(canvas, sim);
  staminaAndSpeed(canvas, sim);
}

}  // namespace scenes

/*
 * Builds the match's screen controls under one canvas and stores the parts that change in
 * MatchSimulation and ActionsHandler. buildMatchHud runs one helper per part, and the order of
 * those calls is the drawing order. Input goes the other way: each button holds a Ref to its
 * target and calls Velocidad, EmpezarPartido or StopCelebration on it. The cards hang from the
 * canvas's top centre by shared constants, so moving one means checking its neighbours. The shot
 * bar can also be built alone through buildShotBar.
 */
#include "scenes/match/match_hud.h"

#include <string>

#include "assets/textures/arrow_texture.h"
#include "core/shake_ui.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/canvas_group.h"
#include "match/actions_handler.h"
#include "match/animation_events.h"
#include "match/match_simulation.h"
#include "match/ui_shot_indicator.h"
#include "scenes/match/match_scene_data.h"
#include "scenes/match/match_templates.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

using assets::textures::Icon;
using engine::TextAlignment;
using engine::Transform;
using engine::Vector2;

constexpr int kEventLines = 5;
// The possession bar's pivot sits where the marker's local position is measured from; the
// marker runs from x -242 to 300 and jumps between y -12 and 174.
constexpr Vector2 kPossessionSize{640, 260}, kPossessionPivot{0.45f, 0.2f};
// The scoreboard, the status row and the simulation panel, from the top down.
constexpr float kScoreboardY = -127, kStatusY = -329, kPanelY = -930;
// The simulation panel and the kick-off card both take this size and kPanelY, which makes one
// cover the other exactly; a change to only one of them would leave an edge showing.
constexpr Vector2 kPanelSize{ui::kContentWidth, 1000};
// The shot bar under the status row, out of the swipe's way.
constexpr float kShotBarY = -524;
constexpr Vector2 kShotBarSize{820, 40};

ui::TextStyle bold(int size, engine::Color colour, TextAlignment alignment = TextAlignment::MiddleCenter) {
  return {size, colour, alignment, true, true, ui::kSmallMinSize};
}

// An anchored position says where the pivot lies relative to the anchors, so a new pivot alone
// would shift the drawn rectangle. Callers therefore pass the position meant for the new pivot.
void setPivot(engine::RectTransform& rect, Vector2 pivot, Vector2 position) {
  rect.setPivot(pivot);
  rect.setAnchoredPosition(position);
}

engine::Image& icon(const std::string& name, Transform& parent, const ui::Place& place) {
  return ui::icon(name, parent, place, nullptr);
}

// The row is symmetrical about the card's middle. On each side the digit, name and icon are
// centred at 52, 240 and 422; with widths of 90, 236 and 104 they cover 7 to 97, 122 to 358 and
// 370 to 474, so none overlaps the next.
void scoreboard(Transform& canvas, MatchSimulation& sim) {
  engine::Image& card = ui::card("Marcador", canvas, {{0.5f, 1}, {ui::kContentWidth, 190}, {0, kScoreboardY}});
  card.raycastTarget = false;
  Transform& t = card.transform();
  sim.localSpriteMarcador = &icon("LocalMarcador", t, {{0.5f, 0.5f}, {104, 104}, {-422, 0}});
  sim.visitorSpriteMarcador = &icon("VisitorMarcador", t, {{0.5f, 0.5f}, {104, 104}, {422, 0}});
  sim.team1Name = &ui::text("Team1Name", t, {{0.5f, 0.5f}, {236, 150}, {-240, 0}}, "", bold(ui::kSmallSize, ui::kText));
  sim.team2Name = &ui::text("Team2Name", t, {{0.5f, 0.5f}, {236, 150}, {240, 0}}, "", bold(ui::kSmallSize, ui::kText));
  ui::pill("Resultado", t, {{0.5f, 0.5f}, {216, 140}, {0, 0}}, ui::kCardRim).raycastTarget = false;
  sim.marcadorInGameLocal =
      &ui::text("MarcadorLocal", t, {{0.5f, 0.5f}, {90, 120}, {-52, 0}}, "0", bold(84, ui::kText));
  sim.marcadorInGameVisit = &ui::text("MarcadorVisit", t, {{0.5f, 0.5f}, {90, 120}, {52, 0}}, "0", bold(84, ui::kText));
  ui::text("Guion", t, {{0.5f, 0.5f}, {30, 120}, {0, 4}}, "-", bold(72, ui::kGold));
}

void staminaAndSpeed(Transform& canvas, MatchSimulation& sim) {
  engine::Image& row = ui::card("Estado", canvas, {{0.5f, 1}, {ui::kContentWidth, 170}, {0, kStatusY}});
  row.raycastTarget = false;
  Transform& t = row.transform();
  ui::icon("IconoEnergia", t, {{0, 0.5f}, {76, 76}, {ui::kMargin + 38, -14}}, ui::iconTexture(Icon::Energy));
  ui::label("EtiquetaResistencia", t, {{0, 0.5f}, {440, 50}, {ui::kMargin + 96 + 220, 36}}, "Match.Resistencia",
            bold(ui::kSmallSize, ui::kTextSecondary, TextAlignment::MiddleLeft));
  engine::Image& track = ui::pill("BarraFondo", t, {{0, 0.5f}, {440, 40}, {ui::kMargin + 96 + 220, -20}}, ui::kCardRim);
  track.raycastTarget = false;
  engine::Image& fill = ui::pill("BarraResistencia", track.transform(), {{0, 0.5f}, {440, 40}, {0, 0}}, ui::kGood);
  fill.raycastTarget = false;
  // With the pivot on the left edge, a change of scale or width keeps the left end in place and
  // the bar shortens from the right. It starts at the track's full 440.
  setPivot(*fill.rectTransform(), {0, 0.5f}, {0, 0});
  sim.barraResistencia = fill.rectTransform();

  // The callback outlives this function, so it captures a Ref by value and tests it before the
  // call; a press with an empty Ref does nothing.
  engine::Ref<MatchSimulation> simRef(&sim);
  engine::Button& speed = ui::secondaryButton(
      "BotonVelocidad", t, {{1, 0.5f}, {200, ui::kButtonHeight}, {-ui::kGap - 100, 0}}, "", [simRef] {
        if (simRef) simRef->Velocidad();
      });
  sim.speedShow =
      &ui::text("Velocidad", speed.transform(), {{0.5f, 0.5f}, {170, 110}, {0, 4}}, "X1", bold(56, ui::kText));
}

// One loop builds both lists, mirrored by the sign in side. A text and its anchor are appended in
// the same pass, so an index means the same row in the text list and in the image list; the pairs
// must stay together.
void eventLists(Transform& panel, ActionsHandler& actions) {
  for (int team = 1; team <= 2; ++team) {
    const float side = team == 1 ? -1.0f : 1.0f;
    auto& icons = ui::filling(team == 1 ? "IconosLocal" : "IconosVisitante", panel);
    (team == 1 ? actions.parentT1 : actions.parentT2) = &icons.transform();
    for (int i = 0; i < kEventLines; ++i) {
      // Rows step down by 62 for a height of 58: -190, -252, -314, -376 and -438. The last ends at
      // -467, above the panel's lower edge at -500; a sixth would reach -529 and stick out.
      const float y = -190.0f - i * 62;
      const std::string n = std::to_string(i);
      ui::TextStyle style = ui::kSmallStyle;
      style.color = ui::kText;
      style.alignment = team == 1 ? TextAlignment::MiddleLeft : TextAlignment::MiddleRight;
      engine::Text& line = ui::text((team == 1 ? "EventoLocal" : "EventoVisitante") + n, panel,
                                    {{0.5f, 0.5f}, {400, 58}, {side * 218, y}}, "", style);
      auto& anchor = ui::element("Ancla" + std::to_string(team) + n, panel, {{0.5f, 0.5f}, {56, 56}, {side * 450, y}});
      (team == 1 ? actions.actionsTextT1 : actions.actionsTextT2).push_back(&line);
      (team == 1 ? actions.actionsImageT1 : actions.actionsImageT2).push_back(&anchor);
    }
  }
  actions.ActionTemplates = matchEventIcons();
}

void possession(Transform& panel, MatchSimulation& sim) {
  ui::label("EtiquetaPosesion", panel, {{0.5f, 0.5f}, {600, 50}, {0, 160}}, "Match.Posesion",
            bold(ui::kSmallSize, ui::kTextSecondary));
  engine::Image& strip =
      ui::box("BarraPosesion", panel, {{0.5f, 0.5f}, kPossessionSize, {0, 0}}, engine::Color::bytes(44, 128, 60));
  strip.raycastTarget = false;
  // The strip's middle at x 0 of the panel, its top just under the caption.
  const Vector2 pivotToCentre{(0.5f - kPossessionPivot.x) * kPossessionSize.x,
                              (0.5f - kPossessionPivot.y) * kPossessionSize.y};
  // pivotToCentre is (32, 78), so the pivot goes to (-32, -88). That puts the strip's middle at
  // (0, -10) and its top at 120, under the caption's lower edge at 135.
  setPivot(*strip.rectTransform(), kPossessionPivot, Vector2{0, -10} - pivotToCentre);
  Transform& t = strip.transform();
  const engine::Color line{1, 1, 1, 0.75f};
  ui::box("Banda", t, {{0.5f, 0.5f}, {kPossessionSize.x * 0.5f, kPossessionSize.y}, {kPossessionSize.x * 0.25f, 0}},
          engine::Color::bytes(52, 142, 68))
      .raycastTarget = false;
  ui::box("MedioCampo", t, {{0.5f, 0.5f}, {4, kPossessionSize.y}, {0, 0}}, line).raycastTarget = false;
  for (float side : {0.0f, 1.0f})
    ui::box(side == 0 ? "AreaLocal" : "AreaVisitante", t, {{side, 0.5f}, {60, 130}, {side == 0 ? 30.0f : -30.0f, 0}},
            line)
        .raycastTarget = false;
  // The anchor is the strip's own pivot, so the anchored and local positions agree. The start is
  // about the middle of the marker's range: (-242 + 300) / 2 is 29 and (-12 + 174) / 2 is 81.
  engine::Image& ball =
      ui::icon("Balon", t, {{kPossessionPivot.x, kPossessionPivot.y}, {58, 58}, {29, 80}}, ui::iconTexture(Icon::Ball));
  sim.balon = ball.rectTransform();
}

void simulationPanel(Transform& canvas, MatchSimulation& sim, ActionsHandler& actions) {
  engine::Image& card = ui::card("PanelPartido", canvas, {{0.5f, 1}, kPanelSize, {0, kPanelY}});
  card.raycastTarget = false;
  Transform& t = card.transform();
  sim.panelPartido = &card.gameObject();
  sim.time = &ui::text("Tiempo", t, {{0.5f, 0.5f}, {400, 130}, {0, 400}}, "0'", bold(110, ui::kGold));
  // One text holds both goals, and the spaces between them are the gap the separate dash is drawn
  // in; a new score has to keep that gap.
  sim.resultado =
      &ui::text("ResultadoSimulacion", t, {{0.5f, 0.5f}, {600, 110}, {0, 275}}, "0     0", bold(84, ui::kText));
  ui::text("GuionSimulacion", t, {{0.5f, 0.5f}, {60, 110}, {0, 279}}, "-", bold(72, ui::kTextSecondary));
  ui::box("Separador", t, {{0.5f, 0.5f}, {kPanelSize.x - 2 * ui::kMargin, 3}, {0, 205}}, ui::kCardRim).raycastTarget =
      false;
  possession(t, sim);
  eventLists(t, actions);
}

void goalMessage(Transform& canvas, MatchSimulation& sim, const MatchSceneData& data) {
  // The size is the goal sequence's; the message is never stepped down.
  ui::TextStyle style = bold(300, ui::kGold);
  style.bestFit = false;
  engine::Text& message = ui::text("Mensaje", canvas, {{0.5f, 0.5f}, {1016, 720}, {0, 60}}, "", style);
  auto& shake = message.gameObject().addComponent<ShakeUI>();
  shake.shakeAmount = data.shakeAmount;
  shake.timeStep = data.shakeTimeStep;
  message.gameObject().setActive(false);
  sim.mensaje = &message;
}

void kickOffPanel(Transform& canvas, MatchSimulation& sim) {
  ui::Modal modal = ui::modal("PanelInicio", canvas, "Tarjeta", kPanelSize);
  sim.button = &modal.backdrop.gameObject();
  // Over the simulation panel's place, so the match starts from a clean card.
  engine::RectTransform& place = *modal.card.rectTransform();
  // The anchors go first, because the anchored position is measured from them; with both at the
  // top centre, kPanelY means the same here as for the simulation panel.
  place.setAnchors({0.5f, 1}, {0.5f, 1});
  place.setAnchoredPosition({0, kPanelY});
  modal.card.color.a = 1;
  Transform& t = modal.card.transform();
  sim.localSprite = &icon("LocalSprite", t, {{0.5f, 0.5f}, {280, 280}, {-280, 190}});
  sim.visitorSprite = &icon("VisitorSprite", t, {{0.5f, 0.5f}, {280, 280}, {280, 190}});
  ui::text("Contra", t, {{0.5f, 0.5f}, {200, 140}, {0, 190}}, "VS", bold(96, ui::kGold));

  auto& arrows = ui::element("Flechas", t, {{0.5f, 0.5f}, {120, 120}, {0, -70}});
  sim.panelFlechasStart = &arrows.gameObject();
  static const engine::TexturePtr chevron = assets::textures::makeArrowIcon("flecha");
  // The loop runs over the addresses of the two simulation fields, so a pass can both tell which
  // arrow it makes and store the image there. The arrows lie on the same spot with an alpha of 0,
  // so neither shows until its alpha is raised.
  for (auto* flecha : {&sim.flecha1, &sim.flecha2}) {
    engine::Image& arrow = ui::icon(flecha == &sim.flecha1 ? "Flecha1" : "Flecha2", arrows.transform(),
                                    {{0.5f, 0.5f}, {120, 120}, {0, 0}}, chevron);
    arrow.color = {ui::kGold.r, ui::kGold.g, ui::kGold.b, 0};
    *flecha = &arrow;
  }
  engine::Ref<MatchSimulation> simRef(&sim);
  ui::primaryButton("BotonEmpezar", t, {{0.5f, 0.5f}, {760, 180}, {0, -300}}, "Match.Empezar", [simRef] {
    if (simRef) simRef->EmpezarPartido();
  });
}

// The shot timing bar under the status row: its marker crosses the bar in the indicator's
// maxTime, over zones of the shot's duration bands (a quick flick strikes hardest, a slow
// swipe lifts and softens the shot).
UIShotIndicator& shotBar(Transform& canvas, float y) {
  engine::Image& card = ui::card("PanelDisparo", canvas, {{0.5f, 1}, {kShotBarSize.x + 2 * ui::kMargin, 170}, {0, y}});
  card.raycastTarget = false;
  Transform& t = card.transform();
  auto& group = card.gameObject().addComponent<engine::CanvasGroup>();
  // The group lets touches through the whole card, so a swipe that starts on it is not swallowed.
  // The indicator gets the same group as its panel.
  group.blocksRaycasts = false;
  ui::label("EtiquetaDisparo", t, {{0.5f, 0.5f}, {kShotBarSize.x, 50}, {0, 40}}, "Match.Disparo",
            bold(ui::kSmallSize, ui::kTextSecondary));
  engine::Image& track =
      ui::pill("Barra", t, {{0.5f, 0.5f}, {kShotBarSize.x + 24, kShotBarSize.y + 16}, {0, -28}}, ui::kCardRim);
  track.raycastTarget = false;
  // The bands end at 0.5 s, 1 s and 2 s of the 3 s bar.
  const float w = kShotBarSize.x;
  float from = 0;
  // A band starts where the last one ended, so the limits must rise and finish at 1. On the 820
  // wide bar the first band is 136.7 wide with its centre at -410 + 68.3 = -341.7; the third runs
  // from 273.3 to 546.7, so its centre is 0. The boxes are drawn 4 narrower, which leaves a thin
  // gap between colours.
  for (auto [until, colour] : {std::pair{0.5f / 3, ui::kGood},
                               {1.0f / 3, ui::kGold},
                               {2.0f / 3, engine::Color::bytes(0xF0, 0x8A, 0x3C)},
                               {1.0f, ui::kBad}}) {
    const float width = (until - from) * w;
    ui::box("Zona", track.transform(),
            {{0.5f, 0.5f}, {width - 4, kShotBarSize.y}, {-w / 2 + (from * w) + width / 2, 0}}, colour)
        .raycastTarget = false;
    from = until;
  }
  engine::Image& marker =
      ui::pill("Indicador", track.transform(), {{0.5f, 0.5f}, {20, kShotBarSize.y + 44}, {-w / 2, 0}}, ui::kText);
  marker.raycastTarget = false;
  // An empty element marking the end of the marker's run. It shares the marker's parent, so their
  // positions compare directly: -410 at the start, 410 at the end.
  engine::RectTransform& end = ui::element("IndicadorFinal", track.transform(), {{0.5f, 0.5f}, {20, 20}, {w / 2, 0}});
  auto& indicator = card.gameObject().addComponent<UIShotIndicator>();
  indicator.indicator = marker.rectTransform();
  indicator.indicatorFinal = &end;
  indicator.panel = &group;
  return indicator;
}

// Shown while the footballer celebrates: books the goal at once.
void celebrationSkip(Transform& canvas, MatchSimulation& sim, AnimationEvents& relevos) {
  engine::Ref<AnimationEvents> relay(&relevos);
  engine::Button& skip =
      ui::secondaryButton("BotonSaltarCelebracion", canvas, {{0.5f, 0}, {560, ui::kButtonHeight}, {0, 230}},
                          "Match.SaltarCelebracion", [relay] {
                            if (relay) relay->StopCelebration();
                          });
  skip.gameObject().setActive(false);
  sim.passCelebrationButton = &skip.gameObject();
}

}  // namespace

void buildMatchHud(Transform& canvas, MatchSimulation& sim, ActionsHandler& actions, const MatchSceneData& data,
                   AnimationEvents& relevos) {
  // Drawn in this order: the kick-off panel dims the simulation under it, and the scoreboard
  // stays clear above both.
  simulationPanel(canvas, sim, actions);
  goalMessage(canvas, sim, data);
  kickOffPanel(canvas, sim);
  scoreboard(canvas, sim);
  staminaAndSpeed(canvas, sim);
  sim.uiShot = &shotBar(canvas, kShotBarY);
  celebrationSkip(canvas, sim, relevos);
}

// Builds the same bar without a simulation. Nothing here stores the indicator, so the caller has
// to keep the returned reference.
UIShotIndicator& buildShotBar(Transform& canvas, float y) { return shotBar(canvas, y); }

}  // namespace scenes

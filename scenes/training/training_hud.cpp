/*
 * Builds the training screen's interface on a given canvas and wires it to the training manager.
 * Each helper creates one group of widgets and stores pointers to them in the manager's fields, so
 * the manager can drive them later without looking them up by name. Control comes back through
 * button callbacks, which call the manager's tap and start methods. The shot bar is the exception:
 * it is handed to the caller in the returned struct.
 */
#include "scenes/training/training_hud.h"

#include <string>

#include "assets/textures/training_icons.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/entrenos_manager.h"
#include "match/panel_fin_entrenamiento.h"
#include "scenes/match/match_hud.h"
#include "scenes/training/training_results_builder.h"
#include "scenes/training/training_scene_data.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

using assets::textures::Icon;
using assets::textures::TrainingIcon;
using engine::TextAlignment;
using engine::Transform;

// Offsets from the canvas's top edge, negative going down. The counters' centre lies half its
// height (95) below the margin, so the card's upper edge sits exactly one margin down; the shot
// bar is then placed from the card's lower edge, so changing the height moves both.
constexpr float kCountersHeight = 190;
constexpr float kCountersY = -ui::kMargin - kCountersHeight / 2;
constexpr float kShotBarY = kCountersY - kCountersHeight / 2 - ui::kGap - 85;

engine::TexturePtr trainingIcon(TrainingIcon icon) {
  return engine::world().system<engine::TextureLibrary>().load(std::string("Iconos/") +
                                                               assets::textures::trainingIconName(icon));
}

// White leaves the texture's own colours untinted, and with raycasting off the picture doesn't
// catch touches meant for what lies beneath it.
engine::Image& picture(const std::string& name, Transform& parent, const ui::Place& place, engine::TexturePtr texture) {
  engine::Image& image = ui::box(name, parent, place, engine::Color::white());
  image.sprite.texture = std::move(texture);
  image.raycastTarget = false;
  return image;
}

// A counter: its icon (the child "Image": the mode sets it) and its number.
engine::GameObject& counter(const std::string& name, Transform& card, float x, engine::TexturePtr icon,
                            engine::Ref<engine::Text>& number) {
  // Within the 440 wide widget the icon spans -185 to -75 and the number -60 to 220, which leaves
  // a gap of 15 and ends at the widget's right edge.
  engine::RectTransform& widget = ui::element(name, card, {{0.5f, 0.5f}, {440, 150}, {x, 0}});
  picture("Image", widget.transform(), {{0.5f, 0.5f}, {110, 110}, {-130, 0}}, std::move(icon));
  number = &ui::text("Valor", widget.transform(), {{0.5f, 0.5f}, {280, 110}, {80, 0}}, "0",
                     {72, ui::kGold, TextAlignment::MiddleLeft, true, true, ui::kBodyMinSize});
  return widget.gameObject();
}

void counters(Transform& canvas, EntrenosManager& manager) {
  engine::Image& card =
      ui::card("Marcador", canvas, {{0.5f, 1}, {ui::kContentWidth, kCountersHeight}, {0, kCountersY}});
  card.raycastTarget = false;
  // A quarter of the content width to either side centres each counter in its half of the card.
  // The last argument is an output: the call also stores the number's text in the manager.
  manager.cuentaIntentos =
      &counter("CuentaIntentos", card.transform(), -ui::kContentWidth / 4, ui::iconTexture(Icon::Ball), manager.reloj);
  manager.cuentaAciertos =
      &counter("CuentaAciertos", card.transform(), ui::kContentWidth / 4, ui::iconTexture(Icon::Tick), manager.marca);
  manager.spritePases.texture = trainingIcon(TrainingIcon::Pase);
  manager.spriteCrono.texture = trainingIcon(TrainingIcon::Crono);
}

void staminaRun(Transform& canvas, EntrenosManager& manager) {
  manager.cuentaAtras = &ui::text("CuentaAtras", canvas, {{0.5f, 0.5f}, {900, 420}, {0, 120}}, "3",
                                  {260, ui::kGold, TextAlignment::MiddleCenter, true, true, ui::kTitleMinSize});
  // The callback holds a checked reference, so a tap after the manager is gone does nothing.
  engine::Ref<EntrenosManager> ref(&manager);
  engine::Button& tap =
      ui::primaryButton("BotonTapTap", canvas, {{0.5f, 0}, {640, 300}, {0, 380}}, "Entrenos.Toca", [ref] {
        if (ref) ref->TapRun();
      });
  manager.botonTapTap = &tap.gameObject();
}

// The drill in a sketch: the goal at the top, the shooter, the pass targets, the runner and
// the finish flag; the training manager hides what its mode does not use.
void sketch(Transform& card, EntrenosManager& manager) {
  engine::Image& pitch =
      ui::box("Campo", card, {{0.5f, 1}, {720, 420}, {0, -690}}, engine::Color::bytes(0x2E, 0x8B, 0x4A));
  pitch.raycastTarget = false;
  Transform& p = pitch.transform();
  // The goal and the area line are anchored to the pitch's top edge, the icons to its centre. With
  // a height of 420, the line at -120 is level with y = 90 for an icon.
  ui::box("Porteria", p, {{0.5f, 1}, {220, 16}, {0, -18}}, engine::Color::white()).raycastTarget = false;
  ui::box("Area", p, {{0.5f, 1}, {420, 6}, {0, -120}}, engine::Color{1, 1, 1, 0.6f}).raycastTarget = false;
  auto player = [&](const std::string& name, engine::Vector2 at, engine::Color tint) -> engine::GameObject& {
    engine::Image& icon = ui::icon(name, p, {{0.5f, 0.5f}, {84, 84}, at}, ui::iconTexture(Icon::Player));
    icon.color = tint;
    icon.raycastTarget = false;
    return icon.gameObject();
  };
  manager.iconojugador = &player("IconoJugador", {0, -130}, ui::kGold);
  // The three targets share one name, so the list is what tells them apart. It is appended to, not
  // reset: building twice on one manager would leave six entries.
  for (engine::Vector2 at : {engine::Vector2{-230, 40}, {0, 70}, {230, 30}})
    manager.iconocompaneros.push_back(&player("IconoCompanero", at, engine::Color::bytes(0x5A, 0x96, 0xEB)));
  manager.iconojugadorCarrera = &player("IconoCorredor", {-250, -140}, ui::kGold);
  manager.meta =
      &picture("IconoMeta", p, {{0.5f, 0.5f}, {100, 100}, {250, 110}}, trainingIcon(TrainingIcon::Meta)).gameObject();
}

void startPanel(Transform& canvas, EntrenosManager& manager) {
  ui::Modal start = ui::modal("PanelStart", canvas, "Caja", {ui::kContentWidth, 1380});
  Transform& c = start.card.transform();
  const float inner = ui::kContentWidth - 2 * ui::kMargin;
  // Both texts start blank and are kept by the manager, while the button gets its text key here.
  manager.title = &ui::text("Titulo", c, {{0.5f, 1}, {inner, 140}, {0, -130}}, "", ui::kTitleStyle);
  manager.descripcion = &ui::text("Descripcion", c, {{0.5f, 1}, {inner, 240}, {0, -340}}, "", ui::kBodyStyle);
  sketch(c, manager);
  engine::Ref<EntrenosManager> ref(&manager);
  ui::primaryButton("BotonEmpezar", c, {{0.5f, 0}, {inner, ui::kButtonHeight + 10}, {0, ui::kMargin + 75}},
                    "Entrenos.Empezar", [ref] {
                      if (ref) ref->Empezar();
                    });
  manager.panelStart = &start.backdrop.gameObject();
}

}  // namespace

// The canvas and the manager must exist already. The start panel is built after the counters, the
// shot bar and the run's widgets, and the results last, so the panels follow the play widgets
// among the canvas's children.
TrainingHud buildTrainingHud(Transform& canvas, EntrenosManager& manager, const TrainingSceneData& data) {
  TrainingHud hud;
  counters(canvas, manager);
  hud.uiShoot = &buildShotBar(canvas, kShotBarY);
  staminaRun(canvas, manager);
  startPanel(canvas, manager);
  manager.fin = &buildTrainingResults(canvas, manager, data);
  return hud;
}

}  // namespace scenes

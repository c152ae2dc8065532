#include "scenes/match/match_tutorial.h"

#include <string>

#include "assets/textures/menu_icons.h"
#include "assets/textures/training_icons.h"
#include "engine/render/texture_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "match/tutorial.h"
#include "scenes/ui_builder.h"

namespace scenes {

namespace {

using engine::AnimationCurve;
using engine::CurveKey;

// Scene data: the drag finger sweeps between -360 and 360 over two units of its time; the
// swipe finger rises from the start zone to the middle of the screen bowing to the right;
// each arrow slides out by 90, fading in and out and swelling a little.
struct TutorialData {
  AnimationCurve dedoPan = AnimationCurve::linear(-1, -360, 1, 360);
  AnimationCurve dedoShootX{{{0, 0, 0, 180}, {0.6f, 80, 0, 0}, {1, 60, 0, 0}}};
  AnimationCurve dedoShootY = AnimationCurve::easeInOut(0, -340, 1, 520);
  AnimationCurve animFlechaMovL = AnimationCurve::linear(0, -300, 1, -390);
  AnimationCurve animFlechaMovR = AnimationCurve::linear(0, 300, 1, 390);
  AnimationCurve animFlechaColor{{{0, 0, 0, 0}, {0.3f, 1, 0, 0}, {1, 0, 0, 0}}};
  AnimationCurve animFlechaScale = AnimationCurve::easeInOut(0, 0.8f, 1, 1.1f);
  float speedMovFelcha = 1.2f;
  float tiempoEntreFlechas = 0.4f;
  float panSpeed = 0.9f;
  float dedoSpeed = 0.9f;
};

// The overlay's centre sits this far below the screen's, so that the arrows (800 above it)
// pass under the scoreboard and the shot bar, and the swipe finger starts in the swipe's zone.
constexpr float kOverlayY = -520;
// The step panels: below the drag finger; the swipe's step stands over the scoreboard, off
// the swipe finger's way up from the start zone.
constexpr float kPanelY = -60, kPanelHeight = 420, kSwipePanelY = 1230;

engine::TexturePtr icon(const std::string& name) {
  return engine::world().system<engine::TextureLibrary>().load("Iconos/" + name);
}

engine::GameObject& step(engine::Transform& overlay, int n, void (Tutorial::*press)(), Tutorial& tutorial,
                         float y = kPanelY) {
  const std::string number = std::to_string(n);
  engine::Image& card =
      ui::modalCard("Paso" + number, overlay, {{0.5f, 0.5f}, {ui::kContentWidth, kPanelHeight}, {0, y}});
  const float inner = ui::kContentWidth - 2 * ui::kMargin;
  ui::label("Texto", card.transform(), {{0.5f, 1}, {inner, 200}, {0, -140}}, "Tutorial.Partido." + number,
            {ui::kBodySize + 4, ui::kText, engine::TextAlignment::MiddleCenter, false, true, ui::kBodyMinSize});
  engine::Ref<Tutorial> ref(&tutorial);
  ui::primaryButton("Boton", card.transform(),
                    {{0.5f, 0}, {620, ui::kButtonHeight}, {0, ui::kMargin + ui::kButtonHeight / 2}},
                    n == 4 ? "Tutorial.Partido.Entendido" : "Tutorial.Partido.Siguiente", [ref, press] {
                      if (ref) (ref.get()->*press)();
                    });
  card.gameObject().setActive(false);
  return card.gameObject();
}

engine::Image& arrow(const std::string& name, engine::Transform& overlay, float turn) {
  engine::Image& image =
      ui::box(name, overlay, {{0.5f, 0.5f}, {120, 120}, {0, Tutorial::kAlturaFlechas}}, engine::Color::white());
  image.sprite.texture = icon(assets::textures::menuIconName(assets::textures::MenuIcon::Arrow));
  image.raycastTarget = false;
  image.color.a = 0;
  image.transform().setLocalEulerAngles({0, 0, turn});
  return image;
}

engine::GameObject& finger(const std::string& name, engine::Transform& overlay) {
  engine::Image& image = ui::box(name, overlay, {{0.5f, 0.5f}, {170, 170}, {0, 0}}, engine::Color::white());
  image.sprite.texture = icon(assets::textures::trainingIconName(assets::textures::TrainingIcon::Dedo));
  image.raycastTarget = false;
  // The touch is at the fingertip: the picture hangs below its place.
  image.rectTransform()->setPivot({0.45f, 0.92f});
  image.gameObject().setActive(false);
  return image.gameObject();
}

}  // namespace

Tutorial& buildMatchTutorial(engine::Transform& canvas) {
  const TutorialData d;
  engine::RectTransform& overlay = ui::element("Tutorial", canvas, {{0.5f, 0.5f}, {1080, 1920}, {0, kOverlayY}});
  auto& tutorial = overlay.gameObject().addComponent<Tutorial>();
  tutorial.dedoPan = d.dedoPan;
  tutorial.dedoShootX = d.dedoShootX;
  tutorial.dedoShootY = d.dedoShootY;
  tutorial.animFlechaMovL = d.animFlechaMovL;
  tutorial.animFlechaMovR = d.animFlechaMovR;
  tutorial.animFlechaColor = d.animFlechaColor;
  tutorial.animFlechaScale = d.animFlechaScale;
  tutorial.speedMovFelcha = d.speedMovFelcha;
  tutorial.tiempoEntreFlechas = d.tiempoEntreFlechas;
  tutorial.panSpeed = d.panSpeed;
  tutorial.dedoSpeed = d.dedoSpeed;
  engine::Transform& t = overlay.transform();
  tutorial.paso1 = &step(t, 1, &Tutorial::BotonPaso1, tutorial);
  tutorial.paso2 = &step(t, 2, &Tutorial::BotonPaso2, tutorial);
  tutorial.paso3 = &step(t, 3, &Tutorial::BotonPaso3, tutorial, kSwipePanelY);
  tutorial.paso4 = &step(t, 4, &Tutorial::BotonPaso4, tutorial);
  // The down-pointing arrow turned to point out to either side.
  tutorial.flechaL1 = &arrow("FlechaL1", t, -90);
  tutorial.flechaL2 = &arrow("FlechaL2", t, -90);
  tutorial.flechaR1 = &arrow("FlechaR1", t, 90);
  tutorial.flechaR2 = &arrow("FlechaR2", t, 90);
  tutorial.dedo1 = &finger("Dedo1", t);
  tutorial.dedo2 = &finger("Dedo2", t);
  overlay.gameObject().setActive(false);
  return tutorial;
}

}  // namespace scenes

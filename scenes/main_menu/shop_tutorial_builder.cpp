#include "scenes/main_menu/shop_tutorial_builder.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "menu/panel_jugador.h"
#include "scenes/main_menu/locker_builder.h"
#include "scenes/main_menu/menu_look.h"
#include "shop/tutorial_tienda.h"

namespace scenes {

using assets::textures::MenuIcon;
using engine::TextAlignment;

namespace {

// Scene data of the shop tutorial's arrows: a cycle of about 0.8 s out and back, the second
// arrow 0.4 s behind the first.
constexpr float kFlechaSpeed = 1.25f, kTiempoEntreFlechas = 0.4f;
engine::AnimationCurve outAndBack(float from, float to) {
  return engine::AnimationCurve({{0, from, 0, 0}, {0.5f, to, 0, 0}, {1, from, 0, 0}});
}

// Where each step's button lies (canvas units from the screen's centre), what its arrows
// travel along and how they turn (the arrow points down unturned), the height of its coach
// card, and the arrows' size and sideways shift: the picture hangs that far beside the line
// the tutorial moves it on, so that it runs where no label lies (between two rows' texts,
// down the gap between two boxes).
struct StepPlace {
  engine::Vector2 target, targetSize;
  float arrowFrom, arrowTo;
  float arrowTurn;  // degrees
  float coachY;
  float arrowSize = 150, arrowShift = 0;
};
constexpr float kDown = 0, kUp = 180, kLeft = -90;
constexpr StepPlace kPlaces[] = {
    {{-252, -434}, {480, 280}, 200, 110, kLeft, 320},                  // 1: the hub's shop button
    {{0, 354}, {888, 340}, 700, 630, kDown, -450},                     // 2: the shop's equipment button
    {{0, -115}, {860, 220}, -335, -301, kUp, 460, 120, 120},           // 3: the first boots
    {{-390, 853}, {120, 140}, 610, 680, kUp, 100},                     // 4: the top bar's Back
    {{0, 394}, {984, 720}, -150, -80, kUp, -480},                      // 5: the player card
    {kLockerButtonAt, kLockerButtonSize, -651, -688, kDown, 260, 64},  // 6: the locker button, under the stat boxes
    {{0, 220}, {860, 376}, -150, -80, kUp, -500},                      // 7: the first boots in the locker
};

// A panel: the shade that takes the touches, the coach's card with "Text" and "Text (1)"
// over it, and the button.
engine::GameObject& coachPanel(const std::string& name, engine::Transform& root, float coachY, const char* sceneTextKey,
                               std::function<void()> onClick, const engine::Vector2* target,
                               const engine::Vector2* size) {
  // The control pointed at stays bright, in a hole as large as its gold frame.
  constexpr engine::Color kShade{0, 0, 0, 0.45f};
  const engine::Vector2 outer = target ? *size + engine::Vector2{24, 24} : engine::Vector2{};
  engine::Image& shade = target ? ui::shadeWithHole(name, root, kShade, *target, outer) : ui::panel(name, root, kShade);
  engine::Transform& p = shade.transform();
  ui::modalCard("Image (1)", p, {{0.5f, 0.5f}, {984, 360}, {0, coachY}});
  look::icon("Image", p, {{0.5f, 0.5f}, {220, 220}, {-492 + 48 + 110, coachY}}, MenuIcon::Trainer);
  constexpr float kTextLeft = -492 + 48 + 220 + 36, kTextWidth = 492 - 48 - kTextLeft;
  const ui::Place textPlace{{0.5f, 0.5f}, {kTextWidth, 220}, {kTextLeft + kTextWidth / 2, coachY + 40}};
  const ui::TextStyle textStyle{look::kButton, look::kText, TextAlignment::MiddleLeft, true, true, ui::kBodyMinSize};
  if (sceneTextKey)
    ui::label("Text", p, textPlace, sceneTextKey, textStyle);
  else
    ui::text("Text", p, textPlace, "", textStyle);
  ui::text("Text (1)", p, {{0.5f, 0.5f}, {kTextWidth, 70}, {kTextLeft + kTextWidth / 2, coachY - 120}}, "",
           {look::kSmall, look::kGold, TextAlignment::MiddleLeft, true, true, ui::kSmallMinSize});
  if (target) {
    // A gold frame round what the button lies over.
    engine::RectTransform& frame = ui::element("Resalte", p, {{0.5f, 0.5f}, outer, *target});
    constexpr float kLine = 8;
    const ui::Place sides[] = {{{0.5f, 1}, {outer.x, kLine}, {0, -kLine / 2}},
                               {{0.5f, 0}, {outer.x, kLine}, {0, kLine / 2}},
                               {{0, 0.5f}, {kLine, outer.y}, {kLine / 2, 0}},
                               {{1, 0.5f}, {kLine, outer.y}, {-kLine / 2, 0}}};
    for (const ui::Place& side : sides) ui::box("Lado", frame.transform(), side, look::kGold).raycastTarget = false;
    engine::Image& button = ui::box("Boton", p, {{0.5f, 0.5f}, *size, *target}, engine::Color::clear());
    button.gameObject().addComponent<engine::Button>().onClick.add(std::move(onClick));
  } else {
    shade.gameObject().addComponent<engine::Button>().onClick.add(std::move(onClick));
  }
  shade.gameObject().setActive(false);
  return shade.gameObject();
}

void arrows(engine::GameObject& panel, const char* first, const char* second, const StepPlace& at) {
  // The shift is across the screen; the pivot lies in the arrow's own, turned, frame.
  const float turn = at.arrowTurn * engine::kDeg2Rad;
  const engine::Vector2 shift{at.arrowShift * std::cos(turn), -at.arrowShift * std::sin(turn)};
  for (const char* name : {first, second}) {
    engine::Image& arrow =
        look::icon(name, panel.transform(), {{0.5f, 0.5f}, {at.arrowSize, at.arrowSize}, {0, 0}}, MenuIcon::Arrow);
    arrow.rectTransform()->setPivot(engine::Vector2{0.5f, 0.5f} - shift / at.arrowSize);
    arrow.transform().setLocalEulerAngles({0, 0, at.arrowTurn});
    arrow.color.a = 0;
  }
}

}  // namespace

void buildShopTutorial(engine::Transform& canvas, MainMenuManager& hub) {
  auto& root = ui::filling("TutorialTienda", canvas).gameObject();
  auto& tutorial = root.addComponent<TutorialTienda>();
  engine::Ref<TutorialTienda> ref(&tutorial);
  hub.tutoTienda = &tutorial;
  if (hub.menuJugador) tutorial.equipar = hub.menuJugador->panelEquip;
  tutorial.flechaSpeed = kFlechaSpeed;
  tutorial.tiempoEntreFlechas = kTiempoEntreFlechas;
  tutorial.flechaColor = engine::AnimationCurve({{0, 0.3f, 0, 0}, {0.5f, 1, 0, 0}, {1, 0.3f, 0, 0}});
  tutorial.flechaScale = engine::AnimationCurve({{0, 0.9f, 0, 0}, {0.5f, 1.05f, 0, 0}, {1, 0.9f, 0, 0}});

  // In the order the steps show: panel1, panel0, panel2 … panel6, each with its button.
  struct Step {
    engine::Ref<engine::GameObject> TutorialTienda::*panel;
    engine::AnimationCurve TutorialTienda::*curve;
    const char* name;
    const char* sceneText;
    void (TutorialTienda::*button)();
    const char* arrow1;
    const char* arrow2;
  };
  const Step steps[] = {
      {&TutorialTienda::panel1, &TutorialTienda::flecha1, "Panel1", nullptr, &TutorialTienda::Boton1, "Image (2)",
       "Image (3)"},
      {&TutorialTienda::panel0, &TutorialTienda::flecha0, "Panel0", nullptr, &TutorialTienda::Boton0, "Image (2)",
       "Image (3)"},
      {&TutorialTienda::panel2, &TutorialTienda::flecha2, "Panel2", nullptr, &TutorialTienda::Boton2, "Image (3)",
       "Image (4)"},
      {&TutorialTienda::panel3, &TutorialTienda::flecha3, "Panel3", nullptr, &TutorialTienda::Boton3, "Image (3)",
       "Image (4)"},
      {&TutorialTienda::panel4, &TutorialTienda::flecha4, "Panel4", "Tutorial.Tienda.Paso4", &TutorialTienda::Boton4,
       "Image (3)", "Image (4)"},
      {&TutorialTienda::panel5, &TutorialTienda::flecha5, "Panel5", "Tutorial.Tienda.Paso5", &TutorialTienda::Boton5,
       "Image (3)", "Image (4)"},
      {&TutorialTienda::panel6, &TutorialTienda::flecha6, "Panel6", "Tutorial.Tienda.Paso6", &TutorialTienda::Boton6,
       "Image (3)", "Image (4)"},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    const StepPlace& at = kPlaces[i];
    const auto press = s.button;
    engine::GameObject& panel = coachPanel(
        s.name, root.transform(), at.coachY, s.sceneText,
        [ref, press] {
          if (ref) (ref.get()->*press)();
        },
        &at.target, &at.targetSize);
    arrows(panel, s.arrow1, s.arrow2, at);
    tutorial.*s.panel = &panel;
    tutorial.*s.curve = outAndBack(at.arrowFrom, at.arrowTo);
  }
  tutorial.panel7 = &coachPanel(
      "Panel7", root.transform(), 0, nullptr,
      [ref] {
        if (ref) ref->BotonFinal();
      },
      nullptr, nullptr);
  root.setActive(false);
}

}  // namespace scenes

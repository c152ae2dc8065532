/*
 * Walks the player through a fixed table of steps, each a panel left by its own button. Show hides
 * the panels and opens row 0; the buttons before the last go through advance, which stops the
 * arrows, hides the panel, runs the step's action on the shop, hub or locker and shows the next
 * row. showStep fills the texts, finds the arrows and starts their routines, which run until
 * stopped. BotonFinal ends the chain by storing the finished mark. The number given to advance is
 * the row in the table, not always the number in the button's name.
 */
#include "shop/tutorial_tienda.h"

#include "career/hub_receivers.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/equipamiento.h"
#include "shop/panel_equipamiento.h"
#include "shop/panel_tienda.h"

namespace {

constexpr float kVelocidadOcultarMenu = 1;
constexpr int kMenuJugador = 1;
constexpr int kPasos = 8;

// Gives null when the panel, the named child or the component is missing, so callers test the
// result and a panel lacking a part still shows.
template <class T>
T* childOf(engine::GameObject* panel, const char* name) {
  engine::Transform* found = panel ? panel->transform().find(name) : nullptr;
  return found ? found->gameObject().getComponent<T>() : nullptr;
}

}  // namespace

// One step: its panel, its texts ("Text" and "Text (1)"; none for the panels that carry their
// own) and its two arrows, which travel along its curve across a line at `fixed`.
struct TutorialTienda::Step {
  // Pointers to members let one static table serve any instance; they are resolved against `this`
  // where a step is used.
  engine::Ref<engine::GameObject> TutorialTienda::*panel;
  engine::AnimationCurve TutorialTienda::*curve;  // none: the panel has no arrows
  const char* textKey;                            // none: no texts filled
  const char* captionKey;                         // none with a text: a single space
  const char* arrow1;
  const char* arrow2;
  bool vertical;  // travelling up and down at x = fixed; else across at y = fixed
  float fixed;
};

// The order of the rows is the order of play, so row 0 is panel1 and row 1 is panel0. The index is
// not checked and must lie between 0 and kPasos - 1.
const TutorialTienda::Step& TutorialTienda::step(int index) {
  static const Step kSteps[kPasos] = {
      {&TutorialTienda::panel1, &TutorialTienda::flecha1, "Tutorial.Tienda.Paso1", "Tutorial.Tienda.Paso1Flecha",
       "Image (2)", "Image (3)", false, -480},
      {&TutorialTienda::panel0, &TutorialTienda::flecha0, "Tutorial.Tienda.Paso0", nullptr, "Image (2)", "Image (3)",
       true, 0},
      {&TutorialTienda::panel2, &TutorialTienda::flecha2, "Tutorial.Tienda.Paso2", nullptr, "Image (3)", "Image (4)",
       true, 0},
      {&TutorialTienda::panel3, &TutorialTienda::flecha3, "Tutorial.Tienda.Paso3", nullptr, "Image (3)", "Image (4)",
       true, -390},
      {&TutorialTienda::panel4, &TutorialTienda::flecha4, nullptr, nullptr, "Image (3)", "Image (4)", true, 0},
      {&TutorialTienda::panel5, &TutorialTienda::flecha5, nullptr, nullptr, "Image (3)", "Image (4)", true, 360},
      {&TutorialTienda::panel6, &TutorialTienda::flecha6, nullptr, nullptr, "Image (3)", "Image (4)", true, 0},
      {&TutorialTienda::panel7, nullptr, "Tutorial.Tienda.Final", "TouchScreenToContinue", nullptr, nullptr, false, 0},
  };
  return kSteps[index];
}

void TutorialTienda::Show() {
  gameObject().setActive(true);
  // Panels still open from an earlier run are hidden, so that the first step stands alone.
  for (int i = 0; i < kPasos; ++i)
    if (engine::GameObject* panel = (this->*step(i).panel).get()) panel->setActive(false);
  showStep(0);
  if (GameManager* manager = GameManager::Instance()) manager->AnalyticsInicioTutoTienda();
}

void TutorialTienda::showStep(int index) {
  const Step& s = step(index);
  engine::GameObject* panel = (this->*s.panel).get();
  if (panel) panel->setActive(true);
  // A step without a key leaves both text references on the panel filled before it.
  if (s.textKey) {
    textEntrenador = childOf<engine::Text>(panel, "Text");
    textFlecha = childOf<engine::Text>(panel, "Text (1)");
    if (textEntrenador) textEntrenador->setText(GameTextUpper(s.textKey));
    // The space overwrites whatever caption the panel's text held.
    if (textFlecha) textFlecha->setText(s.captionKey ? GameTextUpper(s.captionKey) : " ");
  }
  // The closing step has no curve. Returning here matters, because Animacion reads through that
  // pointer without a test.
  if (!s.curve) return;
  flechaImg1 = childOf<engine::Image>(panel, s.arrow1);
  flechaImg2 = childOf<engine::Image>(panel, s.arrow2);
  startRoutine(AnimacionFlechas(index));
}

template <class Action>
void TutorialTienda::advance(int from, Action action) {
  // The arrows freeze where they are; a second arrow still waiting never starts.
  stopAllRoutines();
  if (engine::GameObject* panel = (this->*step(from).panel).get()) panel->setActive(false);
  // The action runs between hiding the old panel and showing the new one. A return inside it
  // leaves only the action, so the tutorial moves on even when the hub or shop is not found.
  action();
  // `from` must be at most kPasos - 2, or this would read past the table.
  showStep(from + 1);
}

// ---- The steps -----------------------------------------------------------------------

void TutorialTienda::Boton1() {
  advance(0, [] {
    CareerHub* mainmenu = CareerHub::Find();
    if (!mainmenu) return;
    if (PanelTienda* tienda = PanelTienda::OfHub()) tienda->ShowDesdeMainMenu();
    mainmenu->OcultarBotones(kVelocidadOcultarMenu);
  });
}

void TutorialTienda::Boton0() {
  advance(1, [] {
    if (PanelTienda* tienda = PanelTienda::OfHub()) tienda->BotonEquipamiento();
  });
}

void TutorialTienda::Boton2() {
  advance(2, [] {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    ::GamePersistentData& record = manager->GamePersistentData();
    // The gift is the career's once, however often the tutorial is begun again.
    const bool gift = !record.RegaloTienda();
    // Kept in a local because the record's flag is set below, before the decision to save.
    if (gift) {
      // The coins are added before the purchase further down, so the boots can be paid for out of
      // the gift.
      record.Coins(record.Coins() + kRegalo);
      record.RegaloTienda(true);
    }
    PanelTienda* tienda = PanelTienda::OfHub();
    if (Equipamiento* equipo = tienda ? tienda->equipo.get() : nullptr) equipo->ComprarBota(kPrimerasBotas);
    // Stored with the gift even where nothing was bought (the boots owned already).
    if (gift) manager->SaveData();
  });
}

void TutorialTienda::Boton3() {
  advance(3, [] {
    CareerHub* mainmenu = CareerHub::Find();
    if (!mainmenu) return;
    // Reverses the first step: the shop panel goes off and the hub's buttons, hidden by Boton1,
    // come back.
    mainmenu->AtrasCuandoPlay();
    if (engine::GameObject* tienda = mainmenu->PanelObject(HubPanel::kTienda)) tienda->setActive(false);
    mainmenu->MostrarBotones();
  });
}

void TutorialTienda::Boton4() {
  advance(4, [] {
    if (CareerHub* mainmenu = CareerHub::Find()) mainmenu->Show(kMenuJugador);
  });
}

void TutorialTienda::Boton5() {
  advance(5, [this] {
    if (equipar) equipar->BotonBotas();
  });
}

void TutorialTienda::Boton6() {
  advance(6, [this] {
    if (!equipar) return;
    // Boots that could not be bought are not put on.
    GameManager* manager = GameManager::Instance();
    const std::vector<EquipInfo>* owned = manager ? &manager->botasCompradas : nullptr;
    // The size is compared first, so an empty list equips nothing. The locker is closed below
    // whether or not the boots went on.
    if (owned && static_cast<size_t>(kPrimerasBotas) < owned->size() && (*owned)[kPrimerasBotas].comprado)
      equipar->EquiparBotas(kPrimerasBotas);
    equipar->Close();
  });
}

void TutorialTienda::BotonFinal() {
  // This does not go through advance, as there is no row after the last to show.
  stopAllRoutines();
  if (GameManager* manager = GameManager::Instance()) {
    manager->GamePersistentData().TutorialTienda(true);
    manager->SaveData();
  }
  gameObject().setActive(false);
}

// ---- Arrows --------------------------------------------------------------------------

engine::Routine TutorialTienda::AnimacionFlechas(int index) {
  startRoutine(Animacion(flechaImg1, index));
  // Both arrows run at the same speed, so this delay remains as the gap between them through the
  // cycles.
  co_await engine::waitSeconds(tiempoEntreFlechas);
  startRoutine(Animacion(flechaImg2, index));
}

// The arrow is taken by value, so the routine keeps its own reference when the members are pointed
// at another panel's images.
engine::Routine TutorialTienda::Animacion(engine::Ref<engine::Image> arrow, int index) {
  const Step& s = step(index);
  const engine::AnimationCurve& travel = this->*s.curve;
  // Cycle after cycle without a pause, until a step's button stops the arrows.
  for (;;) {
    // Starting each cycle at 0 drops any overshoot past 1, and guarantees at least one wait for a
    // frame per cycle, so the endless loop cannot spin within a frame.
    float t = 0;
    // Only the opacity is changed below, so reading the colour again each cycle still finds the
    // same red, green and blue.
    const engine::Color colour = arrow ? arrow->color : engine::Color::white();
    while (t < 1) {
      t += engine::world().time().deltaTime * flechaSpeed;
      if (arrow) {
        const float c = travel.evaluate(t);
        // The curve drives one axis and `fixed` the other: row 0 slides along x at y = -480, while
        // row 3 moves along y at x = -390.
        arrow->transform().setLocalPosition(s.vertical ? engine::Vector3{s.fixed, c, 0}
                                                       : engine::Vector3{c, s.fixed, 0});
        arrow->color = engine::Color{colour.r, colour.g, colour.b, flechaColor.evaluate(t)};
        const float scale = flechaScale.evaluate(t);
        arrow->transform().setLocalScale({scale, scale, scale});
      }
      co_await engine::nextFrame();
    }
  }
}

void TutorialTienda::onQuit() {
  for (int i = 0; i < kPasos; ++i) {
    engine::GameObject* panel = (this->*step(i).panel).get();
    // A panel under an inactive parent does not count as showing. The first one found ends the
    // search, so a quit is reported at most once.
    if (panel && panel->activeInHierarchy()) {
      if (GameManager* manager = GameManager::Instance()) manager->AnalyticsTutoTiendaDejado();
      return;
    }
  }
}

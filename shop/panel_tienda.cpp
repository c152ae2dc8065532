/*
 * Runs the shop's slide-in, the opening of its three sections and the way back as routines that
 * advance once a frame. Every entry resets the panel, refreshes the equipment and starts the
 * slide. A main button then starts AnimacionSeccion, which fades the other two buttons and hands
 * over to Despliegue for the items and the tab strip. Going back runs Repliegue and then
 * DesAnimacionSeccion over the same curves from 1 down to 0. A Section value carries what differs
 * between sections, and `prueba` decides whether a main button opens or folds back.
 */
#include "shop/panel_tienda.h"

#include <vector>

#include "career/hub_receivers.h"
#include "core/audio_manager.h"
#include "core/button_click.h"
#include "core/game_manager.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/text.h"
#include "shop/equipamiento.h"
#include "shop/lujo.h"
#include "shop/panel_equipamiento.h"

namespace {

// The first is used by the main menu entry, the second by the top bar and the locker.
constexpr float kCrossFadeDesdeMenu = 1.5f, kCrossFadeDesdeFuera = 2;
constexpr float kVelocidadOcultarMenu = 1;

using ObjectRef = engine::Ref<engine::GameObject>;
using GraphicRef = engine::Ref<engine::Graphic>;

// Writes x and z as zero instead of keeping them, so whatever is moved this way sits at the centre
// of its parent across the screen.
void setHeight(const ObjectRef& object, float y) {
  if (object) object->transform().setLocalPosition({0, y, 0});
}

float deltaTime() { return engine::world().time().deltaTime; }

// Null when the button, the child or the component is missing; addGraphics leaves such graphics
// out.
template <class T>
T* graphicUnder(const ObjectRef& button, const char* path) {
  engine::Transform* found = button ? button->transform().find(path) : nullptr;
  return found ? found->gameObject().getComponent<T>() : nullptr;
}

// A main button's five graphics: its own image, its text "Text", its image "Image" and the
// picture and separator bar under that.
void addGraphics(const ObjectRef& button, std::vector<GraphicRef>& into) {
  if (!button) return;
  // The casts give the pointers one common type, which the list in the loop needs.
  for (engine::Graphic* graphic :
       {static_cast<engine::Graphic*>(button->getComponent<engine::Image>()),
        static_cast<engine::Graphic*>(graphicUnder<engine::Text>(button, "Text")),
        static_cast<engine::Graphic*>(graphicUnder<engine::Image>(button, "Image")),
        static_cast<engine::Graphic*>(graphicUnder<engine::Image>(button, "Image/Image")),
        static_cast<engine::Graphic*>(graphicUnder<engine::Image>(button, "Image/Image (1)"))})
    if (graphic) into.emplace_back(graphic);
}

// Gathered once before a fade instead of in every frame; paint still tests each reference.
std::vector<GraphicRef> graphicsOf(std::initializer_list<const ObjectRef*> buttons) {
  std::vector<GraphicRef> graphics;
  for (const ObjectRef* button : buttons) addGraphics(*button, graphics);
  return graphics;
}

// The alpha passed in replaces the colour's own.
void paint(const std::vector<GraphicRef>& graphics, engine::Color colour, float alpha) {
  for (const GraphicRef& graphic : graphics)
    if (graphic) graphic->color = engine::Color{colour.r, colour.g, colour.b, alpha};
}

// Undoes a fade, which leaves all five graphics of a button in one colour at the curve's opacity.
void whiten(std::initializer_list<const ObjectRef*> buttons) { paint(graphicsOf(buttons), engine::Color::white(), 1); }

engine::Color imageColour(const ObjectRef& button) {
  const engine::Image* image = button ? button->getComponent<engine::Image>() : nullptr;
  return image ? image->color : engine::Color::white();
}

// Without a clip nothing is asked of the audio manager, so the music already playing is not
// replaced from here.
void playShopMusic(const engine::AudioClipPtr& music, float crossFade) {
  AudioManager* audio = AudioManager::Instance();
  if (audio && music) audio->PlayMusic(music, crossFade);
}

void send(void (GameManager::*event)()) {
  if (GameManager* manager = GameManager::Instance()) (manager->*event)();
}

}  // namespace

// What tells the three sections apart; the sequences themselves are the same.
struct PanelTienda::Section {
  ObjectRef panel;
  ObjectRef firstTab;                  // on with the section; none for drinks
  std::vector<ObjectRef> otherTabs;    // off when it opens
  std::vector<ObjectRef> otherPanels;  // the other two sections, off when it opens
  // The section's own main button, then the two that fade out.
  ObjectRef button, faded1, faded2;
  ObjectRef colourFrom;                                // whose image colour the fading graphics take
  const engine::AnimationCurve* buttonPath = nullptr;  // none: the button stays
  ObjectRef strip;                                     // the tab strip; none for drinks
  ObjectRef items;                                     // the item area, or the drinks panel itself
  void (GameManager::*event)() = nullptr;
};

// Built afresh on each call. The values follow the field order of Section, so a field added or
// moved there must be matched in all three lists. The curve pointers lead to this panel's own
// members and are good only as long as the panel lives.
PanelTienda::Section PanelTienda::section(Kind kind) const {
  switch (kind) {
    case Kind::Equipamiento:
      return {panelEquipamiento,
              panelBotas,
              {panelPelo, panelAccesorios},
              {panelBebidas, panelLujo},
              botonEquipamiento,
              botonBebidas,
              botonLujo,
              botonBebidas,
              nullptr,
              panelBotonesEquipo,
              panelConObjectosEquipamiento,
              &GameManager::AnalyticsTiendaEquipamiento};
    case Kind::Bebidas:
      // The empty braces are the first tab, the other tabs and, after the curve, the strip. The
      // drinks panel appears twice, as the section's panel and as the item area, so the panel
      // itself slides.
      return {panelBebidas,
              {},
              {},
              {panelEquipamiento, panelLujo},
              botonBebidas,
              botonEquipamiento,
              botonLujo,
              botonEquipamiento,
              &desplazarBotonBebidas,
              {},
              panelBebidas,
              &GameManager::AnalyticsTiendaBebidas};
    case Kind::Lujo:
      return {panelLujo,
              panelVehiculos,
              {panelCasas, panelLujoExtremo},
              {panelEquipamiento, panelBebidas},
              botonLujo,
              botonBebidas,
              botonEquipamiento,
              botonBebidas,
              &desplazarBotonLujo,
              panelBotonesLujo,
              panelConObjectosLujo,
              &GameManager::AnalyticsTiendaLujo};
  }
  // Reached only by a value outside the enumeration; every reference is then empty and the event
  // null.
  return {};
}

PanelTienda* PanelTienda::OfHub() {
  CareerHub* hub = CareerHub::Find();
  return hub ? hub->Panel<PanelTienda>(HubPanel::kTienda) : nullptr;
}

// ---- Entries -------------------------------------------------------------------------

void PanelTienda::enter(float crossFade) {
  playShopMusic(musicTienda, crossFade);
  gameObject().setActive(true);
  // Cleared so that the first main button pressed opens its section instead of folding back.
  prueba = false;
  setActive(panelBebidas, false);
  setActive(panelLujo, false);
  setActive(panelEquipamiento, false);
}

void PanelTienda::ShowDesdeMainMenu() {
  enter(kCrossFadeDesdeMenu);
  setActive(panelBotas, true);
  setActive(panelPelo, false);
  setActive(panelAccesorios, false);
  if (equipo) equipo->SaberQueEstaComprado();
  startRoutine(AnimacionPanel());
  send(&GameManager::AnalyticsTienda);
}

void PanelTienda::ResetPos() {
  whiten({&botonEquipamiento, &botonBebidas, &botonLujo});
  setHeight(botonEquipamiento, kAlturaEquipamiento);
  setHeight(botonBebidas, kAlturaBebidas);
  setHeight(botonLujo, kAlturaLujo);
}

void PanelTienda::ShowDedeTopBar() {
  // Entering again while the shop shows would switch off an open section and restart the slide.
  if (gameObject().activeInHierarchy()) return;
  CareerHub* hub = CareerHub::Find();
  // Runs while the shop is still off, ahead of enter.
  if (hub) hub->AtrasCuandoPlay();
  enter(kCrossFadeDesdeFuera);
  if (equipo) equipo->SaberQueEstaComprado();
  if (hub) {
    hub->OcultarBotones(kVelocidadOcultarMenu);
    setActive(hub->PanelObject(HubPanel::kBloqueBotones), true);
  }
  startRoutine(AnimacionPanel());
  send(&GameManager::AnalyticsTienda);
}

void PanelTienda::ShowDesdeAccesorios() {
  if (gameObject().activeInHierarchy()) return;
  CareerHub* hub = CareerHub::Find();
  // The locker, found before the hub closes the player panel over it.
  PanelEquipamiento* locker = hub ? hub->Panel<PanelEquipamiento>(HubPanel::kTaquilla) : nullptr;
  if (hub) hub->AtrasCuandoPlay();
  enter(kCrossFadeDesdeFuera);
  if (equipo) equipo->SaberQueEstaComprado();
  if (hub) hub->OcultarBotones(kVelocidadOcultarMenu);
  if (locker) locker->CloseParaTienda();
  if (hub) setActive(hub->PanelObject(HubPanel::kBloqueBotones), true);
  startRoutine(AnimacionPanel());
  // The equipment button stays on show while its section opens, and that sequence repaints only
  // the other two, so it is made white here.
  if (auto* image = botonEquipamiento ? botonEquipamiento->getComponent<engine::Image>() : nullptr)
    image->color = engine::Color::white();
  // Opens the section, since enter has just cleared `prueba`.
  BotonEquipamiento();
  send(&GameManager::AnalyticsTienda);
}

void PanelTienda::AnimationShow() { startRoutine(AnimacionPanel()); }

engine::Routine PanelTienda::AnimacionPanel() {
  // The curve gives the shop's x, and the slide is over once it reaches 0. A curve that already
  // starts at 0 or above leaves the shop where it is.
  float t = 0;
  float c = show.evaluate(t);
  // A curve that never reaches its place ends at its last key rather than running for ever.
  while (c < 0 && t <= show.endTime()) {
    // With a showSpeed of 2 and a frame of 0.05 seconds, t grows by 0.1. The value that ends the
    // loop is still written to the position before the loop tests it.
    t += deltaTime() * showSpeed;
    c = show.evaluate(t);
    // Only across: the shop keeps the height the scene gave it.
    const engine::Vector3 at = transform().localPosition();
    transform().setLocalPosition({c, at.y, 0});
    co_await engine::nextFrame();
  }
}

// ---- Leaving -------------------------------------------------------------------------

void PanelTienda::AnimarAtrasTienda() {
  // Cleared as the fold-back starts, not when it ends.
  prueba = false;
  if (activeInHierarchy(panelEquipamiento))
    foldBack(Kind::Equipamiento, speedDesvanecimiento);
  else if (activeInHierarchy(panelBebidas))
    foldBack(Kind::Bebidas, speedDesvanecimiento);
  else if (activeInHierarchy(panelLujo))
    foldBack(Kind::Lujo, speedDesvanecimiento);
}

void PanelTienda::DeshacerMovimientoTienda() {
  prueba = false;
  setActive(panelEquipamiento, false);
  setActive(panelBebidas, false);
  setActive(panelLujo, false);
  for (const ObjectRef* button : {&botonEquipamiento, &botonBebidas, &botonLujo}) setActive(*button, true);
  // Both curves at 0 give the height from which the button sets out when its section opens. The
  // equipment button has no curve and is not moved.
  setHeight(botonBebidas, desplazarBotonBebidas.evaluate(0));
  setHeight(botonLujo, desplazarBotonLujo.evaluate(0));
}

// ---- Main buttons and their sequences --------------------------------------------------

void PanelTienda::BotonEquipamiento() { open(Kind::Equipamiento); }
void PanelTienda::BotonBebidas() { open(Kind::Bebidas); }
void PanelTienda::BotonLujo() { open(Kind::Lujo); }

void PanelTienda::open(Kind kind) {
  PlayButtonClick();
  // While a section is open, any of the three main buttons folds it back, whichever kind was asked
  // for.
  if (prueba) {
    AnimarAtrasTienda();
    return;
  }
  startRoutine(AnimacionSeccion(kind));
  const Section s = section(kind);
  // Only the tabs that must not show are switched off here; the first tab comes on with the panel
  // at the end of the fade.
  for (const ObjectRef& tab : s.otherTabs) setActive(tab, false);
  for (const ObjectRef& other : s.otherPanels) setActive(other, false);
  prueba = true;
  // Equipment and luxury goods refresh what is bought each time they open; drinks have no such
  // step here.
  if (kind == Kind::Equipamiento && equipo) equipo->SaberQueEstaComprado();
  if (kind == Kind::Lujo && lujo) lujo->SaberQueEstaComprado();
  // Sent on opening only, as a fold-back has returned above.
  send(s.event);
}

engine::Routine PanelTienda::AnimacionSeccion(Kind kind) {
  // A local copy, so the section's references last across the frames the routine waits.
  const Section s = section(kind);
  // Read before the loop, because `colourFrom` is itself one of the two fading buttons and the
  // first paint changes its colour.
  const engine::Color colour = imageColour(s.colourFrom);
  const std::vector<GraphicRef> fading = graphicsOf({&s.faded1, &s.faded2});
  float t = 0;
  while (t < 1) {
    // t may end a little past 1: at speed 2 with frames of 0.3 seconds it takes the values 0.6 and
    // 1.2, and the curves are read at both.
    t += deltaTime() * speedDesvanecimiento;
    paint(fading, colour, desvanecimiento.evaluate(t));
    if (s.buttonPath) setHeight(s.button, s.buttonPath->evaluate(t));
    co_await engine::nextFrame();
  }
  setActive(s.faded1, false);
  setActive(s.faded2, false);
  // Whitened only after being switched off, so the buttons do not flash back into view at full
  // opacity.
  whiten({&s.faded1, &s.faded2});
  // The content starts moving before it shows, so it never shows at a stale place.
  if (s.strip) startRoutine(Despliegue(s.strip, &desplazaarBotonesSecundarios, speedMovimientoBoton));
  startRoutine(Despliegue(s.items, &desplazarTienda, speedMovimientoTienda));
  setActive(s.panel, true);
  setActive(s.firstTab, true);
}

// The object is taken by value because the routine outlives the Section it came from; the curve
// pointer may stay a pointer, as it leads to a member of the panel.
engine::Routine PanelTienda::Despliegue(ObjectRef moved, const engine::AnimationCurve* curve, float speed) {
  float t = 0;
  while (t < 1) {
    t += deltaTime() * speed;
    setHeight(moved, curve->evaluate(t));
    co_await engine::nextFrame();
  }
}

// The strip and the items go back together, but only the items' routine is told to go on, so the
// buttons' fade-back starts once.
void PanelTienda::foldBack(Kind kind, float speed) {
  const Section s = section(kind);
  if (s.strip) startRoutine(Repliegue(s.strip, &desplazaarBotonesSecundarios, speed, kind, false));
  startRoutine(Repliegue(s.items, &desplazarTienda, speed, kind, true));
}

engine::Routine PanelTienda::Repliegue(ObjectRef moved, const engine::AnimationCurve* curve, float speed, Kind kind,
                                       bool thenFadeBack) {
  // Counting down from 1 plays the opening curve backwards, which needs no second curve.
  float t = 1;
  while (t > 0) {
    t -= deltaTime() * speed;
    setHeight(moved, curve->evaluate(t));
    co_await engine::nextFrame();
  }
  // Reached once the items are back at their start, so the panel is not switched off in mid-slide.
  if (thenFadeBack) startRoutine(DesAnimacionSeccion(kind, speed));
}

engine::Routine PanelTienda::DesAnimacionSeccion(Kind kind, float speed) {
  const Section s = section(kind);
  setActive(s.panel, false);
  setActive(s.firstTab, false);
  // The buttons come on before the fade, as their return is what it shows.
  setActive(s.faded1, true);
  setActive(s.faded2, true);
  // Usually white, since the opening whitened these buttons after hiding them.
  const engine::Color colour = imageColour(s.colourFrom);
  const std::vector<GraphicRef> fading = graphicsOf({&s.faded1, &s.faded2});
  float t = 1;
  while (t > 0) {
    t -= deltaTime() * speed;
    paint(fading, colour, desvanecimiento.evaluate(t));
    // The drinks or luxury button travels back to its place while the other two reappear.
    if (s.buttonPath) setHeight(s.button, s.buttonPath->evaluate(t));
    co_await engine::nextFrame();
  }
  // Ends on opaque white whatever the curve gives at or below 0.
  whiten({&s.faded1, &s.faded2});
}

// ---- Tabs ----------------------------------------------------------------------------

void PanelTienda::showTab(const ObjectRef& tab, std::initializer_list<const ObjectRef*> others) {
  PlayButtonClick();
  setActive(tab, true);
  for (const ObjectRef* other : others) setActive(*other, false);
}

// Tabs change at once, without a routine, and leave `prueba` alone: the section stays open and a
// main button still folds it back.
void PanelTienda::BotonBotas() { showTab(panelBotas, {&panelPelo, &panelAccesorios}); }
void PanelTienda::BotonPelo() { showTab(panelPelo, {&panelBotas, &panelAccesorios}); }
void PanelTienda::BotonAccesorios() { showTab(panelAccesorios, {&panelBotas, &panelPelo}); }
void PanelTienda::BotonVehiculos() { showTab(panelVehiculos, {&panelCasas, &panelLujoExtremo}); }
void PanelTienda::BotonCasas() { showTab(panelCasas, {&panelVehiculos, &panelLujoExtremo}); }
void PanelTienda::BotonLujoExtremo() { showTab(panelLujoExtremo, {&panelVehiculos, &panelCasas}); }

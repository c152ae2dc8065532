/*
 * Runs the team panel, from its opening to the affinity actions and the transfer request. Show
 * picks the coach's message and the request button's colour, then starts two routines, one sliding
 * the panel in and one growing the bars. The growth and UpdateBarras both draw through setBar,
 * which picks its widgets by the same index that valor uses for the record. An affinity action
 * changes the record, saves it and redraws the bars at once, cutting both routines short. A
 * confirmed transfer request charges both affinities and hands over to PanelFichajes.
 */
#include "menu/panel_equipo.h"

#include <algorithm>
#include <cmath>

#include "career/panel_no_energia.h"
#include "career/panel_pop_up.h"
#include "core/button_click.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/main_menu_manager.h"
#include "menu/panel_affinity.h"
#include "menu/panel_fichajes.h"
#include "menu/slide_in.h"

namespace {

constexpr float kUmbralCrecer = 5;  // values below it show at their length from the start

}  // namespace

std::string PanelEquipo::Numero(float value) {
  // Every number here is one the player reads, 0 included: it shows as "0", not as nothing.
  return std::to_string(std::lround(value));
}

// Tested from the highest threshold down, so the order matters: 70 gives message 2, 69.5 gives
// message 3, and anything under 25 gives message 5.
const char* PanelEquipo::MensajeEntrenador(float liderazgo) {
  if (liderazgo >= 85) return "Menu.Equipo.MensajeEntrenador1";
  if (liderazgo >= 70) return "Menu.Equipo.MensajeEntrenador2";
  if (liderazgo >= 50) return "Menu.Equipo.MensajeEntrenador3";
  if (liderazgo >= 25) return "Menu.Equipo.MensajeEntrenador4";
  return "Menu.Equipo.MensajeEntrenador5";
}

void PanelEquipo::Show() {
  gameObject().setActive(true);
  // The hub's Back may have closed the menu over the request's question: it is not asked again.
  if (panelTraspaso) panelTraspaso->setActive(false);
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const GamePersistentData& record = gm->GamePersistentData();
  if (mensajeEntrenador) mensajeEntrenador->setText(GameTextUpper(MensajeEntrenador(record.Liderazgo())));
  // Grey while a transfer made this season closes the request; its own colour again once a
  // new season has opened it, without waiting for the menu to be built anew.
  if (botonTraspaso) {
    // Taken once, before the first overwrite; reading it on a later Show could pick up the grey as
    // the button's own colour.
    if (!colorBotonTraspaso_) colorBotonTraspaso_ = botonTraspaso->color;
    botonTraspaso->color = record.Traspasado() ? botonTrasTrans : *colorBotonTraspaso_;
  }
  AnimationShow();
  gm->AnalyticsEquipo();
}

void PanelEquipo::AnimationShow() {
  // The handle is kept so that finishSlide can tell whether the slide is still under way.
  slide_ = startRoutine(AnimacionPanel());
  startRoutine(BarsAnimation());
}

// Along x only: the panel keeps its own height in its parent.
engine::Routine PanelEquipo::AnimacionPanel() { return SlideIn(transform(), show, showSpeed, SlideAxis::X); }

// Puts the panel where the slide would have ended, at the curve's last x but no further right than
// 0. A slide that has run out is left alone.
void PanelEquipo::finishSlide() {
  if (slide_.finished()) return;
  transform().setLocalPosition({std::min(show.evaluate(show.endTime()), 0.0f), transform().localPosition().y, 0});
}

PanelEquipo::Barra PanelEquipo::barra(int index) const {
  switch (index) {
    case 0: return {barraLiderazgo.get(), flechaLiderazgo.get(), posFlechaLiderazgo.get(), lider.get()};
    case 1: return {barraEntrenador.get(), flechaEntrenador.get(), posFlechaEntrenador.get(), entrena.get()};
    default: return {barraAficion.get(), flechaAficion.get(), posFlechaAficion.get(), aficio.get()};
  }
}

float PanelEquipo::valor(int index) {
  GameManager* gm = GameManager::Instance();
  if (!gm) return 0;
  const GamePersistentData& record = gm->GamePersistentData();
  switch (index) {
    case 0: return record.Liderazgo();
    case 1: return record.Entrenador();
    default: return record.Aficion();
  }
}

void PanelEquipo::setBar(int index, float scale, float shown) {
  const Barra b = barra(index);
  // Scaled before the marker is read, so that a marker moving with the bar gives its new place to
  // the arrow.
  if (b.barra) b.barra->transform().setLocalScale({scale, 1, 1});
  if (b.flecha && b.posFlecha) b.flecha->transform().setPosition(b.posFlecha->transform().position());
  if (b.numero) b.numero->setText(Numero(shown));
}

// Grows the bars from values read once at the start, so a change to the record meanwhile does not
// show here. With a value of 60 and the curve at 0.5, the bar stands at 0.3 and the number at 30;
// a value of 3 stands at 0.03 and "3" throughout.
engine::Routine PanelEquipo::BarsAnimation() {
  co_await engine::endOfFrame();
  t = 0;
  const float valores[3] = {valor(0), valor(1), valor(2)};
  while (t < 1) {
    t += engine::world().time().deltaTime * animationSpeed;
    const float a = std::clamp(barrasAnimation.evaluate(t), 0.0f, 1.0f);
    for (int i = 0; i < 3; ++i) {
      const float target = valores[i] / 100;
      if (valores[i] >= kUmbralCrecer)
        setBar(i, target * a, valores[i] * a);
      else
        setBar(i, target, valores[i]);
    }
    co_await engine::endOfFrame();
  }
}

void PanelEquipo::UpdateBarras() {
  // Must come before the stop below, which also ends the slide and would leave the panel partway
  // in. Stopping the growth keeps it from writing its older values over the new ones.
  finishSlide();
  stopAllRoutines();
  for (int i = 0; i < 3; ++i) setBar(i, valor(i) / 100, valor(i));
}

// Refuses while either notice is up, then checks energy before the used mark: with no energy left,
// the energy notice shows even if the action was already used.
void PanelEquipo::EventosLiderazgo(int tipo) {
  if ((panelAffinity && panelAffinity->IsShowing()) || (panelPopUp && panelPopUp->IsShowing())) return;
  PlayButtonClick();
  GameManager* gm = GameManager::Instance();
  if (!gm || (tipo != 1 && tipo != 2)) return;
  GamePersistentData& record = gm->GamePersistentData();
  if (record.Stamina() <= 0) {
    if (panelNoEnergia) panelNoEnergia->Show();
    return;
  }
  const bool coach = tipo == 1;
  if (coach ? record.AffinityCoach() : record.AffinityFans()) {
    if (panelAffinity) panelAffinity->Show();
    return;
  }
  gm->RestarEnergia(kCosteEnergia);
  if (coach) {
    // An affinity of 40 becomes 45, or 50 with the bonus.
    record.Entrenador(record.Entrenador() + (record.PlusEntrenador() ? kGananciaConPlus : kGanancia));
    record.AffinityCoach(true);
  } else {
    record.Aficion(record.Aficion() + (record.PlusAficion() ? kGananciaConPlus : kGanancia));
    record.AffinityFans(true);
  }
  // Saved after all three changes, so the energy spent, the affinity gained and the used mark go
  // in together.
  gm->SaveData();
  if (panelPopUp) panelPopUp->Show(tipo);
  UpdateBarras();
  if (coach)
    gm->AnalyticsAfinidadEntrenador();
  else
    gm->AnalyticsAfinidadAficion();
}

void PanelEquipo::BotonTraspaso() {
  GameManager* gm = GameManager::Instance();
  if (!gm || gm->GamePersistentData().Traspasado()) return;
  if (panelTraspaso) panelTraspaso->setActive(true);
}

void PanelEquipo::PedirTraspasoSi(bool alfinal) {
  // Only while the confirmation shows: a second tap on yes cannot ask (and pay) twice.
  if (!panelTraspaso || !panelTraspaso->activeInHierarchy()) return;
  if (!alfinal) {
    panelTraspaso->setActive(false);
    return;
  }
  PlayButtonClick();
  panelTraspaso->setActive(false);
  gameObject().setActive(false);
  // PanelFichajes brings the play button back, both on signing and on leaving.
  if (MainMenuManager* hub = MainMenuManager::Find(); hub && hub->botonPlay) hub->botonPlay->setActive(false);
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  GamePersistentData& record = gm->GamePersistentData();
  // Charged for asking, not for signing: 60 falls to 35, and PanelFichajes::Atras gives nothing
  // back.
  record.Aficion(record.Aficion() - kCosteTraspaso);
  record.Entrenador(record.Entrenador() - kCosteTraspaso);
  if (panelfichajes) panelfichajes->Show();
  gm->SaveData();
}

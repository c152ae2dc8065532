#include "menu/panel_jugador.h"

#include "core/footballer_dressing.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "core/shirt_number.h"
#include "engine/text/text_case.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/text.h"
#include "menu/drag_turn.h"
#include "menu/slide_in.h"
#include "shop/panel_equipamiento.h"

namespace {

GamePersistentData* record() {
  GameManager* manager = GameManager::Instance();
  return manager ? &manager->GamePersistentData() : nullptr;
}

const TeamsInfo* clubRow() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return nullptr;
  const int slot = manager->GamePersistentData().Team();
  return slot >= 1 && slot <= LeagueTable::kRows ? &manager->ligaJugador[slot - 1] : nullptr;
}

int potencia() { return record() ? record()->Potencia() : 0; }
int precision() { return record() ? record()->Precision() : 0; }
int resistencia() { return record() ? record()->Resistencia() : 0; }

std::string total(const char* key, int value) { return GameTextUpper(key) + "\n" + std::to_string(value); }

engine::Routine oneFrame() { co_await engine::nextFrame(); }

}  // namespace

void PanelJugador::Show() {
  gameObject().setActive(true);
  UpdateDatos();
  dress();
  startRoutine(AnimacionPanel());
  if (GameManager* manager = GameManager::Instance()) manager->AnalyticsJugador();
}

void PanelJugador::dress() {
  GameManager* manager = GameManager::Instance();
  if (!manager || !posCuerpo) return;
  const TeamsInfo* club = clubRow();
  footballer::Dressed dressed =
      footballer::DressFootballer(cuerpoModelo, posCuerpo->transform(), manager->GamePersistentData(),
                                  manager->equipaciones, club ? club->EquipLocal() : "");
  cuerpo = dressed.body;
  pelo = dressed.hair;
  if (!cuerpo) return;
  SaberDorsal(*cuerpo);
  engine::Transform* headTop = cuerpo->transform().find(footballer::kHeadTopBone);
  posPelo = headTop ? &headTop->gameObject() : nullptr;
  // Named once coloured: the tint rule tells the styles apart by the copy's own name.
  if (pelo) pelo->setName(kNombrePelo);
}

void PanelJugador::SaberDorsal(engine::GameObject& cuerpoObj) {
  if (const GamePersistentData* r = record()) DressShirtNumber(cuerpoObj, r->DorsalDerecha(), r->DorsalIzquierda());
}

void PanelJugador::UpdateDatos() {
  const GamePersistentData* r = record();
  if (!r) return;
  if (!r->Nombre().empty()) setText(nombre, engine::toUpper(r->Nombre()));
  setText(edad, GameTextUpper("Menu.Player.Edad") + std::to_string(r->Edad()));
  const TeamsInfo* club = clubRow();
  setText(equipo, GameTextUpper("Menu.Player.Equipo") + (club ? engine::toUpper(club->Name()) : ""));
  setText(jugados, total("Menu.Player.PJ", r->TotalPartidos()));
  setText(ganados, total("Menu.Player.PG", r->TotalGanados()));
  setText(pases, total("Menu.Player.Pases", r->TotalPases()));
  setText(goles, total("Menu.Player.Gols", r->TotalGoals()));
  setText(asis, total("Menu.Player.Asistencias", r->TotalAsistencias()));
  setText(numPot, std::to_string(r->Potencia()));
  setText(numPre, std::to_string(r->Precision()));
  setText(numRes, std::to_string(r->Resistencia()));
  // A refill (the locker's close, the panel's first frame) restarts the bars rather than
  // running a second growth beside the first.
  for (engine::RoutineHandle& bar : bars_)
    if (!bar.finished()) stopRoutine(bar);
  bars_[0] = startRoutine(AnimacionPotencia());
  bars_[1] = startRoutine(AnimacionPreci());
  bars_[2] = startRoutine(AnimacionResis());
  bars_[3] = startRoutine(AnimacionMatches());
}

void PanelJugador::Hide() {
  if (pelo) engine::world().destroy(*pelo);
  if (cuerpo) engine::world().destroy(*cuerpo);
  pelo = cuerpo = posPelo = {};
  // The locker closes with the panel, so the next opening shows the panel itself.
  if (panelEquip) panelEquip->gameObject().setActive(false);
  gameObject().setActive(false);
}

void PanelJugador::AnimationShow() { startRoutine(AnimacionPanel()); }

void PanelJugador::onFirstFrame() { UpdateDatos(); }

void PanelJugador::onFrame() {
  // The locker lies over the footballer: a drag there belongs to the locker.
  if (panelEquip && panelEquip->gameObject().activeInHierarchy()) return;
  TurnByDrag(personaje.get(), posini, factorRotacion);
}

engine::Routine PanelJugador::AnimacionPanel() { return SlideIn(transform(), show, showSpeed, SlideAxis::Y); }

engine::Routine PanelJugador::AnimacionPotencia() { return growBar(potBar, potencia); }
engine::Routine PanelJugador::AnimacionPreci() { return growBar(preBar, precision); }
engine::Routine PanelJugador::AnimacionResis() { return growBar(resBar, resistencia); }

engine::Routine PanelJugador::AnimacionMatches() {
  const GamePersistentData* r = record();
  // No match won yet: the bar keeps its fill.
  if (!r || r->TotalGanados() == 0) return oneFrame();
  const int p = r->TotalPartidos() > 0 ? r->TotalGanados() * 100 / r->TotalPartidos() : 0;
  return growBar(winBar, [p] { return p; });
}

engine::Routine PanelJugador::growBar(engine::Ref<engine::Image> bar, std::function<int()> target) {
  float e = 0;
  float c = statsAnim.evaluate(e);
  // The bar starts where the curve does: a value the curve's start already reaches shows that
  // start, not the fill of an earlier opening.
  if (bar) bar->setFillAmount(c / 100);
  // A curve that never reaches the target stops at its last key instead of stepping for ever.
  while (c < target() && e <= statsAnim.endTime()) {
    e += engine::world().time().deltaTime * animSpeed;
    c = statsAnim.evaluate(e);
    if (bar) bar->setFillAmount(c / 100);
    co_await engine::nextFrame();
  }
}

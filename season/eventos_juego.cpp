/*
 * Runs the career event shown before a match: draws one of five kinds, applies the player's answer
 * and moves on. Show() calls EscogerEvento(), which stores the kind, `premio`, `coste` and
 * `opciones`; the accept and refuse buttons later act on those fields, so what was announced is
 * what gets applied. An answer leads to the result page, whose Continuar() goes to the pre-match
 * panel, or straight there when refusing has no consequence. PostEventMaletin() opens the same
 * result page by itself for the briefcase penalty.
 */
#include "season/eventos_juego.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "career/hub_receivers.h"
#include "core/reward_receivers.h"
#include "career/panel_no_energia.h"
#include "core/button_click.h"
#include "core/game_manager.h"
#include "core/game_text.h"
#include "engine/text/text_case.h"
#include "engine/text/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "season/league_rows.h"
#include "season/panel_pre_partido.h"

namespace {

constexpr float kBonusFactor = 1.75f;
constexpr int kBonusAffinity = 5;
constexpr int kBonusTraining = 2;
constexpr int kSocialAffinity = 15;
constexpr int kInterviewAffinity = 15;
constexpr int kTrainingPoints = 5;
constexpr int kOneEnergy = 1;
constexpr const char* kFans = "Menu.Equipo.AfinidadAficion";
constexpr const char* kCoach = "Menu.Equipo.AfinidadMister";

GamePersistentData& record() { return GameManager::Instance()->GamePersistentData(); }
engine::Random& gameRandom() { return engine::world().random(); }
// range() leaves out its upper end, so the + 1 lets `hasta` itself come up.
int draw(Rango r) { return gameRandom().range(r.desde, r.hasta + 1); }

std::string formatted(const char* key, const std::string& argument) {
  return engine::formatText(GameText(key), argument);
}
std::string formatted(const char* key, int argument) { return engine::formatText(GameText(key), argument); }

// "+ 15 FAN AFFINITY", "- 5 POWER".
std::string change(char sign, int amount, const char* key) {
  return engine::formatText("{0} {1} {2}", std::string(1, sign), amount, GameTextUpper(key));
}

// Reads, adds and writes back through the record's setter; a loss is a negative amount.
void addFans(float amount) { record().Aficion(record().Aficion() + amount); }
void addCoach(float amount) { record().Entrenador(record().Entrenador() + amount); }

}  // namespace

// ---- Drawing an event ----------------------------------------------------------------

void EventosJuego::Show() {
  gameObject().setActive(true);
  setActive(panelEvento, true);
  setActive(panelPostEvento, false);
  EscogerEvento();
}

Nivel EventosJuego::nivel() const {
  const int slot = record().Team();
  const TeamsInfo* club = RowAtSlot(GameManager::Instance()->ligaJugador, slot);
  // Without a row for the player's slot the event is drawn as for D3.
  return club ? NivelDelClub(*club, slot) : Nivel::D3;
}

// Rounds down: with the bonus 1000 becomes 1750, and 5 becomes 8 (from 8.75). Used for money; the
// affinity and training bonuses are added when the event is answered.
int EventosJuego::withBonus(int amount) const {
  return record().PlusEventos() ? static_cast<int>(std::floor(amount * kBonusFactor)) : amount;
}

void EventosJuego::EscogerEvento() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  answered_ = false;
  // An answer clears just the flags it acted on (refusing leaves entrenador2 set, for one), so
  // leftovers go here.
  entrenador = entrenador2 = entrenador3 = entrenador4 = false;
  // An interview may have put its own answers on these buttons.
  setText(respuesta1, GameTextUpper("Menu.Button.Yes"));
  setText(respuesta2, GameTextUpper("Menu.Button.No"));
  // The kinds are consecutive numbers from kMaletin to kEntreno, both included.
  eventAleatorio = gameRandom().range(kMaletin, kEntreno + 1);
  const Nivel n = nivel();
  switch (eventAleatorio) {
    case kMaletin: drawBriefcase(n); break;
    case kPatrocinio: drawSponsorship(n); break;
    case kSocial: drawSocial(n); break;
    case kEntrevista: drawInterview(n); break;
    default: drawTraining(); break;
  }
  // After the switch, since the draw functions set `coste`. The other two kinds cost no energy.
  if (eventAleatorio == kPatrocinio || eventAleatorio == kSocial || eventAleatorio == kEntreno) {
    setActive(iconoEnergia, true);
    setText(energia, engine::formatText("-{0}", coste));
  }
}

void EventosJuego::drawBriefcase(Nivel n) {
  const EventoMaletin event = MaletinDe(n);
  if (iconoEvento) {
    iconoEvento->sprite.texture = imgMaletin;
    iconoEvento->color = engine::Color::black();
  }
  if (imgBlanca) imgBlanca->gameObject().setActive(true);
  // Kept in the field because BotonAceptar pays this same amount.
  premio = withBonus(draw(event.premio));
  setText(descripcion, engine::toUpper(formatted(event.key, premio)) + "\n" + GameTextUpper("Eventos.Acceptas"));
}

void EventosJuego::drawSponsorship(Nivel n) {
  if (iconoEvento) {
    iconoEvento->sprite.texture = imgPatrocinio;
    iconoEvento->transform().setLocalScale({0.7f, 1, 1});
  }
  premio = withBonus(draw(PremioPatrocinio(n)));
  // From 1 to 3; together with the level it picks the offer, and the offer sets the energy it
  // costs.
  opciones = gameRandom().range(1, 4);
  const EventoPatrocinio event = PatrocinioDe(n, opciones);
  coste = event.coste;
  setText(descripcion, engine::toUpper(formatted(event.key, premio)) + "\n" + GameTextUpper("Eventos.Acceptas"));
}

void EventosJuego::drawSocial(Nivel n) {
  if (iconoEvento) {
    iconoEvento->sprite.texture = imgEventSociales;
    iconoEvento->transform().setLocalScale({0.8f, 1, 1});
  }
  premio = kSocialAffinity;
  coste = kOneEnergy;
  opciones = gameRandom().range(1, 4);
  const EventoSocial event = SocialDe(n, opciones);
  // At most one flag is set, and it decides what the answer does to the coach. 1: refusing costs
  // the coach's affinity instead of the fans'. 2: accepting costs the coach's. 3: the coach gains
  // or loses along with the fans. 4: accepting gains the coach's in place of the fans'.
  entrenador = event.flag == 1;
  entrenador2 = event.flag == 2;
  entrenador3 = event.flag == 3;
  entrenador4 = event.flag == 4;
  setText(descripcion, GameTextUpper(event.key) + "\n" + GameTextUpper("Eventos.Acceptas"));
}

void EventosJuego::drawInterview(Nivel n) {
  if (iconoEvento) iconoEvento->sprite.texture = imgEntrevistas;
  premio = kInterviewAffinity;
  // 1 or 2. interview() passes it on again to find the outcome that belongs to this question.
  opciones = gameRandom().range(1, 3);
  const EventoEntrevista event = EntrevistaDe(n, opciones);
  setText(descripcion, GameTextUpper(event.pregunta));
  // A question without answers of its own keeps the Yes and No set by EscogerEvento.
  if (!event.respuesta1) return;
  if (panelBotones) panelBotones->setSizeDelta(tamanoRespuestasLargas);
  setText(respuesta1, GameTextUpper(event.respuesta1));
  setText(respuesta2, GameTextUpper(event.respuesta2));
  for (const engine::Ref<engine::Text>& label : {respuesta1, respuesta2})
    if (label) label->fontSize = fuenteRespuestasLargas;
}

void EventosJuego::drawTraining() {
  if (iconoEvento) iconoEvento->sprite.texture = imgEntrenos;
  premio = kTrainingPoints;
  coste = kOneEnergy;
  opciones = gameRandom().range(1, 4);
  const char* keys[] = {"Eventos.Entrenos.1", "Eventos.Entrenos.2", "Eventos.Entrenos.3"};
  // The line feed fills the key's placeholder, breaking the sentence there. `opciones` runs from 1
  // to 3, hence the - 1.
  setText(descripcion, engine::toUpper(formatted(keys[opciones - 1], "\n")));
}

// ---- Answering -----------------------------------------------------------------------

bool EventosJuego::pay(int cost) {
  // Having exactly the cost is enough. When short, the notice opens and nothing is spent; the
  // callers return before answered_ is set, so the player can still refuse, or accept later with
  // more energy.
  if (record().Stamina() < cost) {
    if (panelNoEnergia) panelNoEnergia->Show();
    return false;
  }
  GameManager::Instance()->RestarEnergia(cost);
  return true;
}

void EventosJuego::toResultPage() {
  // Shuts out a second press of either button, which would apply the event twice.
  answered_ = true;
  setActive(panelEvento, false);
  setActive(panelPostEvento, true);
}

void EventosJuego::toPreMatch() {
  answered_ = true;
  // The pre-match panel is asked to show before this one hides itself.
  if (previo) previo->Show();
  gameObject().setActive(false);
}

void EventosJuego::BotonAceptar() {
  if (answered_ || !GameManager::Instance()) return;
  PlayButtonClick();
  // May stay null when there is no hub or no top bar: the coins are still paid, without the
  // animation.
  CoinRewardReceiver* topBar = nullptr;
  if (CareerHub* hub = CareerHub::Find()) topBar = hub->Panel<CoinRewardReceiver>(HubPanel::kTopBar);
  switch (eventAleatorio) {
    case kMaletin:
      GameManager::Instance()->maletin = true;
      record().Coins(record().Coins() + premio);
      if (topBar) topBar->HacerAnimacionCobrarEvento(premio);
      toResultPage();
      setText(textPostEvento, GameTextUpper("Eventos.Maletin.Respuesta"));
      setText(resultadoPostEvento, "+ " + std::to_string(premio));
      setActive(billete, true);
      break;
    case kPatrocinio:
      // Payment comes first in each kind that costs energy, so a failed one leaves coins, affinity
      // and page untouched.
      if (!pay(coste)) return;
      record().Coins(record().Coins() + premio);
      if (topBar) topBar->HacerAnimacionCobrarEvento(premio);
      toResultPage();
      setText(textPostEvento, GameTextUpper("Eventos.Patrocinio.Respuesta"));
      setText(resultadoPostEvento, "+ " + std::to_string(premio));
      setActive(billete, true);
      break;
    case kSocial:
      if (!pay(coste)) return;
      toResultPage();
      acceptSocial();
      break;
    case kEntrevista:
      toResultPage();
      interview(true);
      break;
    case kEntreno:
      if (!pay(coste)) return;
      toResultPage();
      acceptTraining();
      break;
    default: break;
  }
}

void EventosJuego::acceptSocial() {
  const bool bonus = record().PlusEventos();
  // The bonus raises the gain from 15 to 20. `premio` itself changes, so the text and every later
  // step use the new figure.
  if (bonus) premio += kBonusAffinity;
  std::string text = GameTextUpper("Eventos.Sociales.Respuesta1");
  std::string result = change('+', premio, kFans);
  addFans(static_cast<float>(premio));
  if (entrenador2) {
    // The bonus applies to gains alone: with it the fans rise by 20 while the coach drops by 15.
    if (bonus) premio -= kBonusAffinity;
    text += '\n';
    text += GameTextUpper("Eventos.Sociales.Respuesta2");
    result += '\n';
    result += change('-', premio, kCoach);
    addCoach(static_cast<float>(-premio));
    entrenador2 = false;
  }
  if (entrenador3) {
    // The text is replaced but the result gets a second line, as fans and coach both gain.
    text = GameTextUpper("Eventos.Sociales.Respuesta3");
    result += '\n';
    result += change('+', premio, kCoach);
    addCoach(static_cast<float>(premio));
    entrenador3 = false;
  }
  if (entrenador4) {
    text = GameTextUpper("Eventos.Sociales.Respuesta4");
    result = change('+', premio, kCoach);
    addCoach(static_cast<float>(premio));
    // The fans give back what they gained, each change clamped on its own: near 100 the
    // gain is cut and the loss is not, so the dinner costs them.
    addFans(static_cast<float>(-premio));
    entrenador4 = false;
  }
  setText(textPostEvento, text);
  setText(resultadoPostEvento, result);
}

void EventosJuego::acceptTraining() {
  GamePersistentData& r = record();
  struct Statistic {
    int* stored;
    const char* key;
  };
  const Statistic kStatistics[] = {{&r.precision, "Player.Stats.Precision"},
                                   {&r.resistencia, "Player.Stats.Resistencia"},
                                   {&r.potencia, "Player.Stats.Potencia"}};
  // `opciones` 1, 2 and 3 stand for precision, resistance and power, in the order of the keys in
  // drawTraining; the clamp keeps the index inside the array.
  const Statistic& s = kStatistics[std::clamp(opciones, 1, 3) - 1];
  // The stored value changes, not the value read (capped at 100): points above 100 that a
  // drink or equipment lent are still there when they are taken back.
  if (gameRandom().range(1, 5) == 1) {
    // One draw in four, a 1 out of 1 to 4, makes the training go wrong.
    setText(textPostEvento, engine::toUpper(formatted("Eventos.Entrenos.Respuesta2", "\n")));
    // The loss stops at 0 and leaves a value already below 0 as it is: 20 becomes 15, 3 becomes 0,
    // and -4 stays -4.
    setText(resultadoPostEvento, change('-', premio, s.key));
    *s.stored = std::max(std::min(*s.stored, 0), *s.stored - premio);
  } else {
    // Success gives 5 points, or 7 with the bonus; the loss above stays at 5.
    if (r.PlusEventos()) premio += kBonusTraining;
    setText(textPostEvento, GameTextUpper("Eventos.Entrenos.Respuesta1"));
    setText(resultadoPostEvento, change('+', premio, s.key));
    *s.stored += premio;
  }
}

void EventosJuego::interview(bool acepta) {
  // The last argument is a fresh draw of 1 or 2, so the same answer to the same question can end
  // differently.
  const DesenlaceEntrevista outcome = DesenlaceDe(nivel(), opciones, acepta, gameRandom().range(1, 3));
  setText(textPostEvento, GameTextUpper(outcome.mensaje));
  // Two facts are read from the one outcome: whether affinity rises or falls, and whose it is.
  // They pick the sign, the label and the setter below, which keeps the message in step with the
  // change.
  const bool gain = outcome.cambio == Cambio::FansMas || outcome.cambio == Cambio::CoachMas;
  const bool fans = outcome.cambio == Cambio::FansMas || outcome.cambio == Cambio::FansMenos;
  // A gain goes from 15 to 20 with the bonus; a loss stays at 15.
  if (gain && record().PlusEventos()) premio += kBonusAffinity;
  setText(resultadoPostEvento, change(gain ? '+' : '-', premio, fans ? kFans : kCoach));
  const float amount = static_cast<float>(gain ? premio : -premio);
  if (fans)
    addFans(amount);
  else
    addCoach(amount);
  // Sets the mark when the outcome asks for it and otherwise leaves it as it was.
  if (outcome.banquillo) record().Suplente(true);
}

void EventosJuego::BotonNegarse() {
  if (answered_ || !GameManager::Instance()) return;
  PlayButtonClick();
  // Refusing costs no energy. Social events and interviews still have a result to show; for the
  // other kinds the player goes on to the match with nothing changed.
  switch (eventAleatorio) {
    case kSocial:
      toResultPage();
      refuseSocial();
      break;
    case kEntrevista:
      toResultPage();
      interview(false);
      break;
    default: toPreMatch(); break;
  }
}

void EventosJuego::refuseSocial() {
  std::string text = GameTextUpper("Eventos.Sociales.Respuesta5");
  std::string result = change('-', premio, kFans);
  // The fans' loss waits until the flags are read, since `entrenador` moves it to the coach. With
  // flag 3 both lose 15; with flag 1 the coach alone does; otherwise just the fans.
  bool fansLose = true;
  if (entrenador3) {
    text = GameTextUpper("Eventos.Sociales.Respuesta6");
    result += '\n';
    result += change('-', premio, kCoach);
    addCoach(static_cast<float>(-premio));
    entrenador3 = false;
  }
  if (entrenador) {
    text = GameTextUpper("Eventos.Sociales.Respuesta7");
    // Assigned rather than appended, which drops the fans' line written above.
    result = change('-', premio, kCoach);
    addCoach(static_cast<float>(-premio));
    entrenador = false;
    fansLose = false;
  }
  if (fansLose) addFans(static_cast<float>(-premio));
  setText(textPostEvento, text);
  setText(resultadoPostEvento, result);
}

// ---- Leaving, and the briefcase penalty ---------------------------------------------

void EventosJuego::Continuar() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // After the briefcase penalty the way out is the hub, not the pre-match panel. The pages are put
  // back to the event page, and the flag is cleared before the hub carries on, so the next
  // Continuar() takes the normal way.
  if (gm->maletinFail) {
    setActive(panelEvento, true);
    setActive(panelPostEvento, false);
    gameObject().setActive(false);
    gm->maletinFail = false;
    if (CareerHub* hub = CareerHub::Find()) hub->DespuesDeMaletinFail();
    return;
  }
  toPreMatch();
}

// Opens straight on the result page without drawing an event, so the fields of the last one stay
// as they were. It does not touch maletinFail, which must be set by the time Continuar() runs for
// the player to return to the hub.
void EventosJuego::PostEventMaletin() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  gameObject().setActive(true);
  if (iconoEvento) {
    iconoEvento->sprite.texture = imgMaletin;
    iconoEvento->color = engine::Color::black();
  }
  if (imgBlanca) imgBlanca->gameObject().setActive(true);
  setActive(panelEvento, false);
  setActive(panelPostEvento, true);
  // Fans and coach each lose this much: 50, or 30 with the events bonus.
  const int penalty = record().PlusEventos() ? -30 : -50;
  // The number brings its own minus sign, so the lines are joined here instead of through
  // change().
  const std::string amount = std::to_string(penalty) + " ";
  setText(textPostEvento, GameTextUpper("Eventos.Maletin.Fail"));
  setText(resultadoPostEvento, amount + GameTextUpper(kCoach) + "\n" + amount + GameTextUpper(kFans));
  addFans(static_cast<float>(penalty));
  addCoach(static_cast<float>(penalty));
}

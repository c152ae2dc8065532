// The final whistle and the end screen: the result and the user's counters, the ratings by
// the coach and the fans with their affinity changes, the end of the drinks, the hand-over
// to the main menu; then the screen's parts one after another, the salary count-up, the
// double-salary offer and the way back to the menu.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/game_manager.h"
#include "core/sfx_manager.h"
#include "engine/text/number_format.h"
#include "engine/text/text_case.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/null_safe.h"
#include "engine/ui/text.h"
#include "match/con.h"
#include "match/match_simulation.h"
#include "match/match_text.h"

namespace {

// The count rises by one coin per step, so a pay of 100 takes at least two seconds.
constexpr float kCountStepSeconds = 0.02f;
constexpr float kSalaryFadeSpeed = 1.5f;
constexpr int kDrinkLoss = 20;

// The colours of the coach and fan panels, taken from the panel's own parts.
enum PanelColour { kWhite, kBlue, kBlack, kGrey, kPanelColours };
// In the order of PanelColour, because AnimacionPanel fills its colour table by this index and
// reads it by each part's `colour`.
constexpr std::array<const char*, kPanelColours> kColourSources = {"Panel/Text", "Panel (1)/Image",
                                                                   "Panel (2)/Panel (1)", "Panel"};
struct PanelPart {
  const char* path;
  PanelColour colour;
};
// Paths are relative to the panel. Each part is repainted in the colour read from its source, so
// "Panel/Image" takes the colour of "Panel/Text", not its own.
constexpr PanelPart kPanelParts[] = {
    {"Panel", kGrey},
    {"Panel/Text", kWhite},
    {"Panel/Image", kWhite},
    {"Panel (1)", kWhite},
    {"Panel (1)/Image (1)", kWhite},
    {"Panel (1)/Image", kBlue},
    {"Panel (2)", kWhite},
    {"Panel (2)/Panel", kBlue},
    {"Panel (2)/Panel/Text (2)", kWhite},
    {"Panel (2)/Panel/Text", kWhite},
    {"Panel (2)/Panel (1)", kBlack},
    {"Panel (2)/Panel (1)/Text (2)", kWhite},
    {"Panel (2)/Panel (1)/Text (1)", kWhite},
    {"Panel (2)/Panel (1)/Image", kWhite},
    {"Panel (2)/Panel (1)/Image (1)", kWhite},
};

// Null when the child or its graphic is missing; the callers then skip that part and fade the
// rest.
engine::Graphic* partOf(engine::GameObject& panel, const char* path) {
  engine::Transform* part = panel.transform().find(path);
  return part ? part->gameObject().getComponent<engine::Graphic>() : nullptr;
}

void setAlpha(engine::Graphic& graphic, engine::Color colour, float alpha) {
  colour.a = alpha;
  graphic.color = colour;
}

float deltaTime() { return engine::world().time().deltaTime; }

// A rating of 0 to 10 moves an affinity by -5 to +5.
float affinityDelta(float rating) { return 5 - (10 - rating); }

// Zero counts as a gain: a rating of 5 gives a delta of 0, shown as "+0".
std::string signedDelta(float delta) {
  std::string text = engine::formatNumber(delta, "#0");
  return delta >= 0 ? "+" + text : text;
}

// The bounds 2.5 and 5 belong to the better verdict, but exactly 7.5 still gets the third.
const char* coachVerdict(float rating) {
  if (rating < 2.5f) return "Match.Entrenador.1";
  if (rating < 5) return "Match.Entrenador.2";
  if (rating <= 7.5f) return "Match.Entrenador.3";
  return "Match.Entrenador.4";
}

// The same bands as the coach's; only the third depends on age, with 20 already in the older
// group.
const char* fanVerdict(float rating, int age) {
  if (rating < 2.5f) return "Match.Aficion.1";
  if (rating < 5) return "Match.Aficion.2";
  if (rating <= 7.5f) return age >= 20 ? "Match.Aficion.3.2" : "Match.Aficion.3";
  return "Match.Aficion.4";
}

}  // namespace

int MatchSimulation::matchSalary() const {
  GameManager* gm = GameManager::Instance();
  if (!gm) return 0;
  // In 32-bit floats, halves to the even neighbour, as the doubled reward works it out.
  const GamePersistentData& record = gm->GamePersistentData();
  // With XSueldo at 0.5, 25 coins give 37.5 and a pay of 38, while 27 coins give 40.5 and a pay of
  // 40.
  const float salary = (1.0f + record.XSueldo()) * static_cast<float>(record.GainedCoins());
  return static_cast<int>(std::nearbyint(salary));
}

void MatchSimulation::FinalPartido() {
  // The win count, the affinities and the drinks below change the career record, so a second
  // whistle must not reach them.
  if (finished_) return;
  GameManager* gm = GameManager::Instance();
  if (con::sfx) con::sfx->PlaySFX(SFXManager::SoundType::END_MATCH);
  jugando = false;
  finished_ = true;
  playOpen_ = false;
  // Has to come before StartAnimaciones further down, whose routines it would otherwise stop as
  // well.
  stopAllRoutines();
  // Opened before the manager is checked, so the end screen appears even when there is no career
  // to fill it from.
  if (panelFin) panelFin->setActive(true);
  if (!gm) return;
  GamePersistentData& record = gm->GamePersistentData();

  const int homeSlot = gm->localTemp, awaySlot = gm->visitanteTemp;
  // Slots count from 1 and the table from 0, so slot 3 reads entry 2. A slot outside the table
  // gives an empty name.
  auto nameOf = [gm](int slot) {
    return slot >= 1 && slot <= LeagueTable::kRows ? engine::toUpper(gm->ligaJugador[slot - 1].name) : std::string();
  };
  setText(nombreTeam1, nameOf(homeSlot));
  setText(nombreTeam2, nameOf(awaySlot));
  if (team1Icon) team1Icon->sprite.texture = localIcon_;
  if (team2Icon) team2Icon->sprite.texture = visitorIcon_;
  setText(resultadoFinLocal, std::to_string(team1Gol));
  setText(resultadoFinVisit, std::to_string(team2Gol));

  // From here the score is seen from the user's side; the labels above keep home and visitors.
  const int own = jugadorLocal ? team1Gol : team2Gol;
  const int theirs = jugadorLocal ? team2Gol : team1Gol;
  const char* result = "Match.Draw";
  if (own > theirs) {
    record.TotalGanados(record.TotalGanados() + 1);
    result = "Match.Win";
  } else if (own < theirs) {
    result = "Match.Loose";
  }
  setText(mensajeFin, UpperText(result));

  setText(intTotalParticipaciones, std::to_string(numParticipaciones));
  setText(intPasesBuenos, std::to_string(pasesJugador));
  setText(intAsistencias, std::to_string(asistenciasJugador));
  setText(intGoles, std::to_string(golesJugador));
  StartAnimaciones();

  gm->gollocal = team1Gol;
  gm->golvisit = team2Gol;

  // Ratings from 0 to 10: the success score counts the successful plays in tenths.
  const int goals = golesJugador, assists = asistenciasJugador;
  // Both divisions drop the remainder: 2 successes in 3 plays give 200 / 3 = 66, then 6. Without
  // any play the score is 0, which also avoids dividing by zero.
  const int success = numParticipaciones > 0 ? aciertos * 100 / numParticipaciones / 10 : 0;
  // The coach counts an assist in full and a goal by half, the fans the other way round. Two
  // goals, one assist and a success score of 6 give 8 from the coach and 8.5 from the fans, before
  // the bonus below.
  float coach = goals * 0.5f + success + assists;
  float fans = assists * 0.5f + (goals + success);
  // Each goal after the first adds another half point to both ratings, so three goals add 1.
  if (goals >= 2) {
    coach += (goals - 1) * 0.5f;
    fans += (goals - 1) * 0.5f;
  }
  // The cap keeps affinityDelta at +5 or below.
  coach = std::min(coach, 10.0f);
  fans = std::min(fans, 10.0f);
  const float coachDelta = affinityDelta(coach), fansDelta = affinityDelta(fans);

  // The stored affinity stays within 0 to 100, while the label shows the change before that limit:
  // from 98 a rating of 10 stores 100 and shows +5.
  record.Entrenador(std::clamp(record.Entrenador() + coachDelta, 0.0f, 100.0f));
  setText(valEntrenaInt, engine::formatNumber(coach, "#0.00"));
  setText(afinidadGanadaEntrenador, signedDelta(coachDelta));
  setText(valEntrenador, UpperText(coachVerdict(coach)));
  record.Aficion(std::clamp(record.Aficion() + fansDelta, 0.0f, 100.0f));
  setText(valAficionInt, engine::formatNumber(fans, "#0.00"));
  setText(afinidadGanadaAficion, signedDelta(fansDelta));
  setText(valAficionados, UpperText(fanVerdict(fans, record.Edad())));

  const float rating = (fans + coach) * 0.5f;
  gm->tempValoracion = rating;
  gm->tempAsis = assists;
  gm->tempGoles = goals;
  gm->tempParticipaciones = numParticipaciones;

  // The flag is cleared whatever the rating, so it counts for one match; a mean rating of 2.5 or
  // more also records the failure.
  if (gm->maletin) {
    if (rating >= 2.5f) gm->maletinFail = true;
    gm->maletin = false;
  }

  // Ends without taking anything from a statistic, unlike the three drinks below.
  record.PocionEnergia(false);
  // The getter and the setter share one name, and the type of each member pointer picks the
  // overload. Another drink of this kind needs only a row in the table.
  struct Drink {
    bool (GamePersistentData::*taken)() const;
    void (GamePersistentData::*clear)(bool);
    int GamePersistentData::*statistic;
  };
  static constexpr Drink kDrinks[] = {
      {&GamePersistentData::PocionPotencia, &GamePersistentData::PocionPotencia, &GamePersistentData::potencia},
      {&GamePersistentData::PocionPrecision, &GamePersistentData::PocionPrecision, &GamePersistentData::precision},
      {&GamePersistentData::PocionResistencia, &GamePersistentData::PocionResistencia,
       &GamePersistentData::resistencia},
  };
  // Only a drink that was taken costs its statistic: 75 falls to 55, and 12 falls to 0. Clearing
  // the flag keeps the next match from taking the points again.
  for (const Drink& drink : kDrinks)
    if ((record.*drink.taken)()) {
      // A drink weaker than what wears off, or bonuses taken off since, never leave a
      // statistic below nothing.
      record.*drink.statistic = std::max(0, record.*drink.statistic - kDrinkLoss);
      (record.*drink.clear)(false);
    }

  // What the match earned is the pay from the whistle on, even if the user leaves before
  // the count-up has begun.
  sueldoACobrar = matchSalary();
}

void MatchSimulation::StartAnimaciones() { startRoutine(StartAnimacionesRoutine()); }

// The pauses only space out the starts; an animation may still be running when the next begins.
// The button to leave appears after seven pauses, 2.8 seconds at the default 0.4.
engine::Routine MatchSimulation::StartAnimacionesRoutine() {
  const float pause = tiempoEsperaAnimaciones;
  startRoutine(AnimacionGlobo(globoPases, intPasesBuenos));
  co_await engine::waitSeconds(pause);
  startRoutine(AnimacionGlobo(globoGoles, intGoles));
  co_await engine::waitSeconds(pause);
  startRoutine(AnimacionGlobo(globoAsistencias, intAsistencias));
  co_await engine::waitSeconds(pause);
  startRoutine(AnimacionGlobo(globoParticipaciones, intTotalParticipaciones));
  co_await engine::waitSeconds(pause);
  startRoutine(AnimacionSueldo());
  co_await engine::waitSeconds(pause);
  startRoutine(AnimacionPanel(PanelValEntrenador));
  co_await engine::waitSeconds(pause);
  startRoutine(AnimacionPanel(PanelValAficion));
  co_await engine::waitSeconds(pause);
  if (botonParaFin) botonParaFin->setActive(true);
}

// The loop ends by the curve's value, not by time, so `animGlobos` has to reach 1. Only the width
// is scaled, and the last value written is the first one at or above 1. The references are taken
// by value so that the routine holds its own across frames.
engine::Routine MatchSimulation::AnimacionGlobo(Ref<engine::GameObject> globo, Ref<engine::Text> contador) {
  float t = 0;
  float v = animGlobos.evaluate(0);
  while (v < 1) {
    t += deltaTime() * speedAnimGlobos;
    v = animGlobos.evaluate(t);
    if (globo) globo->transform().setLocalScale({v, 1, 1});
    if (contador) contador->transform().setLocalScale({v, 1, 1});
    co_await engine::nextFrame();
  }
}

// Fades the parts in by alpha alone, with the colours read once at the start. The panel is checked
// again after each wait, since it may go away between frames.
engine::Routine MatchSimulation::AnimacionPanel(Ref<engine::GameObject> panel) {
  if (!panel) co_return;
  std::array<engine::Color, kPanelColours> colours{};
  for (int i = 0; i < kPanelColours; ++i)
    if (engine::Graphic* source = partOf(*panel, kColourSources[i])) colours[i] = source->color;
  startRoutine(AnimScalaPanel(panel));
  float t = 0;
  float a = animGlobos.evaluate(0);
  while (a < 1) {
    t += deltaTime() * speedAnimGlobos;
    a = animGlobos.evaluate(t);
    if (!panel) co_return;
    for (const PanelPart& part : kPanelParts)
      if (engine::Graphic* graphic = partOf(*panel, part.path)) setAlpha(*graphic, colours[part.colour], a);
    co_await engine::nextFrame();
  }
}

// Ends by time, unlike the fade that starts it, so the curve may pass 1 and come back. The last
// step evaluates it at or just after its end.
engine::Routine MatchSimulation::AnimScalaPanel(Ref<engine::GameObject> panel) {
  float t = 0;
  while (t < 1) {
    t += deltaTime() * speedAnimGlobos;
    const float s = animCuadrosVal.evaluate(t);
    if (!panel) co_return;
    panel->transform().setLocalScale({s, s, s});
    co_await engine::nextFrame();
  }
}

void MatchSimulation::showSalary(int amount, const char* pattern) {
  setText(sueldo, UpperText("Fichar.Sueldo") + ": +" + engine::formatNumber(amount, pattern));
}

engine::Routine MatchSimulation::AnimacionSueldo() {
  if (!sueldo) co_return;
  showSalary(0, "00");
  // Stays null when the label has no such child, and the fade then covers the text alone.
  engine::Image* banknote = nullptr;
  if (engine::Transform* image = sueldo->transform().find("Image"))
    banknote = image->gameObject().getComponent<engine::Image>();
  const engine::Color colour = sueldo->color;
  float t = 0;
  float a = animGlobos.evaluate(0);
  while (a < 1) {
    t += deltaTime() * kSalaryFadeSpeed;
    a = animGlobos.evaluate(t);
    if (!sueldo) co_return;
    setAlpha(*sueldo, colour, a);
    // The banknote takes the label's colour as well as its alpha.
    if (banknote) setAlpha(*banknote, colour, a);
    co_await engine::nextFrame();
  }
  // The count waits for the fade to finish and starts together with the offer, so accepting the
  // offer can interrupt it.
  EmpiezaCuenta();
  if (BotonX2) BotonX2->setActive(true);
  startRoutine(AnimacionStartBotonX2());
}

void MatchSimulation::EmpiezaCuenta() {
  // The label counts to the pay itself, so the two always agree.
  sueldoACobrar = matchSalary();
  // The handle is kept so that EmpiezaCuentaPlus can stop this count without stopping the other
  // animations.
  singleCount_ = startRoutine(CountUp(sueldoACobrar));
}

// Shows 0 and then 1 without a wait between them, then one more per step. A target of zero or less
// leaves the label at 0.
engine::Routine MatchSimulation::CountUp(int target) {
  int i = 0;
  showSalary(i, "00");
  while (i < target) {
    ++i;
    showSalary(i, "##00");
    co_await engine::waitSeconds(kCountStepSeconds);
  }
}

void MatchSimulation::EmpiezaCuentaPlus(int doble) {
  // The doubled count replaces the single one, so the label shows one count.
  stopRoutine(singleCount_);
  startRoutine(EmpiezaCuentaPlusRoutine(doble));
}

engine::Routine MatchSimulation::EmpiezaCuentaPlusRoutine(int doble) {
  // Set before the count begins, so leaving while the label is still rising pays the doubled
  // amount.
  sueldoACobrar = doble;
  co_await engine::waitFor(startRoutine(CountUp(doble)));
  if (botonParaFin) botonParaFin->setActive(true);
}

void MatchSimulation::HideBotonX2() {
  if (BotonX2) BotonX2->setActive(false);
}

// Grows the button from nothing at six times the pulse's step, per frame and not by elapsed time:
// at 0.01 that is 0.06 a frame, so 17 frames take it past 1. The pulse then carries on from that
// size.
engine::Routine MatchSimulation::AnimacionStartBotonX2() {
  if (!BotonX2) co_return;
  BotonX2->transform().setLocalScale(engine::Vector3::zero());
  const float grow = animacionX2Speed * 6;
  while (BotonX2 && BotonX2->transform().localScale().x < 1) {
    BotonX2->transform().setLocalScale(BotonX2->transform().localScale() + engine::Vector3(grow, grow, grow));
    co_await engine::nextFrame();
  }
  startRoutine(AnimacionContinuaX2());
}

// Swings the scale between about 0.9 and 1.1 for as long as the button exists, some 20 frames each
// way at a step of 0.01. The step has to be above zero, or the scale never reaches either bound.
engine::Routine MatchSimulation::AnimacionContinuaX2() {
  const engine::Vector3 step(animacionX2Speed, animacionX2Speed, animacionX2Speed);
  while (BotonX2) {
    while (BotonX2 && BotonX2->transform().localScale().x < 1.1f) {
      BotonX2->transform().setLocalScale(BotonX2->transform().localScale() + step);
      co_await engine::nextFrame();
    }
    while (BotonX2 && BotonX2->transform().localScale().x > 0.9f) {
      BotonX2->transform().setLocalScale(BotonX2->transform().localScale() - step);
      co_await engine::nextFrame();
    }
  }
}

// Only asks for the video; the doubled pay comes in later through EmpiezaCuentaPlus.
void MatchSimulation::OroX2() {
  // One video per match: a second press before the reward arrives asks for nothing more.
  if (doubleAsked_) return;
  doubleAsked_ = true;
  if (GameManager* gm = GameManager::Instance()) gm->ShowRewardedVideo(true, false);
}

void MatchSimulation::ResetPartido() {
  // Paid once, however often the button is pressed before the menu opens.
  if (paid_) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Set only once a manager is there, so a press without one does not use up the payment.
  paid_ = true;
  gm->ShowInterstitial();
  GamePersistentData& record = gm->GamePersistentData();
  // FinalPartido has already set the pay, so this is right even when the button is pressed before
  // the count-up starts or ends.
  record.Coins(record.Coins() + sueldoACobrar);
  gm->sueldoACobrar = sueldoACobrar;
  gm->aftermatch = true;
  gm->CargarMainMenu();
}

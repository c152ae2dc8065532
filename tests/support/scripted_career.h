#pragma once
// A career played as a person plays it, through the real scenes of a GameSession: the first
// run (consent, the new career with its name, shirt number, look and offer, the tutorial),
// then matchdays by the game tests' road (the fixtures, an event on the way answered, accepted
// and refused in turn, the pre-match screen, every play taken with a swipe at the fastest
// speed), the results and the newspaper, the shop tutorial after the first (whose gift buys
// boots and puts them on) and the season's end with a signing; between them, a training taken
// with swipes or taps, the team menu's affinity action and transfer request, and a drink bought
// in the shop. Each step answers whether it got through; when it did not, `failure` says where.
// The career test and the kill test play this one career.
#include <array>
#include <functional>
#include <map>
#include <string>

#include "core/career_save.h"
#include "engine/store/memory_store.h"
#include "match/match_simulation.h"
#include "tests/support/career_events.h"
#include "tests/support/game_session.h"
#include "tests/support/match_road.h"
#include "tests/support/training_swiper.h"

namespace test {

// The session with the road of a matchday the game's tests take, from the hub into the match
// and from the match back into the main menu.
class CareerSession : public MatchRoad<GameSession> {
 public:
  CareerSession(std::filesystem::path dataFolder, uint64_t runSeed) {
    folder = std::move(dataFolder);
    seed = runSeed;
  }
  using MatchRoad<GameSession>::roadIntoMatch;
  using MatchRoad<GameSession>::playMatchToEnd;
  using MatchRoad<GameSession>::beforeTheDraw;
  using MatchRoad<GameSession>::answerTheEvent;
};

class ScriptedCareer {
 public:
  static constexpr int kPower = 1, kPrecision = 2, kStamina = 3;
  // The order in which a steered career meets the kinds: the briefcase last, as its penalty may
  // take all the fans an event needs to come.
  static constexpr std::array<int, kEventKinds> kSteeredKinds{EventosJuego::kSocial, EventosJuego::kEntrevista,
                                                              EventosJuego::kEntreno, EventosJuego::kPatrocinio,
                                                              EventosJuego::kMaletin};

  explicit ScriptedCareer(CareerSession& session) : s_(session) {
    s_.beforeTheDraw = [this] { steerTheEvent(); };
    s_.answerTheEvent = [this] { answerTheEvent(); };
  }

  std::string failure;  // the first step that did not get through, and why
  // Every event met on the road is answered, accepted and refused in turn. When steered, each
  // event that may come does, of a kind not answered yet, until every kind has been.
  bool steerEvents = false;
  EventAnswers events;
  int unsteered = 0;  // steered draws something else took first
  // Runs once an event is answered, at the pre-match screen; the road goes on from there, or
  // from the hub when this restarted the game.
  std::function<void()> afterAnEvent;

  // From launch into the main menu (the session's way).
  bool openMainMenu() {
    const std::string stopped = s_.openMainMenu();
    return stopped.empty() || fail(stopped);
  }

  // The new career's screens and the tutorial, from the main menu of a first run.
  bool startCareer(const std::string& name, const std::string& number, int offerSlot) {
    if (!s_.type("PanelNombre/InputNombre", name) || !s_.tap("PanelNombre/BotonOk")) return missing("the name");
    if (!s_.type("PanelNombre/InputDorsal", number) || !s_.tap("PanelNombre/BotonOk")) return missing("the number");
    s_.seconds(0.3);
    // A look of one's own: the next hair style and the next skin.
    if (!s_.tap("CreacionPersonaje/PanelOpciones/Mas1") || !s_.tap("CreacionPersonaje/PanelOpciones/Mas2") ||
        !s_.tap("CreacionPersonaje/BotonContinuar"))
      return missing("the look");
    s_.seconds(0.3);
    if (!s_.tap("PanelBotones/Equipo" + std::to_string(offerSlot))) return missing("the offers");
    s_.seconds(0.5);
    for (const char* step :
         {"TutorialInicio/Panel1", "TutorialInicio/Panel1", "TutorialInicio/Panel2/BotonBola", "TutorialInicio/Panel1"})
      if (!s_.tap(step)) return missing("the tutorial");
    s_.seconds(1);
    return backAtTheHub("after the tutorial");
  }

  // The next matchday from the hub back to the hub, at the match's fastest speed.
  bool playMatchday() {
    s_.manager().MatchSpeed(3);
    const bool intoTheMatch = s_.roadIntoMatch();
    s_.world.random().clearScript();  // a steer no event took
    if (!intoTheMatch) return fail("Play did not lead into the match (" + s_.lastMissing + ")");
    s_.frames(2);
    if (!s_.playMatchToEnd()) return fail("the match did not reach its end and lead back into the main menu");
    s_.frames(3);
    return afterTheMatch();
  }

  // A training of `tipo` (kPower, kPrecision, kStamina) chosen on the hub's training panel,
  // taken in the training scene with swipes or taps, and back to the hub.
  bool train(int tipo) {
    if (!s_.tap("Boton2")) return missing("the training panel");
    s_.seconds(0.5);  // it slides in
    if (!s_.tap("PanelEntrenar/Panel/BotonEntreno" + std::to_string(tipo))) return missing("the training");
    if (!s_.runUntilScene("sceneEntrenamientos", 8)) return fail("the training scene never opened");
    s_.frames(3);
    if (!s_.tap("PanelStart/Caja/BotonEmpezar")) return missing("the training's start");
    TrainingSwiper swiper(s_.world);
    auto results = [] {
      engine::GameObject* panel = engine::GameObject::find("CanvasEntreno/PanelFin");
      return panel && panel->activeInHierarchy();
    };
    if (!s_.runUntil(results, 60, [&] { swiper.beforeFrame(); })) return fail("the training did not reach its results");
    s_.seconds(0.5);
    if (!s_.tap("CanvasEntreno/PanelFin/Caja/BotonContinuar")) return missing("the training's results");
    if (!s_.runUntilScene("MainMenu", 10)) return fail("the training did not lead back into the main menu");
    s_.seconds(0.5);
    return backAtTheHub("after the training");
  }

  // A word with the coach, from the team menu, and back to the hub.
  bool talkToTheCoach() {
    if (!openTeamMenu()) return false;
    if (!s_.tap("PanelEquipo/Panel/BotonEntrenador")) return missing("the coach's action");
    s_.seconds(3);  // the pop-up goes
    if (!s_.tap("TopBar/BotonAtras")) return missing("the way back");
    return backAtTheHub("after the coach's action");
  }

  // A transfer requested from the team menu and the offer of `slot` (1 to 5) signed.
  bool signForAnotherClub(int slot) {
    if (!openTeamMenu()) return false;
    if (!s_.tap("PanelEquipo/Panel/BotonTraspaso") || !s_.tap("PanelTraspaso/Caja/BotonSi"))
      return missing("the request");
    if (!s_.tap("PanelFichajes/Panel/Oferta" + std::to_string(slot))) return missing("the offers");
    s_.seconds(3);  // the contract pop-up goes
    return backAtTheHub("after the signing");
  }

  // The energy drink bought in the shop's drinks, and back to the hub.
  bool buyAnEnergyDrink() {
    if (!s_.tap("Boton4")) return missing("the shop");
    s_.seconds(0.5);  // it slides in
    if (!s_.tap("BotonBebidas")) return missing("the drinks");
    s_.seconds(1.5);
    if (!s_.tap("BebidaEnergia")) return missing("the energy drink");
    if (!s_.tap("BotonBebidas")) return missing("the drinks");  // folds them back
    s_.seconds(1.5);
    if (!s_.tap("TopBar/BotonAtras")) return missing("the way back");
    s_.seconds(0.5);
    return backAtTheHub("after the shop");
  }

  // Everything the career keeps, as its save writes it, by key; the leaving time, which
  // every pause sets anew, is left out.
  std::map<std::string, std::string> saved() {
    engine::MemoryStore store;
    GameManager& manager = s_.manager();
    career_save::SaveData(store, manager, {}, manager.GameLanguage());
    career_save::SaveLigas(store, manager);
    std::map<std::string, std::string> values;
    for (const std::string& key : store.keys())
      if (key != "TiempoSalida") values[key] = store.getString(key, std::to_string(store.getInt(key)));
    return values;
  }

 private:
  void steerTheEvent() {
    steered_ = 0;
    const int kind = steerEvents ? events.nextUnanswered(kSteeredKinds) : 0;
    if (kind && steerTheNextEvent(s_.world, s_.manager().GamePersistentData(), kind)) steered_ = kind;
  }
  void answerTheEvent() {
    s_.world.random().clearScript();
    int kind = 0;
    const bool accepted = test::answerTheEvent(s_, acceptNext_, kind);
    if (steered_ && kind != steered_) ++unsteered;
    acceptNext_ = !acceptNext_;
    if (kind) ++(accepted ? events.accepted : events.refused)[static_cast<size_t>(kind)];
    if (!afterAnEvent) return;
    afterAnEvent();
    if (s_.shown("PanelPrePartido")) return;
    // Back from a restart: Play again (a new press, which costs its energy again).
    s_.manager().MatchSpeed(3);
    s_.tap("BotonPlay");
    s_.seconds(0.3);
    s_.tap("BotonPlay");
  }

  // The hub after the match: the results, and after the season's last matchday its end.
  bool afterTheMatch() {
    s_.seconds(0.3);
    // A briefcase taken before the match and found out: its penalty notice, over the results.
    if (s_.shown("EventosJuego/Panel/PanelPostEvento") && !s_.tap("EventosJuego/Panel/PanelPostEvento/BotonContinuar"))
      return missing("the briefcase's penalty");
    if (!s_.tap("PanelPostPartido/BotonContinuar")) return missing("the results");
    s_.seconds(0.6);
    // The newspaper, and once a season its extra edition.
    for (int page = 0; page < 2 && s_.shown("PanelPeriodico"); ++page) {
      if (!s_.tap("PanelPeriodico/Hoja/Diario/BotonContinuar")) return missing("the newspaper");
      s_.seconds(0.6);
    }
    if (s_.shown("TutorialTienda/Panel1") && !takeTheShopTutorial()) return false;
    if (s_.shown("FinLiga") && !endTheSeason()) return false;
    s_.seconds(0.5);
    return backAtTheHub("after the matchday");
  }

  // The end of the season: its table, the promotions and relegations, and the first of the
  // five offers signed; the contract pop-up goes.
  bool endTheSeason() {
    if (!s_.tap("FinLiga/Panel/PantallaFinLiga/BotonContinuar")) return missing("the season's end");
    s_.seconds(1);
    if (!s_.tap("FinLiga/Panel/PantallaDeAscensos/BotonContinuar")) return missing("the promotions");
    s_.seconds(1);
    if (!s_.tap("FinLiga/Panel/PantallaFichajes/Oferta1")) return missing("the season's offers");
    s_.seconds(3);
    return true;
  }

  // The shop tutorial's eight panels, each button pressed as the coach asks: into the shop,
  // boots bought with the gift, into the locker, the boots put on; it ends on the player panel.
  bool takeTheShopTutorial() {
    for (const char* panel : {"Panel1", "Panel0", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6"}) {
      if (!s_.tap(std::string("TutorialTienda/") + panel + "/Boton")) return missing("the shop tutorial");
      s_.seconds(1.5);
    }
    if (!s_.tap("TutorialTienda/Panel7")) return missing("the shop tutorial's end");
    s_.seconds(1.5);
    if (!s_.tap("TopBar/BotonAtras")) return missing("the way back from the player panel");
    s_.seconds(0.5);
    return true;
  }

  bool openTeamMenu() {
    if (!s_.tap("Boton3")) return missing("the team menu");
    s_.seconds(1);  // it slides in
    return true;
  }
  bool backAtTheHub(const std::string& when) {
    return s_.shown("PanelPrincipal/PanelAbajo/BotonPlay") || fail("the hub has no Play " + when);
  }

  bool fail(const std::string& why) {
    if (failure.empty()) failure = why;
    return false;
  }
  bool missing(const std::string& step) { return fail(step + ": no " + s_.lastMissing); }

  CareerSession& s_;
  int steered_ = 0;  // the kind the next event was steered to
  bool acceptNext_ = true;
};

}  // namespace test

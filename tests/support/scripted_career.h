#pragma once
// A career played as a person plays it, through the real scenes of a GameSession: the first
// run (consent, the new career with its name, shirt number, look and offer, the tutorial),
// then matchdays from the hub's Play through a whole match, every play taken with a swipe at
// the fastest speed, back to the hub; between them, the team menu's affinity action and
// transfer request. Each step answers whether it got through; when it did
// not, `failure` says where. The career test, the kill test and the season benchmark all play
// this one career.
#include <map>
#include <string>

#include "core/career_save.h"
#include "engine/platform/memory_store.h"
#include "match/match_simulation.h"
#include "tests/support/game_session.h"
#include "tests/support/play_swiper.h"

namespace test {

class ScriptedCareer {
 public:
  explicit ScriptedCareer(GameSession& session) : s_(session) {}

  std::string failure;  // the first step that did not get through, and why

  // From launch into the main menu: through consent and the initial loading screen when no
  // consent is recorded, else through the splash's interstitial.
  bool openMainMenu() {
    if (s_.services().store().getInt("GDPR") != 1) {
      if (!s_.runUntilScene("GDPR")) return fail("the consent screen never opened");
      s_.tap("BotonAceptar");
      if (!s_.runUntilScene("CargaInicio")) return fail("accepting did not open the initial loading screen");
      s_.seconds(0.5);
      s_.tap("BotonPantalla");
    }
    if (!s_.runUntilScene("MainMenu")) return fail("the main menu never opened");
    s_.frames(3);
    return true;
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
    for (const char* step : {"TutorialInicio/Panel1", "TutorialInicio/Panel1", "TutorialInicio/Panel2/BotonBola",
                             "TutorialInicio/Panel1"})
      if (!s_.tap(step)) return missing("the tutorial");
    s_.seconds(1);
    return backAtTheHub("after the tutorial");
  }

  // The next matchday from the hub back to the hub.
  bool playMatchday() {
    if (!s_.tap("BotonPlay")) return missing("Play");
    if (!s_.runUntilScene("PlayScenePruebas", 10)) return fail("Play did not lead into the match");
    s_.frames(2);
    if (!s_.tap("BotonEmpezar")) return missing("the kick-off");
    for (int presses = 0; presses < 3 && s_.textOf("CanvasPartido/Estado/BotonVelocidad/Velocidad") != "X3"; ++presses)
      s_.tap("BotonVelocidad");
    PlaySwiper swiper(s_.world);
    if (!s_.runUntil([&] { return s_.shown("BotonParaFin"); }, 600, [&] { swiper.beforeFrame(); }))
      return fail("the match never reached its end screen");
    s_.seconds(2);  // the salary counts up
    s_.tap("BotonParaFin");
    if (!s_.runUntilScene("MainMenu", 10)) return fail("the match did not lead back into the main menu");
    s_.frames(3);
    return afterTheMatch();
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
    if (!s_.tap("PanelEquipo/Panel/BotonTraspaso") || !s_.tap("PanelTraspaso/Caja/BotonSi")) return missing("the request");
    if (!s_.tap("PanelFichajes/Panel/Oferta" + std::to_string(slot))) return missing("the offers");
    s_.seconds(3);  // the contract pop-up goes
    return backAtTheHub("after the signing");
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
  // The hub after the match: the results, and after the season's last matchday its end.
  bool afterTheMatch() {
    if (s_.shown("PanelPostPartido") && !s_.tap("PanelPostPartido/Panel/BotonContinuar")) return missing("the results");
    if (s_.shown("FinLiga") && !s_.tap("FinLiga/Panel/BotonContinuar")) return missing("the end of season");
    s_.seconds(1);
    return backAtTheHub("after the matchday");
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

  GameSession& s_;
};

}  // namespace test

// The career panels headless through the real hub, as a user takes them: the player panel,
// the team panel with an affinity action, a transfer request and a signing abroad, then the
// next matchday played in the new league.
#include <gtest/gtest.h>

#include "career_panels_test.h"
#include "engine/text/text_case.h"
#include "engine/ui/text.h"
#include "match/match_simulation.h"
#include "tests/support/match_road.h"

namespace {

class CareerThroughTheHub : public test::MatchRoad<test::CareerPanelsTest> {
 protected:
  // A career in Spain's third division at matchday 5, its club in slot 1.
  void SetUp() override {
    giveConsent();
    saveStartedCareer();
    record().Jornada(5);
    manager().SaveData();
    openMainMenu();
  }
};

TEST_F(CareerThroughTheHub, ThePanelsAnAffinityActionATransferAndTheNextMatchdayInTheNewLeague) {
  // The player panel and back.
  tap("Boton1");
  seconds(1);
  ASSERT_TRUE(isOpen(jugador()));
  EXPECT_NE(engine::GameObject::find("PosCuerpoJugador/jugador(Clone)"), nullptr);
  EXPECT_EQ(jugador().nombre->text(), "ALEX");
  tap("TopBar/BotonAtras");
  EXPECT_FALSE(isOpen(jugador()));

  // The team panel: a word with the coach.
  record().Entrenador(50);
  record().Aficion(50);
  openTeamPanel();
  tap("PanelEquipo/Panel/BotonEntrenador");
  EXPECT_FLOAT_EQ(record().Entrenador(), 55);
  EXPECT_EQ(record().Stamina(), 14);
  EXPECT_TRUE(popUp().IsShowing());
  seconds(3);

  // The transfer request and the German offer.
  requestTransfer();
  ASSERT_TRUE(isOpen(fichajes()));
  const PanelFichajes::Oferta german = fichajes().ofertas[PanelFichajes::Alemania];
  tap("PanelFichajes/Panel/Oferta1");
  const LeagueTable& newLeague = *manager().Liga("Alemania", german.divisio);
  ASSERT_TRUE(manager().ligaJugador.sameTableAs(newLeague));
  EXPECT_EQ(record().Team(), german.tempI);
  for (const TeamsInfo& row : newLeague) EXPECT_EQ(row.totalPartidos, 4) << row.name;
  EXPECT_TRUE(popUp().IsShowing());
  seconds(3);
  EXPECT_TRUE(hub().botonPlay->activeInHierarchy());

  // Matchday 5 is played in the new league, against a club of it.
  const std::string club = engine::toUpper(german.nombre);
  playTheNextMatchday([&] {
    MatchSimulation* sim = engine::GameObject::find("MatchManager")->getComponent<MatchSimulation>();
    const std::string home = sim->team1Name->text(), away = sim->team2Name->text();
    EXPECT_TRUE(home == club || away == club) << home << " - " << away;
    EXPECT_EQ(home, engine::toUpper(newLeague[manager().localTemp - 1].name));
    EXPECT_EQ(away, engine::toUpper(newLeague[manager().visitanteTemp - 1].name));
  });
  EXPECT_EQ(record().Jornada(), 6);
  EXPECT_EQ(manager().ligaJugador[record().Team() - 1].name, german.nombre);
  EXPECT_FALSE(record().AffinityCoach()) << "the match opened the coach's action again";
  EXPECT_TRUE(record().Traspasado());
}

}  // namespace

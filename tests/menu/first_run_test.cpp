// A first run through the real scenes, as a user takes it: consent, a new career with its
// name, shirt number, look and club, the tutorial, the hub of the new career; and a restart
// that opens that career's hub.
#include <gtest/gtest.h>

#include "core/game_text.h"
#include "engine/text/text_case.h"
#include "menu/panel_inicio_juego.h"
#include "menu/tutorial_inicio.h"
#include "menu_test.h"

namespace {

class FirstRun : public test::MenuTest {};

TEST_F(FirstRun, ANewCareerIsSetUpSignedSavedAndOpensAgainAfterARestart) {
  openMainMenu();
  EXPECT_TRUE(active("PanelInicioJuego/PanelNombre"));
  EXPECT_FALSE(active("PanelPrincipal/PanelMedio")) << "a new career hides the menu";
  EXPECT_FALSE(active("TopBar"));
  EXPECT_FALSE(record().Iniciado());
  EXPECT_EQ(record().Edad(), 18) << "the new-career defaults";
  EXPECT_EQ(record().Stamina(), 15);

  world.random().script({});
  startCareer("  Lucía Ramos  ", "7", 1);

  EXPECT_EQ(record().Nombre(), "Lucía Ramos") << "the name is trimmed";
  EXPECT_EQ(record().DorsalDerecha(), 7);
  EXPECT_EQ(record().DorsalIzquierda(), 10);
  EXPECT_TRUE(record().Iniciado());
  EXPECT_EQ(record().Textura(), "piel1");
  EXPECT_EQ(record().Botas(), "negras");
  EXPECT_EQ(record().PeloIndex(), 1);
  EXPECT_TRUE(manager().pelosComprados[0].comprado);
  // Screen slot 1 is the German offer, a third-division club.
  ASSERT_TRUE(manager().ligaJugador.sameTableAs(manager().ligaAlemana3));
  const TeamsInfo club = manager().ligaJugador[record().Team() - 1];
  EXPECT_EQ(club.Division(), 3);
  EXPECT_EQ(club.LeagueName(), "Alemania");
  EXPECT_EQ(record().GainedCoins(), 20);

  // The tutorial greets the player by name and club.
  ASSERT_TRUE(active("PanelInicioJuego/TutorialInicio/Panel1"));
  EXPECT_NE(textOf("MensajeEntrenador").find("LUCÍA RAMOS"), std::string::npos) << textOf("MensajeEntrenador");
  EXPECT_NE(textOf("MensajeEntrenador").find(engine::toUpper(club.Name())), std::string::npos);
  tap("TutorialInicio/Panel1");
  EXPECT_EQ(hub().panelInicio->tutoInicio->fase, 1);
  tap("TutorialInicio/Panel1");
  EXPECT_TRUE(active("PanelInicioJuego/TutorialInicio/Panel2"));
  tap("TutorialInicio/Panel2/BotonBola");
  EXPECT_EQ(hub().panelInicio->tutoInicio->fase, 2);
  tap("TutorialInicio/Panel1");
  EXPECT_FALSE(active("PanelInicioJuego"));
  EXPECT_TRUE(active("PanelPrincipal/PanelBloqueo")) << "the blocker waits for Play";

  // The hub shows the player's club, with Play and the top bar.
  EXPECT_EQ(textOf("Canvas/PanelPrincipal/PanelArriba/Boton1/PanelArriba/PanelNombre/Nombre"), "LUCÍA RAMOS");
  EXPECT_EQ(textOf("InfoJugador"), GameTextUpper("Menu.Player.Equipo") + "\n" + engine::toUpper(club.Name()));
  EXPECT_TRUE(active("PanelPrincipal/PanelAbajo/BotonPlay"));
  EXPECT_TRUE(active("TopBar"));
  ASSERT_NE(engine::GameObject::find("PosJugadorFoto/jugador(Clone)"), nullptr) << "the photo's footballer";

  // The store holds the 240 seeded rows, the record and the look.
  int rows = 0;
  for (const char* prefix : {"Esp", "Ale", "Ita", "Fra", "Ing"})
    for (int division = 1; division <= 3; ++division)
      for (int row = 0; row < 16; ++row)
        rows += services.store().hasKey(prefix + std::to_string(division) + std::to_string(row));
  EXPECT_EQ(rows, 240);
  const std::string saved = services.store().getString("GamePersistentData");
  EXPECT_NE(saved.find("\"empezado\":true"), std::string::npos);
  EXPECT_NE(saved.find("\"textura\":\"piel1\""), std::string::npos);
  EXPECT_NE(saved.find("Lucía Ramos"), std::string::npos);

  restartGame();
  openMainMenu();
  EXPECT_FALSE(active("PanelInicioJuego")) << "a started career skips the set-up";
  EXPECT_TRUE(active("PanelPrincipal/PanelMedio"));
  EXPECT_EQ(textOf("InfoJugador"), GameTextUpper("Menu.Player.Equipo") + "\n" + engine::toUpper(club.Name()));
  EXPECT_EQ(manager().ligaJugador[record().Team() - 1].Name(), club.Name());
  EXPECT_NE(engine::GameObject::find("PosJugadorFoto/jugador(Clone)"), nullptr);
}

}  // namespace

// The first-run tutorial: its phases, the arrows' cycle (one however often the screen is
// tapped) and the quit report.
#include <gtest/gtest.h>

#include "core/game_text.h"
#include "engine/ui/image.h"
#include "menu/panel_inicio_juego.h"
#include "menu/tutorial_inicio.h"
#include "menu_test.h"

namespace {

class Tutorial : public test::MenuTest {
 protected:
  void SetUp() override {
    openMainMenu();
    startCareer("Ana", "9", 2);
  }
  TutorialInicio& tutorial() { return *hub().panelInicio->tutoInicio; }
};

TEST_F(Tutorial, ThePhasesLeadFromTheGreetingToTheBlockerBeforePlay) {
  EXPECT_TRUE(sent("Inicio Tutorial - MainMenu"));
  EXPECT_EQ(tutorial().fase, 0);
  tap("TutorialInicio/Panel1");
  EXPECT_EQ(tutorial().mensajeEntrenador->text(), GameTextUpper("Tutorial.Inicio.2"));
  EXPECT_EQ(tutorial().fase, 1);
  tap("TutorialInicio/Panel1");
  EXPECT_TRUE(active("PanelInicioJuego/TutorialInicio/Panel2"));
  EXPECT_EQ(tutorial().fase, 1);
  tap("TutorialInicio/Panel2/BotonBola");
  EXPECT_EQ(tutorial().fase, 2);
  EXPECT_EQ(tutorial().mensajeEntrenador->text(), GameTextUpper("Tutorial.Inicio.4"));
  tap("TutorialInicio/Panel1");
  EXPECT_FALSE(active("PanelInicioJuego"));
  EXPECT_TRUE(active("PanelPrincipal/PanelBloqueo"));
  EXPECT_TRUE(active("PanelPrincipal/PanelAbajo/BotonPlay")) << "Play stays reachable";
}

TEST_F(Tutorial, RepeatedTapsOnTheArrowsScreenKeepOneCycleOfArrows) {
  // A slowly rising arrow: one cycle lifts it a fixed step a frame; a cycle started by a later
  // tap would write a lower height into the same arrow.
  tutorial().animFlechaMov = engine::AnimationCurve::linear(0, 0, 1, 100);
  tutorial().velAnimacion = 0.1f;
  tap("TutorialInicio/Panel1");
  tap("TutorialInicio/Panel1");
  engine::Transform& arrow = tutorial().flecha1->transform();
  const float start = arrow.localPosition().y;
  int elapsed = 0;
  for (int i = 0; i < 5; ++i) {
    tap("TutorialInicio/Panel2/Texto");  // the screen beside the ball
    frames(3);
    elapsed += 5;
  }
  EXPECT_NEAR(arrow.localPosition().y, start + elapsed * 100 * 0.1f * kFrame, 1e-2f);
}

TEST_F(Tutorial, QuittingDuringTheTutorialIsReported) {
  tap("TutorialInicio/Panel1");
  world.quit();
  EXPECT_TRUE(sent("Salir del juego - Tutorial MainMenu"));
}

}  // namespace

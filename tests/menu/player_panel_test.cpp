// The player panel: the footballer dressed in the player's look, number and club kit, the
// texts and totals, the statistic and win bars, the drag that turns him, its slide-in, and
// Back, which takes the model copies away.
#include <gtest/gtest.h>

#include "career_panels_test.h"
#include "core/footballer_dressing.h"
#include "core/game_text.h"
#include "engine/text/text_case.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/panel_equipamiento.h"

namespace {

// Opens the player panel from the hub and checks what it builds from the record: a dressed copy of
// the model, texts, and bars that grow over time. Most tests set the record first, since the
// values are expected on the panel after an opening, and then wait a second for the slide-in and
// the bars to finish. Touches are sent as raw pointer events, one frame each. The model copy lives
// only while the panel is open, so body() is null after Back.
class PlayerPanel : public test::CareerPanelsTest {
 protected:
  engine::GameObject* body() { return engine::GameObject::find("PosCuerpoJugador/jugador(Clone)"); }
  engine::Renderer& bodyRenderer() {
    // Needs the panel open: without a model copy there is no body to search.
    return *body()->transform().find(footballer::kBodyRenderer)->gameObject().getComponent<engine::Renderer>();
  }
  void openPlayerPanel() {
    tap("Boton1");
    seconds(1);
  }
  float turn() { return jugador().personaje->transform().eulerAngles().y; }
  // Finger 0 at a fixed height, as only x matters here. The frame at the end lets the panel see
  // each phase before the next is sent.
  void touch(engine::TouchPhase phase, float x) {
    const engine::Vector2 at{x, 400};
    if (phase == engine::TouchPhase::Began)
      world.input().pointerDown(0, at);
    else if (phase == engine::TouchPhase::Moved)
      world.input().pointerMove(0, at);
    else
      world.input().pointerUp(0, at);
    frame();
  }
};

TEST_F(PlayerPanel, TheFootballerWearsThePlayersLookNumberAndTheClubsHomeKit) {
  // The look is set before the opening, which is when the model gets dressed.
  record().PeloIndex(7);
  record().Botas("rojas");
  record().DorsalDerecha(3);
  record().DorsalIzquierda(2);
  openPlayerPanel();
  ASSERT_NE(body(), nullptr);
  EXPECT_EQ(jugador().cuerpo.get(), body());
  // The hair hangs from the head bone, coloured, then named.
  ASSERT_TRUE(jugador().pelo);
  EXPECT_EQ(jugador().pelo->name(), "pelazo");
  EXPECT_EQ(jugador().pelo->parentObject(), jugador().posPelo.get());
  EXPECT_EQ(jugador().posPelo.get(), &body()->transform().find(footballer::kHeadTopBone)->gameObject());
  engine::Renderer* hair = jugador().pelo->getComponentInChildren<engine::Renderer>();
  // The material index belongs to the hair style, so another PeloIndex may need another index
  // here.
  EXPECT_EQ(hair->material(1).color, record().Color()) << "style 7 carries the colour on its material 1";
  EXPECT_EQ(bodyRenderer().material(footballer::kBootsMaterial).mainTexture->name(), "rojas");
  EXPECT_EQ(bodyRenderer().material(footballer::kSkinMaterial).mainTexture->name(), "piel1");
  const std::string homeKit = manager().ligaJugador[0].equipLocal;
  EXPECT_EQ(bodyRenderer().material(footballer::kKitMaterial).mainTexture->name(), "Equipaciones/" + homeKit);
  // The shirt number is a separate renderer hung from the upper spine bone; the path follows the
  // skeleton's names and breaks if one of them changes.
  engine::Renderer& number =
      *body()
           ->transform()
           .find("mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/2NumDorsal/Dorsal2")
           ->gameObject()
           .getComponent<engine::Renderer>();
  // Number 23: material 0 shows the right digit, 3, and material 1 the left digit, 2, each through
  // its texture offset.
  EXPECT_EQ(number.material(0).textureOffset, GameManager::DorsalDerecho(3));
  EXPECT_EQ(number.material(1).textureOffset, GameManager::DorsalIzquierdo(2));
  EXPECT_TRUE(sent("Menu Jugador"));
}

TEST_F(PlayerPanel, TheTextsShowTheRecordAndTheCareerTotals) {
  record().Edad(21);
  record().TotalPartidos(9);
  record().TotalGanados(7);
  record().TotalPases(40);
  record().TotalGoals(12);
  record().TotalAsistencias(0);
  // The three statistics cover the limits: 140 is shown as 100, 45 as it is, and -3 stays
  // negative, so the text is capped only at the top.
  record().potencia = 140;
  record().precision = 45;
  record().resistencia = -3;
  openPlayerPanel();
  EXPECT_EQ(jugador().nombre->text(), "ALEX");
  EXPECT_EQ(jugador().edad->text(), GameTextUpper("Menu.Player.Edad") + "21");
  EXPECT_EQ(jugador().equipo->text(),
            GameTextUpper("Menu.Player.Equipo") + engine::toUpper(manager().ligaJugador[0].name));
  EXPECT_EQ(jugador().jugados->text(), GameTextUpper("Menu.Player.PJ") + "\n9");
  EXPECT_EQ(jugador().ganados->text(), GameTextUpper("Menu.Player.PG") + "\n7");
  EXPECT_EQ(jugador().pases->text(), GameTextUpper("Menu.Player.Pases") + "\n40");
  EXPECT_EQ(jugador().goles->text(), GameTextUpper("Menu.Player.Gols") + "\n12");
  // A total of zero is written out, not left blank.
  EXPECT_EQ(jugador().asis->text(), GameTextUpper("Menu.Player.Asistencias") + "\n0");
  EXPECT_EQ(jugador().numPot->text(), "100") << "the statistics as capped";
  EXPECT_EQ(jugador().numPre->text(), "45");
  EXPECT_EQ(jugador().numRes->text(), "-3");
}

TEST_F(PlayerPanel, WithoutANameTheNameLineKeepsWhatItShowed) {
  // This first opening puts the name on the line; the second, with an empty name, must leave it
  // there.
  openPlayerPanel();
  tap("TopBar/BotonAtras");
  record().Nombre("");
  openPlayerPanel();
  EXPECT_EQ(jugador().nombre->text(), "ALEX");
}

// The win bar's target is wins divided by matches: 7 of 9 is 0.777, given here as 0.77 and covered
// by the tolerance above the target.
struct BarsCase {
  int potencia, wins, matches;
  float potBar, winBar;  // the fills the growth ends at
};

class PlayerBars : public PlayerPanel, public ::testing::WithParamInterface<BarsCase> {};

TEST_P(PlayerBars, EachBarGrowsToItsValue) {
  record().potencia = GetParam().potencia;
  record().TotalGanados(GetParam().wins);
  record().TotalPartidos(GetParam().matches);
  openPlayerPanel();
  // The last fill is the first curve value at or above the target, within a frame's step.
  EXPECT_GE(jugador().potBar->fillAmount(), GetParam().potBar - 1e-4f);
  // A bar may overshoot by less than 0.06, because its growth moves in frame steps: for 30 a last
  // fill of 0.34 passes, 0.36 does not.
  EXPECT_LT(jugador().potBar->fillAmount(), GetParam().potBar + 0.06f);
  EXPECT_GE(jugador().winBar->fillAmount(), GetParam().winBar - 1e-4f);
  EXPECT_LT(jugador().winBar->fillAmount(), GetParam().winBar + 0.06f);
}

// Part-filled, full and empty bars; in the first three cases the two bars have different targets,
// so a mix-up between them would show.
INSTANTIATE_TEST_SUITE_P(Values, PlayerBars,
                         ::testing::Values(BarsCase{30, 7, 9, 0.30f, 0.77f}, BarsCase{100, 1, 3, 1, 0.33f},
                                           BarsCase{0, 0, 4, 0, 0}, BarsCase{55, 3, 3, 0.55f, 1}));

TEST_F(PlayerPanel, ABarShowsAStatisticThatFellAtItsNewValue) {
  // The first opening leaves this bar near 0.6, which is what a bar that is not reset would still
  // show.
  record().precision = 60;
  openPlayerPanel();
  tap("TopBar/BotonAtras");
  record().precision = 0;
  openPlayerPanel();
  EXPECT_FLOAT_EQ(jugador().preBar->fillAmount(), 0) << "not the fill of the last opening";
}

TEST_F(PlayerPanel, ADragTurnsTheFootballerAwayFromWhereItBegan) {
  openPlayerPanel();
  const float factor = jugador().factorRotacion;
  const float start = turn();
  touch(engine::TouchPhase::Began, 100);
  touch(engine::TouchPhase::Moved, 200);
  // One step of factorRotacion for one movement, however long: these 100 units turn him as far as
  // the 50 of the next move.
  EXPECT_NEAR(turn(), start - factor, 0.01f);
  touch(engine::TouchPhase::Moved, 150);
  // The finger goes back from 200 to 150 but is still beyond 100, where it began, so the turn goes
  // on in the same direction. The side of the start decides, not the direction of the last move.
  EXPECT_NEAR(turn(), start - 2 * factor, 0.01f) << "still right of where it began";
  frame();  // the finger rests
  // A held finger that does not move adds no turn.
  EXPECT_NEAR(turn(), start - 2 * factor, 0.01f);
  touch(engine::TouchPhase::Moved, 60);
  // 60 is left of 100, so one step is given back: two steps less one leaves start - factor.
  EXPECT_NEAR(turn(), start - factor, 0.01f) << "left of the start it turns back";
  touch(engine::TouchPhase::Ended, 60);
}

TEST_F(PlayerPanel, WithTheLockerOpenADragLeavesTheFootballerAlone) {
  openPlayerPanel();
  ASSERT_TRUE(jugador().panelEquip);
  // Switched on directly, without its button: its being active is all this test needs.
  jugador().panelEquip->gameObject().setActive(true);
  const float start = turn();
  touch(engine::TouchPhase::Began, 100);
  touch(engine::TouchPhase::Moved, 200);
  touch(engine::TouchPhase::Ended, 200);
  EXPECT_NEAR(turn(), start, 0.01f);
}

TEST_F(PlayerPanel, TheSlideInFallsIntoPlace) {
  tap("Boton1");
  // Read right after the tap, while the panel is still above its place.
  EXPECT_GT(jugador().transform().localPosition().y, 0);
  seconds(1);
  EXPECT_FLOAT_EQ(jugador().transform().localPosition().y, 0);
  EXPECT_FLOAT_EQ(jugador().transform().localPosition().x, 0);
}

TEST_F(PlayerPanel, BackTakesTheModelAwayAndEachOpeningDressesANewOne) {
  openPlayerPanel();
  tap("TopBar/BotonAtras");
  frame();
  EXPECT_EQ(body(), nullptr);
  EXPECT_FALSE(isOpen(jugador()));
  openPlayerPanel();
  ASSERT_NE(body(), nullptr);
  // A copy left over from the first opening would make this 2.
  EXPECT_EQ(jugador().posCuerpo->transform().childCount(), 1) << "one copy at a time";
}

TEST_F(PlayerPanel, TheLockersRefreshRestartsTheBarsWithTheNewStatistics) {
  record().potencia = 40;
  openPlayerPanel();
  record().potencia = 90;
  // Called with the panel still open, so the new value has to arrive without a fresh opening.
  jugador().UpdateDatos();
  seconds(1);
  EXPECT_EQ(jugador().numPot->text(), "90");
  // The old fill of 0.4 would fail here, so the bar must have grown again after the refresh.
  EXPECT_GE(jugador().potBar->fillAmount(), 0.9f - 1e-4f);
  EXPECT_EQ(jugador().posCuerpo->transform().childCount(), 1) << "the model stays as it is";
}

}  // namespace

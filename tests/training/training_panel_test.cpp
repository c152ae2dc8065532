// The training panel through the real hub: its gate of three trainings per matchday for one
// energy each and the no-energy pop-up, and its numbers and bars. The count goes back to 0 with
// the fixtures panel's second press (tested with the fixtures).
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/panel_entrenar.h"
#include "tests/menu/menu_test.h"

namespace {

// Taps through the hub's menu to the training panel, then reads what a press did from the record
// (energy), the manager (count and mode flags) and the panels on screen. The gate tests set the
// count and the energy after the panel is open and just before the press, so a press has to judge
// the live values. The statistics go the other way: they are written before the panel opens,
// because the numbers and bars are checked once its slide is over.
class TrainingPanel : public test::MenuTest {
 protected:
  // The last second lets the slide finish. One frame after the tap the panel is still left of its
  // place, and after a second its x is 0.
  void openTrainingMenu() {
    openStartedCareer();
    seconds(1);
    tap("Boton2");
    seconds(1);
  }
  PanelEntrenar& panel() { return *hub().menuEntrenar; }
  // The kind is part of the button's name, so 2 taps BotonEntreno2, the one that sets
  // entrPrecision.
  void pressTraining(int tipo) { tap("PanelEntrenar/Panel/BotonEntreno" + std::to_string(tipo)); }
};

TEST_F(TrainingPanel, APressSpendsOneEnergyCountsItSetsItsKindAndLoadsTheTraining) {
  openTrainingMenu();
  record().Stamina(4);
  // With 4 energy and nothing counted yet, this one press must leave 3 energy and a count of 1,
  // and raise only the precision flag.
  pressTraining(2);
  EXPECT_EQ(record().Stamina(), 3);
  EXPECT_EQ(manager().limiteEntreno, 1);
  EXPECT_FALSE(manager().entrPotencia);
  EXPECT_TRUE(manager().entrPrecision);
  EXPECT_FALSE(manager().entrResistencia);
  EXPECT_FALSE(active("PanelEntrenar"));
  EXPECT_FALSE(hub().botonPlay->activeSelf());
  EXPECT_TRUE(sent("Menu Entreno - Empieza a entrenar Precision"));
  EXPECT_TRUE(active("PantallaDeCargar/Cargar"));
  EXPECT_TRUE(runUntilScene("sceneEntrenamientos", 6));
}

// The first row holds the state before the press: trainings already counted and energy left. The
// flags say what the press must lead to, and each case expects exactly one of them.
struct GateCase {
  int count, energy;
  bool starts, noMore, noEnergy;
};

class TrainingGate : public TrainingPanel, public ::testing::WithParamInterface<GateCase> {};

TEST_P(TrainingGate, TheLimitIsTestedBeforeTheEnergy) {
  const GateCase c = GetParam();
  openTrainingMenu();
  manager().limiteEntreno = c.count;
  record().Stamina(c.energy);
  pressTraining(1);
  // The press is always of kind 1, so the power flag alone tells whether a training started.
  EXPECT_EQ(manager().entrPotencia, c.starts);
  // Count and energy move together or not at all: 2 and 1 become 3 and 0, while 3 and 15 stay as
  // they are.
  EXPECT_EQ(manager().limiteEntreno, c.count + (c.starts ? 1 : 0));
  EXPECT_EQ(record().Stamina(), c.energy - (c.starts ? 1 : 0));
  EXPECT_EQ(active("PanelEntrenar/PanelNoMas"), c.noMore);
  EXPECT_EQ(active("PanelNoEnergia"), c.noEnergy);
  EXPECT_EQ(active("PanelEntrenar"), !c.starts) << "the panel stays open when nothing starts";
}

INSTANTIATE_TEST_SUITE_P(Cases, TrainingGate,
                         ::testing::Values(GateCase{0, 1, true, false, false},    // the first of the matchday
                                           GateCase{2, 1, true, false, false},    // the third: energy to 0
                                           GateCase{3, 15, false, true, false},   // a fourth, energy or not
                                           GateCase{3, 0, false, true, false},    // the limit before the energy
                                           GateCase{0, 0, false, false, true}));  // no energy: nothing counted

TEST_F(TrainingPanel, TheNoMoreNoticeClosesAndAnUnknownKindIsIgnored) {
  openTrainingMenu();
  record().Stamina(5);
  manager().limiteEntreno = 3;
  pressTraining(3);
  ASSERT_TRUE(active("PanelEntrenar/PanelNoMas"));
  tap("PanelEntrenar/PanelNoMas/Caja/BotonCerrar");
  EXPECT_FALSE(active("PanelEntrenar/PanelNoMas"));
  // With the count back at 0 and 5 energy left, neither gate can be what stops kind 4. Only the
  // kind itself can.
  manager().limiteEntreno = 0;
  panel().Entreno(4);
  EXPECT_EQ(manager().limiteEntreno, 0);
  EXPECT_EQ(record().Stamina(), 5);
  EXPECT_TRUE(active("PanelEntrenar"));
}

TEST_F(TrainingPanel, NumbersAndBarsShowTheCappedStatisticsAndTheSlideKeepsItsHeight) {
  openStartedCareer();
  record().Potencia(130);
  record().Precision(45);
  record().Resistencia(0);
  // Read before the first slide, so the last check proves that sliding in changes x and leaves y
  // alone.
  const float height = panel().transform().localPosition().y;
  seconds(1);
  tap("Boton2");
  seconds(1);
  EXPECT_EQ(panel().potencia->text(), "100");
  EXPECT_EQ(panel().precision->text(), "45");
  EXPECT_EQ(panel().resistencia->text(), "0");
  EXPECT_FLOAT_EQ(panel().potenciaBar->fillAmount(), 1);
  EXPECT_FLOAT_EQ(panel().precisionBar->fillAmount(), 0.45f) << "the bar stops at its number";
  EXPECT_FLOAT_EQ(panel().resistenciaBar->fillAmount(), 0) << "a statistic of 0 leaves the bar as it was";
  EXPECT_FLOAT_EQ(panel().transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(panel().transform().localPosition().y, height);
}

TEST_F(TrainingPanel, OpeningAgainRestartsTheSlideAndTheBars) {
  openTrainingMenu();
  tap("TopBar/BotonAtras");
  seconds(1);
  tap("Boton2");
  // A single frame, to catch the panel on its way in. A longer wait would find it already at 0.
  frame();
  EXPECT_LT(panel().transform().localPosition().x, 0) << "sliding in again";
  EXPECT_LT(panel().potenciaBar->fillAmount(), 0.5f);
}

}  // namespace

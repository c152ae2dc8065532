// The training scene through the real hub and scene, headless and seeded, with scripted
// swipes and taps: each mode's tries, counters, countdown and timings, the stars and points,
// and the way back to the hub with the statistic raised and saved.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/anim/animator.h"
#include "engine/text/number_format.h"
#include "engine/ui/text.h"
#include "match/goal_keeper_level.h"
#include "tests/training/training_fixture.h"

namespace {

using engine::Vector3;

// Plays whole trainings as a person would, from the hub's button through swipes or taps to the
// results and back. Power and precision wait until the ball is armed, swipe, let the kick follow
// 0.4 s later and go on until five tries are counted. Stamina waits out a countdown of three
// seconds, then taps until the finish line or the time bound ends the run. Waits are chosen to end
// just before or just after an event, so changing a delay in the game means changing the sums here
// as well.
class TrainingScene : public test::TrainingTest {
 protected:
  // A shot from the ball's side at the goal's corners in turn.
  std::function<Vector3()> atTheCorners() {
    // The count is read when the swipe is made, not when the function is handed over, so each
    // counted kick moves the aim on: count 0 takes the first corner, 1 the second, and 3 the first
    // again.
    return [this] { return kCorners[static_cast<size_t>(manager().cuenta) % 3]; };
  }
  // A pass along the ball's line to the nearest target, ending by the target's feet.
  Vector3 passAim() {
    const Vector3 b = ball().transform().position();
    Vector3 nearest{};
    float best = 1e9f;
    for (const char* name : {"Companero0", "Companero1", "Companero2"}) {
      const Vector3 at = engine::GameObject::find(name)->transform().position();
      // Squared distances are enough to find the nearest and need no root. The comma keeps both
      // assignments under the one if.
      if ((at - b).sqrMagnitude() < best) best = (at - b).sqrMagnitude(), nearest = at;
    }
    // The step from ball to target is laid off from the camera instead of the ball, so the line of
    // sight runs the way the pass must go. With the ball at (0, 0, -30) and the target at (5, 0,
    // -20), the aim is the camera's position plus (5, 1.5, 10).
    return engine::Camera::main()->transform().position() + (nearest - b) + Vector3{0, 1.5f, 0};
  }
  // Taps the run button every eighth frame until the results show (or 1000 frames pass).
  void tapToTheLine() {
    // The bound lets a run that never finishes fail in the caller's check on the results instead
    // of looping forever.
    for (int i = 0; i < 1000 && !resultsShown(); ++i) {
      if (i % 8 == 0)
        tap("CanvasEntreno/BotonTapTap");
      else
        frame();
    }
  }
  void backToTheMenu() {
    tap("CanvasEntreno/PanelFin/Caja/BotonContinuar");
    ASSERT_TRUE(runUntilScene("MainMenu", 10));
    frames(3);
  }
  // Points on the goal line, z 0. The second is the only one with a negative x, which the test
  // with two swipes uses to tell the aims apart.
  static constexpr Vector3 kCorners[] = {{2.6f, 0.9f, 0}, {-2.4f, 1.6f, 0}, {0.8f, 0.4f, 0}};
};

TEST_F(TrainingScene, PowerIsFiveShotsAtTheKeeperRatedByGoalsAndItsPointsAreSavedOnTheWayBack) {
  enterTraining(kPower, [](GamePersistentData& r) { r.Potencia(40); });
  EXPECT_EQ(trainingText("PanelStart/Caja/Titulo"), "POWER TRAINING");
  // 30 plus the career's 40 power.
  EXPECT_EQ(ball().fuerza, 70);
  EXPECT_TRUE(engine::GameObject::find("Porteraso")) << "the keeper stays";
  EXPECT_FALSE(engine::GameObject::find("Companero0")) << "no pass targets";
  EXPECT_EQ(trainingText("Marcador/CuentaIntentos/Valor"), "0/5");
  start();
  EXPECT_FALSE(shown("PanelStart"));
  EXPECT_EQ(engine::GameObject::find("Porteraso")->getComponent<GoalKeeperLevel>()->level(), 0)
      << "a third-division club trains against a level-0 keeper";

  // A swipe makes the kick 0.4 s later.
  ASSERT_TRUE(runUntil([&] { return armed(); }, 2));
  swipeAt(kCorners[0]);
  // The swipe alone counts nothing. The try is counted with the kick, which the next wait of 0.42
  // s just passes.
  EXPECT_EQ(manager().cuenta, 0);
  seconds(0.42);
  EXPECT_EQ(manager().cuenta, 1);
  EXPECT_EQ(trainingText("Marcador/CuentaIntentos/Valor"), "1/5");
  EXPECT_FALSE(armed()) << "no second kick until the ball is placed again";
  // Counted from the swipe, the kick comes at 0.4 s and the new placement at about 3.4 s. This
  // wait ends near 3.32 s, still unarmed, and the next one near 3.47 s, armed again.
  seconds(2.9);
  EXPECT_FALSE(armed());
  seconds(0.15);
  EXPECT_TRUE(armed()) << "placed again 3 s after the kick";

  // One try is already used, so this plays the other four.
  ASSERT_TRUE(playTries(atTheCorners()));
  EXPECT_EQ(manager().cuenta, 5);
  const int goles = manager().goles;
  EXPECT_EQ(trainingText("Marcador/CuentaAciertos/Valor"), std::to_string(goles));
  // The goals come from the simulated shots, so the expected stars are worked out from the count
  // instead of being written down.
  const int stars = PanelFinEntrenamiento::EstrellasGoles(goles);
  EXPECT_EQ(results().puntosConseguidos, stars);
  EXPECT_EQ(trainingText("PanelFin/Caja/Conseguido"), "POWER +" + std::to_string(stars));
  EXPECT_EQ(trainingText("PanelFin/Caja/Mensaje"), "TRAINING COMPLETE!");
  EXPECT_EQ(record().potencia, 40 + stars);

  // Taken before leaving, so that the way back is shown to ask for exactly one advertisement.
  const int adsBefore = services.advertising().interstitialRequests();
  backToTheMenu();
  EXPECT_EQ(services.advertising().interstitialRequests(), adsBefore + 1);
  EXPECT_FALSE(game().entrPotencia) << "the hub ends the training mode";
  // The game is started again, so the next check reads what was stored and not the record still in
  // memory.
  restartGame();
  EXPECT_EQ(record().potencia, 40 + stars) << "saved by the menu's opening";
}

TEST_F(TrainingScene, TheFifthShotsResultsOpenThreeSecondsAfterItAndLateGoalsStillCount) {
  enterTraining(kPower);
  start();
  for (int shot = 0; shot < 5; ++shot) {
    // The limit has to exceed the 3 s between a kick and the next placement.
    ASSERT_TRUE(runUntil([&] { return armed(); }, 5));
    swipeAt(kCorners[0]);
    seconds(0.42);
  }
  EXPECT_EQ(manager().cuenta, 5);
  // The fifth kick was about 0.02 s ago, so this ends near 2.52 s after it, and the 0.6 s below
  // carries on past the 3 s at which the results open.
  seconds(2.5);
  EXPECT_FALSE(resultsShown());
  // A goal after the last kick but before the results. The rating must include it, so it has to be
  // taken when the panel opens and not at the kick.
  manager().Gol();
  seconds(0.6);
  EXPECT_TRUE(resultsShown());
  EXPECT_EQ(results().puntosConseguidos, PanelFinEntrenamiento::EstrellasGoles(manager().goles));
}

TEST_F(TrainingScene, PrecisionIsFivePassesFromFurtherBackWithTheKeeperAway) {
  enterTraining(kPrecision, [](GamePersistentData& r) { r.Precision(100); });
  EXPECT_EQ(trainingText("PanelStart/Caja/Titulo"), "PRECISION TRAINING");
  EXPECT_EQ(ball().rangoPrecision, 0);
  EXPECT_FALSE(engine::GameObject::find("Porteraso"));
  EXPECT_EQ(
      manager().cuentaAciertos->transform().find("Image")->gameObject().getComponent<engine::Image>()->sprite.texture,
      manager().spritePases.texture);
  start();
  // The aim function runs once for each swipe, so five calls for a finished training mean that
  // every swipe became a counted pass.
  int placements = 0;
  ASSERT_TRUE(playTries([&] {
    const float z = ball().transform().position().z;
    EXPECT_GE(z, -31);
    EXPECT_LE(z, -29);
    ++placements;
    return passAim();
  }));
  EXPECT_EQ(placements, 5);
  EXPECT_GE(manager().pases, 1) << "passes rolled out by the targets are met";
  EXPECT_EQ(trainingText("Marcador/CuentaAciertos/Valor"), std::to_string(manager().pases));
  // Passes are rated on the same scale as goals, and the stored value may go above 100.
  EXPECT_EQ(record().precision, 100 + PanelFinEntrenamiento::EstrellasGoles(manager().pases));
}

TEST_F(TrainingScene, StaminaCountsDownThenTapsRunTheFootballerToTheFinishOnce) {
  enterTraining(kStamina, [](GamePersistentData& r) { r.Resistencia(50); });
  // Stamina has no ball to wait for, so this mode is driven by time and taps and never by armed().
  EXPECT_FALSE(ball().gameObject().activeSelf());
  EXPECT_EQ(trainingText("Marcador/CuentaIntentos/Valor"), "00.00");
  EXPECT_FALSE(shown("Marcador/CuentaAciertos"));
  EXPECT_FALSE(shown("BotonTapTap"));
  start();
  EXPECT_EQ(trainingText("CuentaAtras"), "3");
  // The extra 0.05 s keeps this check and the following ones clear of the moment the number
  // changes: they fall at about 1.05, 2.05 and 3.05 s.
  seconds(1.05);
  EXPECT_EQ(trainingText("CuentaAtras"), "2");
  seconds(1);
  EXPECT_EQ(trainingText("CuentaAtras"), "1");
  EXPECT_FALSE(manager().start);
  seconds(1);
  EXPECT_EQ(trainingText("CuentaAtras"), "GO!");
  EXPECT_TRUE(shown("BotonTapTap"));
  EXPECT_TRUE(manager().start);
  seconds(0.6);
  EXPECT_FALSE(shown("CuentaAtras"));

  engine::Rigidbody& runner = *manager().player->getComponent<engine::Rigidbody>();
  tapToTheLine();
  ASSERT_TRUE(resultsShown());
  EXPECT_FALSE(manager().start) << "the stopwatch stops";
  EXPECT_EQ(runner.velocity(), Vector3{});
  EXPECT_FALSE(shown("BotonTapTap"));
  const float time = manager().tiempo;
  // A range, since the time depends on the rhythm of the taps. Tapping faster or slower than every
  // eighth frame can move it out.
  EXPECT_GT(time, 5);
  EXPECT_LT(time, 9);
  const int stars = PanelFinEntrenamiento::EstrellasTiempo(time);
  EXPECT_EQ(trainingText("PanelFin/Caja/Conseguido"),
            engine::formatNumber(time, "##.##") + "s\nSTAMINA +" + std::to_string(stars));
  EXPECT_EQ(record().resistencia, 50 + stars);

  // The runner crosses the line again: nothing more is counted.
  manager().Meta(*manager().player);
  // Neither a second crossing nor a second opening of the results may add the stars again.
  results().Show();
  EXPECT_EQ(record().resistencia, 50 + stars);
}

// The match shuts its goal reference's layer off against every layer, and the runner runs on
// that layer: after a match in the same run the finish line must still see him.
TEST_F(TrainingScene, AfterAMatchInTheSameRunTheStaminaRunStillFinishes) {
  giveConsent();
  saveStartedCareer();
  // The match is loaded in the same world with no restart in between, so whatever it did to the
  // layers is still in force when the training begins. The ten frames after it let the match get
  // going.
  world.loadNow(kMatchScene);
  frames(10);
  enterTraining(kStamina);
  start();
  seconds(3.05);
  tapToTheLine();
  ASSERT_TRUE(resultsShown());
  EXPECT_FALSE(manager().start);
  // Results alone would not prove that the line saw him, because the time bound opens them too, at
  // 30 s. A time below 9 does.
  EXPECT_LT(manager().tiempo, 9);
}

TEST_F(TrainingScene, ARunThatNeverReachesTheLineEndsAsAFailedTryAtItsBound) {
  enterTraining(kStamina, [](GamePersistentData& r) { r.Resistencia(50); });
  start();
  seconds(3.05);
  // Three taps give too little speed to reach the line, since the runner loses some at each
  // physics step.
  for (int i = 0; i < 3; ++i) tap("CanvasEntreno/BotonTapTap");
  // The stopwatch has been running since the countdown ended, so this stops short of its 30 s and
  // the 1.1 s below goes past them.
  seconds(EntrenosManager::kTiempoMaximo - 1);
  EXPECT_FALSE(resultsShown()) << "a slow run is still under way";
  EXPECT_TRUE(manager().start);
  seconds(1.1);
  ASSERT_TRUE(resultsShown());
  EXPECT_FALSE(manager().start) << "the stopwatch stops";
  EXPECT_FALSE(shown("BotonTapTap"));
  // The time is held at the bound itself, not at the frame that passed it. Thirty seconds rate no
  // star, so resistance stays at 50.
  EXPECT_FLOAT_EQ(manager().tiempo, EntrenosManager::kTiempoMaximo);
  EXPECT_EQ(trainingText("Marcador/CuentaIntentos/Valor"), "30.00");
  EXPECT_EQ(trainingText("PanelFin/Caja/Conseguido"), "30s\nSTAMINA +0");
  EXPECT_EQ(record().resistencia, 50);
  backToTheMenu();
}

TEST_F(TrainingScene, TheFinishLineActsOnlyInTheStaminaRunAfterItsStart) {
  enterTraining(kStamina);
  manager().Meta(*manager().player);
  EXPECT_FALSE(resultsShown()) << "before the countdown ends";
  restartGame();
  enterTraining(kPower);
  // Start is forced on, so the kind of training is the only thing left that can make the line
  // ignore him.
  manager().start = true;
  manager().Meta(*manager().player);
  EXPECT_FALSE(resultsShown()) << "in another training";
}

TEST_F(TrainingScene, TapsAddSpeedUpToSixAndTheRunnerSlowsEachPhysicsStep) {
  enterTraining(kStamina);
  start();
  seconds(3.05);
  engine::Rigidbody& runner = *manager().player->getComponent<engine::Rigidbody>();
  // A tap adds 1, but only where the sum stays within 6. From 5.5 it would be 6.5, so nothing
  // changes, while 5 becomes exactly 6.
  runner.setVelocity({0, 0, 5.5f});
  manager().TapRun();
  EXPECT_FLOAT_EQ(runner.velocity().z, 5.5f);
  runner.setVelocity({0, 0, 5});
  manager().TapRun();
  EXPECT_FLOAT_EQ(runner.velocity().z, 6);
  // One frame takes 0.05 off the speed, 3 to 2.95, and the running animation follows at a third of
  // the speed.
  runner.setVelocity({0, 0, 3});
  frame();
  EXPECT_NEAR(runner.velocity().z, 2.95f, 1e-4f);
  EXPECT_NEAR(
      manager().player->transform().find("posicionCuerpo")->gameObject().getComponent<engine::Animator>()->speed(),
      2.95f / 3, 1e-4f);
  // A speed below zero is set to rest, so slowing down can never turn into running backwards.
  runner.setVelocity({0, 0, -0.5f});
  frame();
  EXPECT_EQ(runner.velocity(), Vector3{});
  const float before = manager().tiempo;
  seconds(1);
  EXPECT_NEAR(manager().tiempo, before + 1, 1e-3f) << "a runner at rest keeps the stopwatch running";
}

TEST_F(TrainingScene, QuittingInTheMiddleOfATrainingIsReported) {
  enterTraining(kStamina);
  // Quitting is reported even from the start panel, before the countdown has begun.
  world.quit();
  EXPECT_TRUE(sent("Salir del juego - En medio de un Entreno"));
}

TEST_F(TrainingScene, TwoSwipesInsideTheKicksWaitMakeOneKickWithTheSecond) {
  enterTraining(kPower);
  start();
  ASSERT_TRUE(runUntil([&] { return armed(); }, 2));
  // Four moves instead of the usual ten, so that both swipes fit into the 0.4 s before the kick.
  swipeAt(kCorners[0], 4);
  swipeAt(kCorners[1], 4);
  seconds(0.5);
  EXPECT_EQ(manager().cuenta, 1);
  // The first corner has x 2.6 and the second -2.4, so the sign alone shows which swipe the kick
  // used.
  EXPECT_LT(ball().currentShoot.TargetPosition.x, 0) << "the second swipe's aim";
}

}  // namespace

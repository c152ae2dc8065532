// The developers' trial scenes and their components: reachable only with the developer
// setting; the test ball's placement, shot and return; the shine on the key C; the name text.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/services/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/pruebas.h"
#include "match/pruebas_pelota.h"
#include "scenes/trials/trial_scenes.h"
#include "tests/support/game_test.h"

namespace {

// Each test gets its trial scene through open(), which prepares the settings and the save before
// loading, then drives it by simulated frames, so timings are in game time.
class TrialScenes : public test::GameTest {
 protected:
  void open(const char* scene, bool developer = true) {
    // Set before the load because a trial scene opened without it goes back to the menu. With
    // false, the setting is left untouched rather than written as "0".
    if (developer) services.settings().set(engine::setting::kDeveloper, "1");
    giveConsent();
    saveStartedCareer();
    world.scenes().load(scene);
    frames(3);
  }
  void press(engine::Key key) {
    world.input().keyEvent(key, true);
    frame();
    // The release is queued after the frame, so the key counts as held for one frame, and a second
    // press needs further frames in between.
    world.input().keyEvent(key, false);
  }
};

TEST_F(TrialScenes, WithoutTheDeveloperSettingEachLeadsBackToTheMenu) {
  for (const char* scene : {scenes::kTrialBall, scenes::kTrialShine, scenes::kTrialName}) {
    open(scene, false);
    EXPECT_TRUE(runUntilScene("MainMenu", 1)) << scene;
  }
}

TEST_F(TrialScenes, TheTestBallTakesAShotAndIsBackOnItsSpotThreeSecondsLater) {
  open(scenes::kTrialBall);
  ASSERT_EQ(scene(), scenes::kTrialBall);
  PruebasPelota& ball = *engine::GameObject::find("BallGuapa")->getComponent<PruebasPelota>();
  auto& body = *ball.gameObject().getComponent<engine::Rigidbody>();
  const engine::Vector3 spot{20, 0.11f, -1};
  EXPECT_LT((ball.transform().position() - spot).magnitude(), 0.01f) << "placed in the first frame";
  EXPECT_TRUE(ball.KickEnabled());
  ShootInfo shot;
  shot.Force = engine::Vector3{-0.9f, 0.2f, 0.4f}.normalized();
  shot.PerpendicularForce = {1, 0, 0};
  shot.Curve = 10;
  ball.Chutar(shot);
  EXPECT_FALSE(ball.KickEnabled());
  seconds(0.5);
  const engine::Vector3 flying = ball.transform().position();
  EXPECT_GT((flying - spot).magnitude(), 1);
  // This second shot comes 0.5 s into the flight. Had it restarted the three-second wait, the ball
  // would return at 3.5 s and the checks at 3.1 s would fail.
  ball.Chutar(shot);
  EXPECT_NE(body.velocity(), engine::Vector3{}) << "a swipe in flight is ignored";
  // The two waits bracket the return: 0.5 + 2.3 = 2.8 s is still away from the spot, and 0.3 s
  // more gives 3.1 s, just past three seconds.
  seconds(2.3);
  EXPECT_NE(ball.transform().position(), spot);
  seconds(0.3);
  EXPECT_LT((ball.transform().position() - spot).magnitude(), 0.01f);
  EXPECT_LT(body.velocity().magnitude(), 0.01f) << "still";
  EXPECT_TRUE(ball.KickEnabled());
}

TEST_F(TrialScenes, TheShineRunsOnTheKeyCAndTwoPressesRunTwo) {
  open(scenes::kTrialShine);
  Pruebas& test = *engine::GameObject::find("Canvas")->getComponent<Pruebas>();
  // Kept before the press, since the shine moves the image itself.
  const float start = test.brilloImg->transform().localPosition().x;
  press(engine::Key::C);
  frames(10);
  EXPECT_NE(test.brilloImg->transform().localPosition().x, start);
  EXPECT_GT(test.brilloImg->color.a, 0);
  seconds(1);
  EXPECT_NEAR(test.brilloImg->color.a, 0, 0.05f) << "faded out at the end";
  press(engine::Key::C);
  // A head start for the first shine: at the final check it is six frames ahead of the second, so
  // the two give clearly different positions on the curve.
  frames(5);
  press(engine::Key::C);
  frames(2);
  // The older shine writes after the newer one each frame: the image follows it, ahead.
  EXPECT_GT(test.brilloImg->transform().localPosition().x, test.animmovX.evaluate(2 * kFrame * test.velanim) + 1);
}

TEST_F(TrialScenes, TheKeyCDoesNothingWithoutTheDeveloperSetting) {
  open(scenes::kTrialShine);
  Pruebas& test = *engine::GameObject::find("Canvas")->getComponent<Pruebas>();
  // Switched off only after loading, as the scene would otherwise leave for the menu. This shows
  // that the setting is also consulted when the key is pressed.
  services.settings().set(engine::setting::kDeveloper, "0");
  const engine::Vector3 start = test.brilloImg->transform().localPosition();
  press(engine::Key::C);
  frames(10);
  EXPECT_EQ(test.brilloImg->transform().localPosition(), start);
  EXPECT_EQ(test.brilloImg->color.a, 0);
}

TEST_F(TrialScenes, TheNameTestShowsTheCareersName) {
  open(scenes::kTrialName);
  // The expected name is read from the career saved by open(), so the test does not depend on a
  // particular name.
  EXPECT_EQ(textOf("Canvas/Prueba"),
            "Esto es una prueba para ver si aparece el nombre " + manager().GamePersistentData().Nombre());
}

}  // namespace

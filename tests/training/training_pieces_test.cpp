// The training's pieces inside the real scene: the stars and points of the results, the
// ball's strength from the career, its placements and the kicker's place, the camera's turn,
// the pass targets' chase and the goal detector.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/contact.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/text.h"
#include "match/companeros_entreno.h"
#include "match/entreno_detection.h"
#include "match/spectacular_cam_entreno.h"
#include "tests/training/training_fixture.h"

namespace {

using engine::Vector3;

// Checks the parts of a training one at a time, mostly inside the loaded training scene. A test
// enters a mode with a chosen career, writes counters, positions or flags straight into the
// manager and the ball, calls the piece under test and reads the result at once, without playing
// the tries. Career values must go in through enterTraining's callback, which runs before the
// scene loads, because the ball has its force and spread when the scene is ready. The star ratings
// need no scene and are called as plain functions.
class TrainingPieces : public test::TrainingTest {};

TEST(TrainingStars, GoalsPassesAndTimesGiveZeroToThreeStars) {
  struct Count {
    int n, stars;
  };
  // The steps lie at 1, 3 and 5: two goals still give one star, four give two, and anything from
  // five up gives three. A count below zero gives none.
  for (Count c : {Count{-1, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {7, 3}})
    EXPECT_EQ(PanelFinEntrenamiento::EstrellasGoles(c.n), c.stars) << c.n;
  struct Time {
    float t;
    int stars;
  };
  // Less time is better and each bound belongs to the better rating: 10 gives one star, 8.5 two
  // and 7 three, while 8.51 is still one and 10.01 none. The three bounds are exact as floats, so
  // these cases test the bound itself.
  for (Time c : {Time{10.01f, 0}, {10, 1}, {9, 1}, {8.51f, 1}, {8.5f, 2}, {7.01f, 2}, {7, 3}, {4, 3}})
    EXPECT_EQ(PanelFinEntrenamiento::EstrellasTiempo(c.t), c.stars) << c.t;
}

// Each case fills in goals, passes and time together, though only the one that belongs to the kind
// may count. In the first case 5 passes and 20 seconds must not change the one star for 2 goals.
struct ResultCase {
  int tipo;
  int goles, pases;
  float tiempo;
  bool bonus;
  const char* text;
  int points;
};

class TrainingResults : public TrainingPieces, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(TrainingResults, ThePointsAreTheStarsPlusTheBonusAddedUncappedToTheStatistic) {
  const ResultCase c = GetParam();
  enterTraining(c.tipo, [&](GamePersistentData& r) {
    // Starting at 99 makes the larger rewards pass 100. Three points store 102 while the getter
    // answers 100, so the stored field and the getter are checked apart.
    r.potencia = r.precision = r.resistencia = 99;
    r.PlusEntrenos(c.bonus);
  });
  manager().goles = c.goles;
  manager().pases = c.pases;
  manager().tiempo = c.tiempo;
  results().Show();
  EXPECT_EQ(results().puntosConseguidos, c.points);
  EXPECT_EQ(trainingText("PanelFin/Caja/Conseguido"), c.text);
  // The field is read here instead of the getter, whose cap would hide how many points were added.
  const int stored = c.tipo == kPower       ? record().potencia
                     : c.tipo == kPrecision ? record().precision
                                            : record().resistencia;
  EXPECT_EQ(stored, 99 + c.points);
  EXPECT_EQ(c.tipo == kPower       ? record().Potencia()
            : c.tipo == kPrecision ? record().Precision()
                                   : record().Resistencia(),
            std::min(100, 99 + c.points))
      << "the getter caps at 100";
  // Each rating reads its own counter only; opening again adds nothing.
  results().Show();
  EXPECT_EQ(results().puntosConseguidos, c.points);
}

// The bonus is worth one point even without a star, so no passes with the bonus give PRECISION +1.
// Stamina puts its time on a line above, without trailing zeros: 9 shows as 9s and 7.5 as 7.5s.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrainingResults,
    ::testing::Values(ResultCase{1, 2, 5, 20, false, "POWER +1", 1}, ResultCase{1, 2, 0, 0, true, "POWER +2", 2},
                      ResultCase{1, 5, 0, 0, false, "POWER +3", 3}, ResultCase{2, 5, 0, 0, false, "PRECISION +0", 0},
                      ResultCase{2, 0, 0, 0, true, "PRECISION +1", 1}, ResultCase{2, 0, 4, 0, false, "PRECISION +2", 2},
                      ResultCase{2, 0, 7, 0, false, "PRECISION +3", 3},
                      ResultCase{3, 5, 5, 7.5f, false, "7.5s\nSTAMINA +2", 2},
                      ResultCase{3, 0, 0, 9, false, "9s\nSTAMINA +1", 1},
                      ResultCase{3, 0, 0, 10.01f, true, "10.01s\nSTAMINA +1", 1}));

TEST_F(TrainingPieces, TheStarsPopInFirstThirdSecondAndLightFromTheLeft) {
  enterTraining(kPower);
  // Three goals are two stars. The array is not in lighting order: index 0 lights first, then 2,
  // then 1, so index 1 is the dark one here.
  manager().goles = 3;
  results().Show();
  EXPECT_EQ(results().stars[0]->sprite.texture, results().bien.texture);
  EXPECT_EQ(results().stars[2]->sprite.texture, results().bien.texture);
  EXPECT_EQ(results().stars[1]->sprite.texture, results().mal.texture);
  frame();
  EXPECT_GT(results().stars[0]->transform().localScale().x, 0);
  EXPECT_EQ(results().stars[2]->transform().localScale().x, 0);
  // The stars start one after another. By now the one at index 2 has begun to grow, and the one at
  // index 1 still has no size.
  seconds(0.32);
  EXPECT_GT(results().stars[2]->transform().localScale().x, 0);
  EXPECT_EQ(results().stars[1]->transform().localScale().x, 0);
  seconds(1);
  for (auto& star : results().stars) EXPECT_GE(star->transform().localScale().x, 1);
}

// The force is 30 plus the power, capped at 100: 50 gives 80, and both 100 and 140 give 130. The
// spread shrinks as precision grows, from 10 at precision 0 to 1 at 91, and is already 0 at 92.
struct Strength {
  int potencia, precision;
  float fuerza, rangoPrecision;
};

class BallStrength : public TrainingPieces, public ::testing::WithParamInterface<Strength> {};

TEST_P(BallStrength, PowerAndPrecisionSetTheBallsForceAndSpread) {
  const Strength c = GetParam();
  enterTraining(kPower, [&](GamePersistentData& r) {
    r.potencia = c.potencia;
    r.precision = c.precision;
  });
  EXPECT_EQ(ball().fuerza, c.fuerza);
  EXPECT_EQ(ball().rangoPrecision, c.rangoPrecision);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallStrength,
                         ::testing::Values(Strength{0, 100, 30, 0}, Strength{100, 91, 130, 1},
                                           Strength{140, 0, 130, 10}, Strength{50, 92, 80, 0}));

TEST_F(TrainingPieces, PlacementsFallInTheirZonesAndPutTheKickerBehindTheBall) {
  enterTraining(kPower);
  // The place is drawn anew on each call, so many draws are needed to reach the edges of the zone.
  for (int i = 0; i < 200; ++i) {
    ball().ColocarBalonEnCampo(PelotaEntreno::kPotencia);
    const Vector3 p = ball().transform().position();
    EXPECT_GE(p.x, -20);
    EXPECT_LE(p.x, 22);
    EXPECT_EQ(p.z, std::round(p.z));
    EXPECT_GE(p.z, -20);
    EXPECT_LE(p.z, -14) << "never -13";
    ball().ColocarBalonEnCampo(PelotaEntreno::kPrecision);
    const float z = ball().transform().position().z;
    EXPECT_GE(z, -31);
    EXPECT_LE(z, -29);
  }
  EXPECT_FALSE(manager().goal);
  // The kicker stands 0.6666 behind the ball on the line from the goal's centre at the origin.
  // Straight in front, that whole distance goes into z, from -20 to -20.6666.
  ball().transform().setPosition({0, 0.13f, -20});
  ball().ColocarCamara();
  const Vector3 kicker = manager().player->transform().position();
  EXPECT_NEAR(kicker.x, 0, 1e-4f);
  EXPECT_NEAR(kicker.z, -20.6666f, 1e-4f);
  // On the diagonal the same 0.6666 splits evenly between x and z: 0.6666 times 0.7071 is about
  // 0.4713, added to -20 on both axes.
  ball().transform().setPosition({-20, 0.13f, -20});
  ball().ColocarCamara();
  const Vector3 wide = manager().player->transform().position();
  EXPECT_NEAR(wide.x, -20.4713f, 1e-3f);
  EXPECT_NEAR(wide.z, -20.4713f, 1e-3f);
}

TEST_F(TrainingPieces, TheCameraTurnsTowardTheBallOnlyFacingNearYawZero) {
  enterTraining(kPower);
  SpectacularCamEntreno& camera = *manager().cam->getComponent<SpectacularCamEntreno>();
  // Yaw 10 is 170 degrees away from 180, and 170 / 90 - 1 is 0.889, which times 0.05 gives about
  // 0.0444. At yaw 100 the same sum, 80 / 90 - 1, falls below zero and the ratio must be 0. Yaw
  // 350 lies as near to zero from the other side and turns the camera too.
  EXPECT_NEAR(camera.LookingRatio(10, 0.5f), (170.0f / 90 - 1) * 0.05f, 1e-5f);
  EXPECT_EQ(camera.LookingRatio(180, 0.5f), 0);
  EXPECT_EQ(camera.LookingRatio(100, 0.5f), 0);
  EXPECT_GT(camera.LookingRatio(350, 0.5f), 0);
}

TEST_F(TrainingPieces, APassTargetOnTheBallItselfGoesNowhere) {
  enterTraining(kPrecision);
  start();
  CompanerosEntreno& mate = *engine::GameObject::find("Companero0")->getComponent<CompanerosEntreno>();
  // Target and ball share one point, so the way between them has no length and no direction.
  // Normalising it by dividing by that length would give NaN, which then spreads into the
  // position.
  mate.transform().setPosition(ball().transform().position());
  // Both flags are set by hand, so the chase is asked for without a kick.
  mate.perseguir = true;
  ball().funcionaporfavor = true;
  frames(2);
  const Vector3 at = mate.transform().position();
  EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.z));
  EXPECT_EQ(at, ball().transform().position());
}

TEST_F(TrainingPieces, TheGoalDetectorCountsOneGoalATryFromTheFrontOnly) {
  enterTraining(kPower);
  start();
  engine::GameObject& ghost = *engine::GameObject::find("PelotaFantasma");
  EntrenoDetection& detector = *engine::GameObject::find("LineaGol")->getComponent<EntrenoDetection>();
  // The contact is built by hand to choose its normal, which is how the detector tells the sides
  // apart: z of -1 is a ball from behind, +1 one from the front.
  engine::Contact contact;
  contact.gameObject = &ghost;
  contact.collider = ghost.getComponent<engine::SphereCollider>();
  contact.points.push_back({});
  contact.points.back().normal = {0, 0, -1};
  detector.onContactEnter(contact);
  EXPECT_EQ(manager().goles, 0) << "from behind";
  contact.points.back().normal = {0, 0, 1};
  detector.onContactEnter(contact);
  detector.onContactEnter(contact);
  EXPECT_EQ(manager().goles, 1) << "a rebound counts no second goal";
  EXPECT_EQ(trainingText("Marcador/CuentaAciertos/Valor"), "1");
  // Placing the ball starts a new try. The same contact that was ignored a moment ago now brings
  // the count from 1 to 2.
  ball().ColocarBalonEnCampo(PelotaEntreno::kPotencia);
  detector.onContactEnter(contact);
  EXPECT_EQ(manager().goles, 2) << "the next try may score again";
}

}  // namespace

// Contacts and triggers: who hears them, the normal convention, layers, and bodies moved by code.
#include <cmath>

#include "physics_fixture.h"

namespace test {
namespace {

using engine::Vector3;

TEST_F(PhysicsTest, NormalPointsFromTheOtherBodyIntoTheReceiver) {
  auto& line = box("line", {0, 1, 0.5f}, {10, 2, 1});  // front face at z 0
  auto& lineLog = listen(line.gameObject());
  auto& shot = ball("ball", {0, 1, -1}, false);
  auto& ballLog = listen(shot.gameObject());
  shot.setVelocity({0, 0, 5});
  // At 5 m/s the ball covers 0.1 m per step, so twenty steps are ample for the metre to the face.
  steps(20);
  ASSERT_EQ(count("line:enter:ball"), 1);
  const engine::Contact& seenByLine = lineLog.contacts.front();
  ASSERT_FALSE(seenByLine.points.empty());
  // Exact to Bullet's vector equality, as the goal test compares it.
  EXPECT_LT((seenByLine.points.front().normal - Vector3::forward()).magnitude(), 1e-5f);
  // collider and rigidbody name the other side, thisCollider the receiver's own.
  EXPECT_EQ(seenByLine.collider, shot.gameObject().getComponent<engine::Collider>());
  EXPECT_EQ(seenByLine.rigidbody, &shot);
  EXPECT_EQ(seenByLine.thisCollider, &line);
  EXPECT_EQ(seenByLine.tag(), "Untagged");
  EXPECT_NEAR(seenByLine.points.front().point.z, 0, 0.02f);
  ASSERT_EQ(ballLog.contacts.size(), 1u);
  // Both sides hear of the same touch, each with the normal turned towards itself: forward for the
  // line becomes back for the ball.
  EXPECT_LT((ballLog.contacts.front().points.front().normal - Vector3::back()).magnitude(), 1e-5f);
  // Relative velocity is the other body's minus the receiver's, 0 - 5 for the ball, and is taken
  // from before the impact, as the ball no longer moves at 5 afterwards.
  EXPECT_NEAR(ballLog.contacts.front().relativeVelocity.z, -5, 1e-3f);
}

TEST_F(PhysicsTest, GhostBallMovedByPositionMeetsTheGoalLineFromTheFrontOnly) {
  auto& line = box("line", {0, 1, 0.5f}, {10, 2, 1});
  auto& lineLog = listen(line.gameObject());
  auto& ghost = ball("ghost", {0, 1, -1}, false);
  ghost.setKinematic(true);
  // The ghost goes from z -1 to 0.4 in steps of 0.1, on past the face and into the box. That must
  // remain one contact, whose first normal is the one recorded on entering.
  for (int i = 0; i < 15; ++i) {
    ghost.transform().setPosition({0, 1, -1 + 0.1f * i});
    steps(1);
  }
  ASSERT_EQ(count("line:enter:ghost"), 1);
  EXPECT_LT((lineLog.contacts.front().points.front().normal - Vector3::forward()).magnitude(), 1e-5f);
  // From the side the normal is another one.
  ghost.transform().setPosition({8, 1, 0.5f});
  // This step at x 8 ends the first contact. Without it the ghost would go from one touch straight
  // to the next and no second enter would be heard.
  steps(1);
  // The box ends at x 5, so a ball of radius 0.11 at 5.05 overlaps its side by 0.06. The normal
  // then lies along x, about 1.41 away from forward.
  ghost.transform().setPosition({5.05f, 1, 0.5f});
  steps(1);
  ASSERT_EQ(lineLog.contacts.size(), 2u);
  EXPECT_GT((lineLog.contacts.back().points.front().normal - Vector3::forward()).magnitude(), 0.5f);
}

TEST_F(PhysicsTest, ContactEntersOnceStaysWhileTouchingAndExitsOnLeaving) {
  auto& ground = box("ground", {0, -0.5f, 0}, {20, 1, 20});
  listen(ground.gameObject());
  auto& dropped = ball("ball", {0, 0.3f, 0});
  listen(dropped.gameObject());
  // The ground's top is at y 0 and the ball's radius is 0.11, so it falls 0.19 m in about ten
  // steps. The remaining twenty give the stay calls, and the centre comes to rest at 0.11.
  steps(30);
  EXPECT_EQ(count("ground:enter:ball"), 1);
  EXPECT_EQ(count("ball:enter:ground"), 1);
  EXPECT_GT(count("ground:stay:ball"), 5);
  EXPECT_NEAR(dropped.transform().position().y, 0.11f, 0.01f);
  // Moving the ball by its transform breaks the contact just as leaving by its own motion would:
  // one exit on each side.
  dropped.transform().setPosition({0, 3, 0});
  steps(2);
  EXPECT_EQ(count("ground:exit:ball"), 1);
  EXPECT_EQ(count("ball:exit:ground"), 1);
}

TEST_F(PhysicsTest, KinematicBodyMovedByTransformEntersAndLeavesATrigger) {
  auto& zone = box("zone", {0, 0, 0}, {2, 2, 2});
  zone.setTrigger(true);
  listen(zone.gameObject());
  auto& walker = ball("walker", {-3, 0, 0}, false);
  walker.setKinematic(true);
  listen(walker.gameObject());
  // The walker goes from x -3 to 3 through a zone from -1 to 1. With its radius it overlaps for
  // about 2.2 m, some 22 steps, so more than ten stays fit between the one enter and the one exit.
  for (int i = 0; i <= 60; ++i) {
    walker.transform().setPosition({-3 + 0.1f * i, 0, 0});
    steps(1);
  }
  EXPECT_EQ(count("zone:tenter:walker"), 1);
  EXPECT_EQ(count("walker:tenter:zone"), 1);
  EXPECT_GT(count("zone:tstay:walker"), 10);
  EXPECT_EQ(count("zone:texit:walker"), 1);
  EXPECT_EQ(count("walker:texit:zone"), 1);
  EXPECT_EQ(count("zone:enter:walker"), 0);  // a trigger never makes contacts
}

TEST_F(PhysicsTest, TriggerWithoutABodyWalkedByTransformMeetsTheBall) {
  auto& resting = ball("ball", {0, 0, 0}, false);
  auto& player = object("player", {0, 0, -5});
  auto& reach = player.addComponent<engine::SphereCollider>();
  reach.setRadius(1);
  reach.setTrigger(true);
  listen(player);
  // The last position is z -0.5. The radii add up to 1.11, so the overlap begins at z -1, on the
  // ninth step; the player has no rigidbody, and its transform alone must carry the trigger there.
  for (int i = 0; i < 10; ++i) {
    player.transform().setPosition({0, 0, -5 + 0.5f * i});
    steps(1);
  }
  EXPECT_EQ(count("player:tenter:ball"), 1);
  EXPECT_NEAR(resting.transform().position().z, 0, 1e-6f);  // a trigger pushes nothing
}

TEST_F(PhysicsTest, ChildCollidersReportToTheirOwnObjectAndToTheBodysObject) {
  box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& root = object("keeper", {0, 0.6f, 0});
  auto& body = root.addComponent<engine::Rigidbody>();
  body.setUseGravity(true);
  listen(root);
  // feet and hand have colliders but no body of their own, so both become parts of the keeper's
  // body.
  auto& feet = object("feet", {0, 0.6f, 0}, &root.transform());
  auto& feetShape = feet.addComponent<engine::CapsuleCollider>();
  feetShape.setRadius(0.2f);
  feetShape.setHeight(1);
  listen(feet);
  auto& hand = object("hand", {1, 1.6f, 0}, &root.transform());
  auto& handZone = hand.addComponent<engine::SphereCollider>();
  handZone.setTrigger(true);
  handZone.setRadius(0.3f);
  listen(hand);
  auto& incoming = ball("ball", {3, 1.6f, 0}, false);
  EXPECT_EQ(handZone.attachedRigidbody(), &body);  // known before the first step too
  steps(25);
  EXPECT_EQ(count("feet:enter:ground"), 1);
  EXPECT_EQ(count("keeper:enter:ground"), 1);
  EXPECT_EQ(feetShape.attachedRigidbody(), &body);
  // The ball covers 0.2 m per step, 4 m in all. That takes it through the hand's zone and on above
  // the capsule.
  incoming.setVelocity({-10, 0, 0});
  steps(20);
  EXPECT_EQ(count("hand:tenter:ball"), 1);
  EXPECT_EQ(count("keeper:tenter:ball"), 1);
  // A report goes to the collider's own object and to the one that holds the body, not to other
  // children of that body.
  EXPECT_EQ(count("feet:tenter:ball"), 0);
}

TEST_F(PhysicsTest, LayerMatrixLetsTheGhostBallMeetOnlyWhatItShould) {
  constexpr int kGhost = 8, kGoal = 9;
  physics().ignoreLayerCollision(kGhost, 0);
  box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& line = box("line", {0, -2, 0}, {20, 1, 20});
  line.gameObject().setLayer(kGoal);
  listen(line.gameObject());
  auto& ghost = ball("ghost", {0, 0.5f, 0});
  ghost.gameObject().setLayer(kGhost);
  // In 0.8 s the ball falls past the ground to the line, whose top is at y -1.5, and rests with
  // its centre near -1.39.
  steps(40);
  EXPECT_LT(ghost.transform().position().y, -1);  // fell through the ground
  EXPECT_EQ(count("line:enter:ghost"), 1);
  // The ball is touching the line at this moment, so the change has to release a pair already in
  // contact, not just prevent new ones.
  physics().ignoreLayerCollision(kGhost, kGoal);
  // Asked with the layers swapped: one call sets both directions.
  EXPECT_FALSE(physics().layersCollide(kGoal, kGhost));
  steps(100);
  EXPECT_LT(ghost.transform().position().y, -3);  // and then through the line
}

// A scene that shuts a layer off and changes gravity leaves neither to the next scene: there
// a walker on that layer meets a trigger and a dropped ball falls as usual.
TEST_F(PhysicsTest, WhatASceneSetsInThePhysicsWorldEndsWithTheScene) {
  constexpr int kShut = 14;
  world.scenes().add("match", [this](engine::Scene&) {
    // Includes kShut itself, so two objects on that layer would not meet either.
    for (int layer = 0; layer < engine::kLayerCount; ++layer) physics().ignoreLayerCollision(kShut, layer);
    physics().setGravity({0, -4, 0});
  });
  world.scenes().add("training", [this](engine::Scene&) {
    auto& line = box("line", {0, 0, 5}, {4, 2, 0.2f});
    line.setTrigger(true);
    listen(line.gameObject());
    auto& runner = ball("runner", {0, 0, 0}, false);
    runner.gameObject().setLayer(kShut);
    runner.setVelocity({0, 0, 6});
    ball("dropped", {10, 0, 0});
  });
  // Scenes are loaded by index in the order they were added: 0 is "match", 1 is "training".
  world.loadNow(0);
  EXPECT_FALSE(physics().layersCollide(kShut, 0)) << "the scene's own settings hold while it runs";
  EXPECT_FLOAT_EQ(physics().gravity().y, -4);
  world.loadNow(1);
  // Checked before any step, so loading the scene itself must have restored the matrix and the
  // gravity.
  for (int layer = 0; layer < engine::kLayerCount; ++layer) EXPECT_TRUE(physics().layersCollide(kShut, layer));
  EXPECT_EQ(physics().gravity(), engine::PhysicsWorld::kDefaultGravity);
  // In this second the runner covers 6 m and passes the line at z 5. The dropped ball falls about
  // 4.9 m; under the gravity of the first scene it would fall only 2 m, far outside the tolerance.
  steps(50);
  EXPECT_EQ(count("line:tenter:runner"), 1);
  // One second of free fall from rest.
  EXPECT_NEAR(engine::GameObject::find("dropped")->transform().position().y, -9.81f / 2, 0.3f);
}

TEST_F(PhysicsTest, SwitchingAColliderToTriggerOrOffLetsTheBallThrough) {
  auto& feet = box("feet", {0, 0, 0}, {1, 1, 0.2f});
  listen(feet.gameObject());
  auto& shot = ball("ball", {0, 0, -2}, false);
  shot.setVelocity({0, 0, 5});
  feet.setTrigger(true);
  // 0.8 s at 5 m/s is 4 m, from z -2 to 2, if the trigger takes no speed from the ball.
  steps(40);
  EXPECT_GT(shot.transform().position().z, 1);
  EXPECT_EQ(count("feet:tenter:ball"), 1);
  feet.setTrigger(false);
  // No step runs between the two calls, so the collider is never solid during the simulation.
  feet.setEnabled(false);
  // Only the position is set back; the ball keeps its velocity for the second pass.
  shot.transform().setPosition({0, 0, -2});
  steps(40);
  EXPECT_GT(shot.transform().position().z, 1);
  EXPECT_EQ(count("feet:enter:ball"), 0);
}

// A receiver that destroys what touched it at once.
class Destroyer : public engine::Behaviour {
 public:
  // destroyNow() removes the object while its contact is still being reported, so nothing after
  // this call may use the other object through the contact.
  void onContactEnter(const engine::Contact& c) override { engine::world().destroyNow(*c.gameObject); }
};

TEST_F(PhysicsTest, ReceiverDestroyingTheOtherObjectAtOnceIsSafe) {
  auto& wall = box("wall", {0, 0, 0}, {4, 4, 1});
  // Added before the listener, so wall's Destroyer and its log both hear the same contact.
  wall.gameObject().addComponent<Destroyer>();
  listen(wall.gameObject());
  auto& shot = ball("ball", {0, 0, -1}, false);
  listen(shot.gameObject());
  shot.setVelocity({0, 0, 10});
  steps(10);
  EXPECT_EQ(engine::GameObject::find("ball"), nullptr);
  // The ball would hear its own enter for this touch, but it is gone before its turn comes.
  EXPECT_EQ(count("ball:enter:wall"), 0);
}

TEST_F(PhysicsTest, EachPartOfABodyReportsItsOwnContact) {
  box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& root = object("defender", {0, 0.5f, 0});
  root.addComponent<engine::Rigidbody>();
  listen(root);
  auto& left = object("left", {-0.5f, 0.2f, 0}, &root.transform());
  left.addComponent<engine::SphereCollider>().setRadius(0.2f);
  listen(left);
  auto& right = object("right", {0.5f, 0.2f, 0}, &root.transform());
  auto& rightShape = right.addComponent<engine::SphereCollider>();
  rightShape.setRadius(0.2f);
  auto& rightLog = listen(right);
  steps(40);
  // The two-legged body may rock as it settles; each part still speaks for itself.
  EXPECT_GE(count("left:enter:ground"), 1);
  EXPECT_GE(count("right:enter:ground"), 1);
  // The root has no collider, so whatever it hears comes from its parts. Comparing sums rather
  // than fixed numbers lets a leg lift and land again: each further enter of a leg adds one to the
  // root's count too.
  EXPECT_EQ(count("defender:enter:ground"), count("left:enter:ground") + count("right:enter:ground"));
  EXPECT_EQ(count("defender:stay:ground"), count("left:stay:ground") + count("right:stay:ground"));
  ASSERT_FALSE(rightLog.contacts.empty());
  EXPECT_EQ(rightLog.contacts.front().thisCollider, &rightShape);
  EXPECT_NEAR(rightLog.contacts.front().points.front().point.x, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, SeveralCollidersOnOneObjectEachReport) {
  box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& sled = object("sled", {0, 0.25f, 0});
  auto& front = sled.addComponent<engine::BoxCollider>();
  front.setSize({0.5f, 0.5f, 0.5f});
  front.setCenter({0, 0, 1});
  auto& back = sled.addComponent<engine::BoxCollider>();
  back.setSize({0.5f, 0.5f, 0.5f});
  back.setCenter({0, 0, -1});
  // The body is added after both colliders, so it has to gather those already on the object.
  sled.addComponent<engine::Rigidbody>();
  auto& heard = listen(sled);
  steps(10);
  // One contact for each box, not one merged for the object.
  ASSERT_EQ(heard.contacts.size(), 2u);
  EXPECT_NE(heard.contacts[0].thisCollider, heard.contacts[1].thisCollider);
  for (const engine::Contact& c : heard.contacts) {
    float z = c.points.front().point.z;
    EXPECT_NEAR(std::fabs(z), 1, 0.3f);
    // Each contact must pair its point with the right box: a point at positive z belongs to front,
    // the other to back.
    EXPECT_EQ(z > 0, c.thisCollider == &front);
  }
}

TEST_F(PhysicsTest, ColliderMovedUnderAnotherBodyGoesWithIt) {
  auto& keeper = object("keeper", {0, 5, 0});
  auto& keeperBody = keeper.addComponent<engine::Rigidbody>();
  // Kinematic, so the keeper stays in place while the glove changes hands.
  keeperBody.setKinematic(true);
  auto& held = ball("held", {0, 0, 0}, false);
  auto& glove = object("glove", {3, 0, 0}).addComponent<engine::SphereCollider>();
  steps(1);
  EXPECT_EQ(glove.attachedRigidbody(), nullptr);
  glove.transform().setParent(&held.transform());
  steps(1);
  EXPECT_EQ(glove.attachedRigidbody(), &held);
  // The glove goes straight from one body to the other, without a step on its own, so the old
  // attachment must be dropped and the new one made together.
  glove.transform().setParent(&keeper.transform());
  steps(1);
  EXPECT_EQ(glove.attachedRigidbody(), &keeperBody);
  glove.transform().setParent(nullptr);
  steps(1);
  EXPECT_EQ(glove.attachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, FastShotDoesNotPassThroughAThinPost) {
  auto& post = box("Palo", {0, 1, 0}, {2, 2, 0.1f});
  listen(post.gameObject());
  auto& shot = ball("ball", {0, 1, -3}, false);
  shot.setVelocity({0, 0, 40});  // 0.8 m per step
  // The steps alone would put the ball at z -0.6 and then 0.2. The post is 0.1 thick and the
  // radius 0.11, so touching needs a centre within 0.16 of 0; neither position overlaps, and the
  // hit must be found along the way.
  steps(10);
  EXPECT_EQ(count("Palo:enter:ball"), 1);
  EXPECT_LT(shot.transform().position().z, 0);
}

TEST_F(PhysicsTest, BouncinessDecidesTheRebound) {
  auto& ground = box("ground", {0, -0.5f, 0}, {20, 1, 20});
  // The ground is fully bouncy for both balls, so the difference in rebound comes from their own
  // values.
  ground.setBounciness(1);
  auto& lively = ball("lively", {-2, 2, 0});
  lively.gameObject().getComponent<engine::SphereCollider>()->setBounciness(1);
  auto& dead = ball("dead", {2, 2, 0});
  dead.gameObject().getComponent<engine::SphereCollider>()->setBounciness(0);
  float liveTop = 0, deadTop = 0;
  for (int i = 0; i < 150; ++i) {
    steps(1);
    // The fall from y 2 takes about 31 steps. Waiting until step 40 keeps the starting height out
    // of the maxima, which then hold only the rebound.
    if (i > 40) {
      liveTop = std::max(liveTop, lively.transform().position().y);
      deadTop = std::max(deadTop, dead.transform().position().y);
    }
  }
  EXPECT_GT(liveTop, 1.0f);
  EXPECT_LT(deadTop, 0.6f);
}

TEST_F(PhysicsTest, DeactivatedObjectsLeaveThePhysicsWorldAndComeBack) {
  auto& ground = box("ground", {0, -0.5f, 0}, {20, 1, 20});
  listen(ground.gameObject());
  auto& resting = ball("ball", {0, 2, 0});
  ground.gameObject().setActive(false);
  steps(50);
  EXPECT_LT(resting.transform().position().y, 0);  // nothing to stop it
  ground.gameObject().setActive(true);
  resting.transform().setPosition({0, 0.5f, 0});
  // The ball gained speed during the second of free fall; without this it would hit the ground at
  // that speed instead of dropping gently from 0.5.
  resting.setVelocity({});
  steps(40);
  EXPECT_EQ(count("ground:enter:ball"), 1);
  EXPECT_NEAR(resting.transform().position().y, 0.11f, 0.01f);
  // A collider that leaves takes its pairs with it, without calls.
  resting.gameObject().setActive(false);
  steps(3);
  EXPECT_EQ(count("ground:exit:ball"), 0);
  resting.gameObject().setActive(true);
  steps(3);
  // Coming back counts as a new touch. A receiver can therefore hear two enters with no exit
  // between them, and must not rely on the calls being paired.
  EXPECT_EQ(count("ground:enter:ball"), 2);
}

// Switches a collider off, or destroys an object, from inside a contact call.
class Breaker : public engine::Behaviour {
 public:
  void onContactEnter(const engine::Contact& c) override {
    // Acts on the receiver's own collider, while the two lines below act on the other side. The
    // other side need not have a body, hence the check on rigidbody.
    if (c.thisCollider) c.thisCollider->setEnabled(false);
    if (c.rigidbody) c.rigidbody->setKinematic(true);
    engine::world().destroy(c.collider->gameObject());
  }
};

TEST_F(PhysicsTest, ReceiversMayChangeBodiesAndCollidersMidContact) {
  box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& dropped = ball("ball", {0, 0.3f, 0});
  dropped.gameObject().addComponent<Breaker>();
  // Dropped from the same height, so it reaches the ground at about the same time as the first
  // ball and loses its support when the ground is destroyed.
  auto& other = ball("other", {3, 0.3f, 0});
  // Landing takes about ten steps; the rest is time for the other ball to fall below the ground's
  // former top at y 0.
  steps(30);
  EXPECT_FALSE(dropped.gameObject().getComponent<engine::SphereCollider>()->enabled());
  EXPECT_EQ(engine::GameObject::find("ground"), nullptr);
  EXPECT_LT(other.transform().position().y, 0);  // the ground went with its object
}

}  // namespace
}  // namespace test

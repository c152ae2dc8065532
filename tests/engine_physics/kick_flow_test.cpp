// The kick as the match plays it: the footballer's kick state raises its contact-frame event,
// the event applies the shot's forces to the ball, the next physics step moves it, and the
// ghost ball that follows it by position meets the goal line from the front.
#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "physics_fixture.h"

namespace test {
namespace {

using engine::ForceMode;
using engine::Vector3;

class KickRelay : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  explicit KickRelay(engine::Rigidbody& ball) : ball_(ball) {}
  void onAnimationEvent(std::string_view name) override {
    if (name != "TriggerChute") return;
    kickedAtStep = engine::world().time().fixedTime;
    ball_.setKinematic(false);
    ball_.addForce({0, 112.5f, 405});  // for one step: 18 m/s forward, 5 m/s up
    ball_.addForce({0, 0, 0.2f}, ForceMode::Impulse);
  }
  double kickedAtStep = -1;

 private:
  engine::Rigidbody& ball_;
};

// Keeps the ghost on the ball at every physics step, as the ghost ball does.
class Follower : public engine::Behaviour {
 public:
  explicit Follower(engine::Transform& target) : target_(target) {}
  void onFixedStep() override { transform().setPosition(target_.position()); }

 private:
  engine::Transform& target_;
};

TEST_F(PhysicsTest, KickEventDrivesTheBallAcrossTheGoalLine) {
  constexpr int kGhost = 8, kGoal = 9;
  // The ghost meets only the goal line; the real ball passes it into the net.
  for (int layer = 0; layer < engine::kLayerCount; ++layer)
    physics().ignoreLayerCollision(kGhost, layer, layer != kGoal);
  physics().ignoreLayerCollision(0, kGoal);

  box("ground", {0, -0.5f, -10}, {40, 1, 40});
  auto& line = box("GoalLine", {0, 1.2f, 0.5f}, {7.3f, 2.4f, 1});
  line.gameObject().setLayer(kGoal);
  auto& lineLog = listen(line.gameObject());

  auto& shot = ball("BallGuapa", {0, 0.13f, -11});
  shot.setKinematic(true);
  auto& ghost = ball("GhostBall", {0, 0.13f, -11}, false);
  ghost.setKinematic(true);
  ghost.gameObject().setLayer(kGhost);
  ghost.gameObject().addComponent<Follower>(shot.transform());

  auto& player = object("PlayerNoDebug", {0, 0, -12});
  auto& relay = player.addComponent<KickRelay>(shot);
  auto& animator = player.addComponent<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>("footballer");
  controller->addTrigger("StrongKick");
  controller->addState("idle", 1.0f).loop();
  controller->addState("kick", 1.0f).event(0.5f, "TriggerChute");
  controller->addTransition("idle", "kick").whenTrigger("StrongKick");
  animator.setController(controller);

  steps(5);
  animator.setTrigger("StrongKick");
  steps(24);
  EXPECT_LT(relay.kickedAtStep, 0);  // not before the contact frame
  steps(3);
  ASSERT_GT(relay.kickedAtStep, 0);
  const Vector3 kickedFrom = shot.transform().position();
  EXPECT_NEAR(kickedFrom.z, -11, 1e-4f);
  steps(1);
  EXPECT_NEAR(shot.velocity().z, 18 + 0.2f / 0.45f, 1e-3f);  // the one-step force and the impulse

  steps(50);
  ASSERT_EQ(count("GoalLine:enter:GhostBall"), 1);
  EXPECT_LT((lineLog.contacts.front().points.front().normal - Vector3::forward()).magnitude(), 1e-5f);
  EXPECT_EQ(count("GoalLine:enter:BallGuapa"), 0);
  EXPECT_EQ(count("ground:enter:GhostBall"), 0);
  EXPECT_GT(shot.transform().position().z, 1);
}

}  // namespace
}  // namespace test

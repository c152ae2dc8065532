// Trails, particle bursts, the cloth net and the blob shadow, advanced frame by frame.
#include <gtest/gtest.h>

#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/cloth_net.h"
#include "engine/render/headless_backend.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"

namespace {

using namespace engine;

class EffectsTest : public ::testing::Test {
 protected:
  // Seconds per frame, which turns the frame counts below into times: 5 frames are 0.1 s, 100
  // frames are 2 s.
  static constexpr float kFrame = 0.02f;
  EffectsTest() {
    auto& cam = GameObject::create("Cam");
    cam.transform().setPosition({0, 1, -10});
    cam.addComponent<Camera>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step(kFrame);
  }
  // The cast is unchecked and holds only while the world renders through the headless backend.
  // at(0) needs a view to exist, so step a frame before calling this.
  const HeadlessBackend::View& drawn() {
    return static_cast<HeadlessBackend&>(world.system<RenderSystem>().backend()).views().at(0);
  }
  World world;
};

TEST_F(EffectsTest, TrailDropsPointsAsItMovesAndForgetsThemAfterItsTime) {
  auto& finger = GameObject::create("Finger");
  auto& trail = finger.addComponent<TrailRenderer>();
  trail.time = 0.1f;
  for (int i = 0; i < 4; ++i) {
    finger.transform().setPosition({i * 0.5f, 0, 0});
    frames(1);
  }
  EXPECT_EQ(trail.positionCount(), 4);
  EXPECT_EQ(drawn().surfaces.size(), 1u);
  frames(1);  // standing still adds nothing
  EXPECT_EQ(trail.positionCount(), 4);
  // With the still frame above this makes six, or 0.12 s since the last move, longer than the 0.1
  // s a point lives. One leftover point is accepted, but it must not be drawn.
  frames(5);
  EXPECT_LE(trail.positionCount(), 1);
  EXPECT_TRUE(drawn().surfaces.empty());
  trail.clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(EffectsTest, ParticleBurstPlaysStopsAndClears) {
  auto& o = GameObject::create("Flashes");
  auto& ps = o.addComponent<ParticleSystem>();
  ps.burstCount = 20;
  ps.lifetime = 0.1f;
  EXPECT_FALSE(ps.isPlaying());
  // The burst is emitted inside play() itself, so all 20 particles are counted before any frame
  // has run.
  ps.play();
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 20);
  frames(1);
  EXPECT_EQ(drawn().surfaces.size(), 1u);
  frames(6);  // past the particles' lifetime, still within the emission time
  EXPECT_EQ(ps.particleCount(), 0);
  ps.stop();
  EXPECT_FALSE(ps.isPlaying());

  // Clearing leaves no live particle to wait for, so the stop() that follows ends playback at
  // once.
  ps.play();
  ps.clear();
  EXPECT_EQ(ps.particleCount(), 0);
  ps.stop();
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(EffectsTest, LoopingEmissionKeepsGoingUntilStoppedThenFadesOut) {
  auto& ps = GameObject::create("Rain").addComponent<ParticleSystem>();
  // Without a burst the count comes from the rate alone: 100 per second over a 0.2 s life keeps
  // about 20 alive, well above the 10 asked for below.
  ps.burstCount = 0;
  ps.emissionRate = 100;
  ps.loop = true;
  ps.lifetime = 0.2f;
  ps.play();
  frames(100);
  EXPECT_TRUE(ps.isEmitting());
  EXPECT_GT(ps.particleCount(), 10);
  ps.stop();
  EXPECT_TRUE(ps.isPlaying());  // live particles still fade out
  // Eleven frames are 0.22 s, just past the 0.2 s life of a particle born right before stop().
  frames(11);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(EffectsTest, ParticleCountNeverPassesItsLimit) {
  auto& ps = GameObject::create("Confetti").addComponent<ParticleSystem>();
  ps.maxParticles = 50;
  ps.burstCount = 500;
  ps.play();
  EXPECT_EQ(ps.particleCount(), 50);
}

TEST_F(EffectsTest, ClothNetFadesOnGivesWayToTheBallAndFadesBackToRest) {
  auto& goal = GameObject::create("Clothporteria");
  auto& net = goal.addComponent<ClothNet>(4.0f, 2.0f, 8, 4);
  net.fadeSeconds = 0.1f;
  auto& ball = GameObject::create("Ball");
  // The ball's centre sits just in front of the net at z -0.05, and its 0.3 radius reaches through
  // to z 0.25, so an active net has to bulge toward positive z.
  ball.transform().setPosition({0, 1, -0.05f});
  net.addCollider(ball.transform(), 0.3f);
  frames(5);
  EXPECT_FALSE(net.simulating());
  EXPECT_EQ(net.displacement(4, 2), Vector3::zero());  // faded off, the net does not move

  net.activate();
  frames(20);
  EXPECT_FLOAT_EQ(net.weight(), 1);
  EXPECT_GT(net.displacement(4, 2).z, 0.1f);           // pushed back by the ball
  EXPECT_EQ(net.displacement(0, 2), Vector3::zero());  // the edges hold

  net.deactivate();
  frames(10);
  EXPECT_FALSE(net.simulating());
  EXPECT_EQ(net.displacement(4, 2), Vector3::zero());
}

TEST_F(EffectsTest, BlobShadowLiesOnTheGroundAndFadesWithHeight) {
  auto& ball = GameObject::create("Ball");
  auto& shadow = ball.addComponent<BlobShadow>();
  shadow.fadeHeight = 2;
  ball.transform().setPosition({1, 0.1f, 2});
  frames(1);
  ASSERT_EQ(drawn().surfaces.size(), 1u);
  float low = drawn().surfaces[0].color.a;
  EXPECT_NEAR(drawn().surfaces[0].position.y, 0.01f, 1e-4f);
  EXPECT_NEAR(drawn().surfaces[0].position.x, 1, 1e-4f);
  ball.transform().setPosition({1, 1.5f, 2});
  frames(1);
  ASSERT_EQ(drawn().surfaces.size(), 1u);
  EXPECT_LT(drawn().surfaces[0].color.a, low);
  // Height 3 is above the fadeHeight of 2, where the shadow is left out altogether instead of
  // being drawn with zero alpha.
  ball.transform().setPosition({1, 3, 2});
  frames(1);
  EXPECT_TRUE(drawn().surfaces.empty());
}

}  // namespace

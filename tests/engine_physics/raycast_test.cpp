// Ray casts: the nearest hit by name, point, normal and distance, within the mask and reach.
#include "physics_fixture.h"

namespace test {
namespace {

using engine::Vector3;

class RaycastTest : public PhysicsTest {
 protected:
  // Three boxes stand behind one another on the line x 0, y 1, with front faces at z 4.5, 9.5 and
  // 19.5. They are created from far to near, so returning the first one found instead of the
  // nearest would fail.
  void SetUp() override {
    box("REFPORTERIA", {0, 1, 20}, {8, 2, 1});
    auto& near = box("near", {0, 1, 10}, {1, 1, 1});
    near.gameObject().setLayer(3);
    auto& zone = box("zone", {0, 1, 5}, {1, 1, 1});
    zone.setTrigger(true);
  }
};

struct RayCase {
  const char* what;
  uint32_t mask;
  bool triggers;
  float reach;
  const char* hit;  // nullptr: no hit
  float distance;
};

class RaycastCases : public RaycastTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastCases, NamesTheNearestHitWithinMaskAndReach) {
  const RayCase c = GetParam();
  // The direction has length 2, so a distance measured in multiples of it would come out at half
  // the expected value. The origin is at z 0, which makes the hit point's z equal to the distance.
  auto hit = physics().raycast({0, 1, 0}, {0, 0, 2}, c.reach, c.mask, c.triggers);
  if (!c.hit) {
    EXPECT_FALSE(hit) << c.what;
    return;
  }
  ASSERT_TRUE(hit) << c.what;
  EXPECT_EQ(hit->name(), c.hit) << c.what;
  EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.what;
  EXPECT_NEAR(hit->point.z, c.distance, 1e-3f) << c.what;
  EXPECT_LT((hit->normal - Vector3::back()).magnitude(), 1e-4f) << c.what;
}

constexpr uint32_t kAll = engine::kAllLayers;
// Every bit except bit 3, the layer of the middle box, so the ray passes it and reaches the far
// one.
constexpr uint32_t kNotLayer3 = ~(1u << 3);
constexpr float kFar = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, RaycastCases,
                         ::testing::Values(RayCase{"trigger first", kAll, true, kFar, "zone", 4.5f},
                                           RayCase{"triggers skipped", kAll, false, kFar, "near", 9.5f},
                                           RayCase{"layer masked out", kNotLayer3, false, kFar, "REFPORTERIA", 19.5f},
                                           RayCase{"too short", kAll, false, 9, nullptr, 0},
                                           RayCase{"no layers", 0, true, kFar, nullptr, 0}));

// No step runs between the move and the second cast, so the query itself has to pick up the new
// position. The sphere's near side is then at 2 - 0.11, that is 6.89 from the origin.
TEST_F(RaycastTest, SeesCollidersMovedSinceTheLastStepAndPartsOfBodies) {
  auto& target = ball("target", {3, 1, 0}, false);
  auto hit = physics().raycast({3, 1, -5}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name(), "target");
  EXPECT_EQ(hit->rigidbody, &target);
  target.transform().setPosition({3, 1, 2});
  hit = physics().raycast({3, 1, -5}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 7 - 0.11f, 1e-3f);
}

// The ray comes from z 5 and meets the hand's surface at z 2.2 before the body. The hit names the
// part's own object, while its rigidbody belongs to the parent.
TEST_F(RaycastTest, NamesThePartOfABodyThatWasHit) {
  auto& keeper = object("Porteraso", {-3, 1, 0});
  keeper.addComponent<engine::Rigidbody>().setUseGravity(false);
  object("body", {-3, 1, 0}, &keeper.transform()).addComponent<engine::BoxCollider>();
  auto& hand = object("hand", {-3, 1, 2}, &keeper.transform()).addComponent<engine::SphereCollider>();
  hand.setRadius(0.2f);
  auto hit = physics().raycast({-3, 1, 5}, {0, 0, -1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name(), "hand");
  EXPECT_EQ(hit->collider, &hand);
  EXPECT_EQ(hit->rigidbody->gameObject().name(), "Porteraso");
}

// A direction without length, a negative reach and a NaN origin each give no hit instead of an
// undefined result.
TEST_F(RaycastTest, DegenerateRaysHitNothing) {
  EXPECT_FALSE(physics().raycast({0, 1, 0}, {0, 0, 0}));
  EXPECT_FALSE(physics().raycast({0, 1, 0}, {0, 0, 1}, -1));
  EXPECT_FALSE(physics().raycast({std::nanf(""), 1, 0}, {0, 0, 1}));
}

}  // namespace
}  // namespace test

/*
 * Checks how a transform's local and world poses relate through its parents, and how the hierarchy
 * is changed and searched. World values are derived from the parents' position, rotation and
 * scale, so setting one side is verified by reading the other. Objects are created in the
 * fixture's world and no frames are run: changes show at once.
 */
#include "tests/support/expect_near.h"
#include "world_fixture.h"

using namespace engine;

using test::expectNear;

namespace {
// Adds nothing to the fixture; it gives these tests their own suite name.
class TransformTest : public test::SceneTest {};
}  // namespace

TEST_F(TransformTest, WorldPoseGoesThroughParents) {
  Transform& parent = GameObject::create("parent").transform();
  parent.setPosition({10, 0, 0});
  parent.setRotation(Quaternion::euler(0, 90, 0));
  parent.setLocalScale({2, 2, 2});
  Transform& child = GameObject::create("child", &parent).transform();
  // The parent's scale makes this (0, 0, 2), its yaw turns it to (2, 0, 0), and its position
  // brings it to (12, 0, 0).
  child.setLocalPosition({0, 0, 1});
  expectNear(child.position(), {12, 0, 0});
  expectNear(child.forward(), Vector3::right());
  // The way back: the offset of (0, 4, 0) from the parent is divided by its scale of 2, giving a
  // local height of 2.
  child.setPosition({10, 4, 0});
  expectNear(child.localPosition(), {0, 2, 0});
  expectNear(parent.inverseTransformPoint(parent.transformPoint({1, 2, 3})), {1, 2, 3});
  // Directions ignore scale, so the result keeps length 1 under a parent scaled by 2.
  expectNear(parent.transformDirection(Vector3::forward()), Vector3::right());
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
  Transform& a = GameObject::create("a").transform();
  a.setPosition({5, 0, 0});
  Transform& b = GameObject::create("b").transform();
  b.setPosition({1, 1, 1});
  // By default the world pose is kept and the local one recomputed: 1 - 5 = -4 on x.
  b.setParent(&a);
  expectNear(b.position(), {1, 1, 1});
  expectNear(b.localPosition(), {-4, 1, 1});
  Transform& c = GameObject::create("c").transform();
  c.setLocalPosition({1, 0, 0});
  // With false the local position stays (1, 0, 0) and the world position becomes 5 + 1 = 6 on x.
  c.setParent(&a, false);
  expectNear(c.position(), {6, 0, 0});
  // `b` already hangs below `a`, so the call changes nothing and `a` remains a root.
  a.setParent(&b);  // a cycle is refused
  EXPECT_EQ(a.parent(), nullptr);
}

TEST_F(TransformTest, SiblingsAndPaths) {
  Transform& panel = GameObject::create("Panel").transform();
  Transform& text = GameObject::create("Text", &panel).transform();
  Transform& icon = GameObject::create("Icon", &panel).transform();
  GameObject::create("Label", &text);
  EXPECT_EQ(panel.find("Text/Label")->gameObject().name(), "Label");
  EXPECT_EQ(panel.find("Nope"), nullptr);
  icon.gameObject().setActive(false);
  EXPECT_EQ(panel.find("Icon"), &icon);  // a child search sees inactive children
  EXPECT_EQ(icon.siblingIndex(), 1);
  // Moving the icon to the front pushes the text from index 0 to 1; the number of children is
  // unchanged.
  icon.setAsFirstSibling();
  EXPECT_EQ(panel.child(0), &icon);
  EXPECT_EQ(text.siblingIndex(), 1);
  EXPECT_EQ(panel.childCount(), 2);
}

TEST_F(TransformTest, RotateTranslateLookAt) {
  Transform& t = GameObject::create("t").transform();
  // A quarter yaw turns the object's forward onto +x, which decides where the next step leads.
  t.rotate({0, 90, 0});
  t.translate({0, 0, 2});  // along its own forward, now +x
  expectNear(t.position(), {2, 0, 0});
  t.translate({0, 0, 1}, Space::World);
  expectNear(t.position(), {2, 0, 1});
  // From (2, 0, 1) the target lies straight along +z, so the earlier yaw is undone.
  t.lookAt({2, 0, 10});
  expectNear(t.forward(), Vector3::forward());
  // A quarter turn about the origin maps (x, z) to (z, -x), taking (2, 0, 1) to (1, 0, -2).
  t.rotateAround({0, 0, 0}, Vector3::up(), 90);
  expectNear(t.position(), {1, 0, -2});
}

// A child's own flag is separate from its effective state: it stays set while the parent is off,
// so switching the parent on brings the child back without touching it.
TEST_F(TransformTest, DeactivatingAParentHidesChildrenFromFind) {
  GameObject& parent = GameObject::create("p");
  GameObject& child = GameObject::create("kid", &parent.transform());
  parent.setActive(false);
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_EQ(GameObject::find("kid"), nullptr);
  parent.setActive(true);
  EXPECT_TRUE(child.activeInHierarchy());
}

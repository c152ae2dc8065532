// The footballer figure: the names the game looks up, its dressing and its poses.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture_library.h"
#include "engine/scene/world.h"
#include "assets/figures/figure_poser.h"
#include "assets/figures/footballer_figure.h"
#include "assets/figures/hair_styles.h"
#include "assets/textures/game_textures.h"

namespace {

using namespace engine;

// Builds a fresh world for each test with the game's textures, the figure templates, one camera
// and one "jugador". The camera is needed by the test that reads drawn surfaces, since it takes
// the first view.
class FigureTest : public ::testing::Test {
 protected:
  FigureTest() {
    assets::textures::registerGameTextures(world.system<TextureLibrary>());
    assets::figures::registerFigureTemplates(world.resources());
    auto& cam = GameObject::create("Cam");
    cam.transform().setPosition({0, 1, -5});
    cam.addComponent<Camera>();
    body = world.resources().instantiate("jugador").get();
  }
  MeshRenderer* bodyRenderer() {
    // The child is dereferenced without a test, so these tests rely on the template having a body
    // renderer under this name.
    return body->transform().find(assets::figures::kBodyRenderer)->gameObject().getComponent<MeshRenderer>();
  }
  Transform* bone(const char* path) { return body->transform().find(path); }
  Vector3 bonePosition(const char* name) {
    // The poser's bones are taken to be in the order of kBones, so the index of the name is also
    // the index of the bone. An unknown name records a failure and returns the origin, letting the
    // test run on.
    for (size_t i = 0; i < assets::figures::kBones.size(); ++i)
      if (std::string_view(assets::figures::kBones[i]) == name) return poser()->bone(i)->position();
    ADD_FAILURE() << "no bone " << name;
    return {};
  }
  assets::figures::FigurePoser* poser() { return body->getComponent<assets::figures::FigurePoser>(); }

  World world;
  GameObject* body = nullptr;
};

TEST_F(FigureTest, HeadBoneChainIsOneDirectChildAfterAnother) {
  ASSERT_TRUE(body);
  Transform* top = bone(assets::figures::kHeadTopPath);
  ASSERT_TRUE(top);
  EXPECT_GT(top->position().y, 1.7f);  // the top of a figure of about 1.8 m
  // The paths spell out each bone from the hips down, so a bone renamed or hung from another
  // parent makes the lookup fail.
  EXPECT_TRUE(bone("mixamorig:Hips/mixamorig:LeftUpLeg/mixamorig:LeftLeg/mixamorig:LeftFoot/mixamorig:LeftToeBase"));
  EXPECT_TRUE(
      bone("mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:RightShoulder/"
           "mixamorig:RightArm/mixamorig:RightForeArm/mixamorig:RightHand"));
  // The figure's left is on its left as it faces +z.
  EXPECT_LT(bonePosition("mixamorig:LeftHand").x, 0);
  EXPECT_GT(bonePosition("mixamorig:RightHand").x, 0);
}

TEST_F(FigureTest, BodyRendererWearsBootsKitAndSkinInThatOrder) {
  MeshRenderer* r = bodyRenderer();
  ASSERT_TRUE(r);
  // Asserted rather than expected, because the lines below index the materials.
  ASSERT_EQ(r->materialCount(), 3);
  EXPECT_EQ(r->sharedMaterial(assets::figures::kBootsMaterial)->mainTexture->name(), "negras");
  EXPECT_EQ(r->sharedMaterial(assets::figures::kSkinMaterial)->mainTexture->name(), "piel1");
  EXPECT_EQ(r->mesh->submeshCount(), 3);
  // An empty submesh would leave its material with nothing to draw.
  for (auto& s : r->mesh->submeshes) EXPECT_FALSE(s.empty());

  // Dressing a kit changes what the next frame draws.
  auto kit = std::make_shared<Texture>(4, 4, "Rojiblanca");
  r->material(assets::figures::kKitMaterial).mainTexture = kit;
  world.step(0.02f);
  // The cast holds only while the world renders through the headless backend, which records each
  // surface with its texture name. View 0 belongs to the fixture's camera.
  auto& drawn = static_cast<HeadlessBackend&>(world.system<RenderSystem>().backend()).views().at(0).surfaces;
  int kits = 0;
  for (auto& s : drawn) kits += s.texture == "Rojiblanca";
  // Exactly one surface shows that the new texture reached the kit and did not spread to the boots
  // or skin.
  EXPECT_EQ(kits, 1);
  EXPECT_EQ(drawn.size(), 5u);  // three body materials and the two digits
}

TEST_F(FigureTest, ShirtNumberHasTwoDigitMaterialsOverTheDigitStrip) {
  Transform* number = bone(assets::figures::kNumberPath);
  ASSERT_TRUE(number);
  MeshRenderer* r = number->gameObject().getComponent<MeshRenderer>();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->materialCount(), 2);
  EXPECT_EQ(r->mesh->submeshCount(), 2);
  for (int i = 0; i < 2; ++i) {
    // Both digits begin on the same strip texture, so the name alone does not tell them apart.
    EXPECT_EQ(r->sharedMaterial(i)->mainTexture->name(), "blanco");
    EXPECT_TRUE(r->sharedMaterial(i)->transparent);
  }
  // On the back: behind the spine as the figure faces +z.
  EXPECT_LT(number->position().z,
            bone("mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2")->position().z);
}

TEST_F(FigureTest, VerticesFollowTheirBonesWhenPosed) {
  // A plain mesh renderer would pass the other body tests, but only a skinned one has a posed mesh
  // to measure.
  auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(bodyRenderer());
  ASSERT_TRUE(skinned);
  world.step(0.02f);
  // Despite its name this is the smallest z, the rearmost point of the idle figure; the next value
  // is its greatest height.
  float lowestIdle = skinned->posedMesh()->boundsMin().z;
  float highestIdle = skinned->posedMesh()->boundsMax().y;
  // The fields are a state and its time, then the state being blended in, its time and its weight.
  // An empty second name leaves the first pose alone.
  poser()->receivePose({"Kick", 0.55f, "", 0, 0});  // the kicking leg swung forward
  world.step(0.02f);
  EXPECT_GT(skinned->posedMesh()->boundsMax().z, 0.4f);
  // The back stays within 0.2 of where it was, so the reach in front comes from the leg and not
  // from the whole body sliding forward.
  EXPECT_NEAR(skinned->posedMesh()->boundsMin().z, lowestIdle, 0.2f);
  poser()->receivePose({"Celebracion", 0.25f, "", 0, 0});  // arms up over the head
  world.step(0.02f);
  EXPECT_GT(skinned->posedMesh()->boundsMax().y, highestIdle + 0.2f);
}

TEST_F(FigureTest, BlendMovesBetweenTheTwoStatesPoses) {
  // Read before any pose is received, so this is the figure's starting stance.
  Vector3 idleFoot = bonePosition("mixamorig:RightFoot");
  poser()->receivePose({"Kick", 0.55f, "", 0, 0});
  // No world step is needed here: receivePose moves the bones at once, whereas the test of the
  // vertices steps the world before reading them.
  Vector3 kickFoot = bonePosition("mixamorig:RightFoot");
  poser()->receivePose({"Idle", 0, "Kick", 0.55f, 0.5f});
  Vector3 halfway = bonePosition("mixamorig:RightFoot");
  EXPECT_GT(kickFoot.z, idleFoot.z + 0.3f);
  // The blended foot must be over 0.1 from both ends, so a blend that snapped to either state
  // fails. The exact midpoint is not demanded.
  EXPECT_GT(halfway.z, idleFoot.z + 0.1f);
  EXPECT_LT(halfway.z, kickFoot.z - 0.1f);
}

TEST(FigurePoses, StateNamesFindTheirPoseAndUnknownOnesStandIdle) {
  using assets::figures::PoseKind;
  // The table mixes plain, numbered and compound names. The two starting with "Barrera" must give
  // different poses, so a match on that prefix alone would not do, and the empty name counts as
  // unknown.
  const std::pair<const char*, PoseKind> cases[] = {{"Run", PoseKind::Run},
                                                    {"CorrerDesmarque", PoseKind::Run},
                                                    {"PenaltyKick", PoseKind::Kick},
                                                    {"Chute", PoseKind::Kick},
                                                    {"Celebracion1", PoseKind::Celebrate},
                                                    {"GoalKeeperDive", PoseKind::Dive},
                                                    {"ControlPecho", PoseKind::Control},
                                                    {"Idle", PoseKind::Idle},
                                                    {"", PoseKind::Idle},
                                                    {"Whatever", PoseKind::Idle},
                                                    {"BarreraQuieto", PoseKind::Wall},
                                                    {"BarreraSalto", PoseKind::WallJump},
                                                    {"Defeat3", PoseKind::Dejected},
                                                    {"RemateCabezaIzq", PoseKind::Header}};
  for (auto [name, kind] : cases) EXPECT_EQ(assets::figures::poseKindFor(name), kind) << name;
}

TEST(FigurePoses, LoopingTimeWrapsAndStaysFinite) {
  for (auto kind : {assets::figures::PoseKind::Run, assets::figures::PoseKind::Kick, assets::figures::PoseKind::Idle}) {
    // The two times are exactly two cycles of length 1 apart, so a looping pose must match itself
    // bone by bone. The tolerance absorbs the rounding of 2.3 when it wraps.
    auto a = assets::figures::evaluatePose(kind, 0.3f), b = assets::figures::evaluatePose(kind, 2.3f);
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_NEAR(Quaternion::angle(a[i], b[i]), 0, 0.05f);
      EXPECT_TRUE(std::isfinite(a[i].w));
    }
  }
}

TEST(FigurePoses, OneShotHeldAtItsEndKeepsTheEndPose) {
  // If time 1 wrapped round to 0, the end pose would equal the start. The end is therefore
  // compared with a moment just before it and with the start.
  auto nearEnd = assets::figures::evaluatePose(assets::figures::PoseKind::Dive, 0.99f);
  auto end = assets::figures::evaluatePose(assets::figures::PoseKind::Dive, 1.0f);
  auto start = assets::figures::evaluatePose(assets::figures::PoseKind::Dive, 0.0f);
  float toEnd = 0, toStart = 0;
  for (size_t i = 0; i < end.size(); ++i) {
    // Taking the largest angle means that every bone must be close to the end pose, while a single
    // bone far from the start is enough to show movement.
    toEnd = std::max(toEnd, Quaternion::angle(end[i], nearEnd[i]));
    toStart = std::max(toStart, Quaternion::angle(end[i], start[i]));
  }
  EXPECT_LT(toEnd, 1);
  EXPECT_GT(toStart, 20);
  // A time that is not a number must still give usable rotations, as a bad value here would spread
  // into the bone positions.
  auto bad = assets::figures::evaluatePose(assets::figures::PoseKind::Run, std::nanf(""));
  for (auto& q : bad) EXPECT_TRUE(std::isfinite(q.w));
}

TEST_F(FigureTest, HairStylesSitOnTheHeadAndColourTheRightMaterials) {
  Vector3 headTop = bone(assets::figures::kHeadTopPath)->position();
  // Styles are numbered from 1 up to and including kHairStyles.
  for (int style = 1; style <= assets::figures::kHairStyles; ++style) {
    auto hair = world.resources().instantiate("Pelos/Pelo" + std::to_string(style));
    ASSERT_TRUE(hair) << style;
    auto* r = hair->getComponentInChildren<MeshRenderer>();
    ASSERT_TRUE(r) << style;
    // Styles 7 and 10 have two materials and the rest have one, so code that colours hair cannot
    // assume a single slot.
    int expected = style == 7 || style == 10 ? 2 : 1;
    EXPECT_EQ(r->materialCount(), expected) << style;
    Vector3 top = r->mesh->boundsMax();
    // The mesh's own bounds are compared with the head's world height, so the hair has to be
    // modelled at head height and not around its own origin.
    EXPECT_NEAR(top.y, headTop.y, 0.12f) << style;
  }
  // The names just outside both ends of the range must not exist, which ties kHairStyles to the
  // number of templates registered.
  EXPECT_FALSE(world.resources().hasTemplate("Pelos/Pelo0"));
  EXPECT_FALSE(world.resources().hasTemplate("Pelos/Pelo" + std::to_string(assets::figures::kHairStyles + 1)));
}

}  // namespace

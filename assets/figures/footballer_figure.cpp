/*
 * Builds a footballer from two tables: a tree of bone objects, then one skinned mesh merged from
 * primitives in which each vertex follows a single bone. The bones come first, because the body
 * parts and the shirt number look them up by name. Mesh vertices, their bone indices and the bone
 * list grow together in one loop and must stay in step. The pose driver is added after the body,
 * since it finds its bones by name in the finished tree.
 */
#include "assets/figures/footballer_figure.h"

#include <map>

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "assets/figures/figure_poser.h"
#include "assets/textures/body_textures.h"
#include "assets/textures/kit_textures.h"
#include "assets/textures/shirt_digits.h"

namespace assets::figures {

using namespace engine;

namespace {

// One row of the bone table. A parent must stand in an earlier row, because the builder looks it
// up among the bones already made. The offsets add up: 0.95 - 0.04 - 0.42 - 0.41 puts the ankle at
// 0.08, and the foot box reaches 0.07 below it, just above the ground.
struct SkeletonBone {
  const char* name;
  const char* parent;  // nullptr: the root
  Vector3 offset;      // from the parent, in metres
};

// A figure of about 1.8 m, standing with its arms a little away from the body.
constexpr SkeletonBone kSkeleton[] = {
    {"mixamorig:Hips", nullptr, {0, 0.95f, 0}},
    {"mixamorig:Spine", "mixamorig:Hips", {0, 0.1f, 0}},
    {"mixamorig:Spine1", "mixamorig:Spine", {0, 0.12f, 0}},
    {"mixamorig:Spine2", "mixamorig:Spine1", {0, 0.12f, 0}},
    {"mixamorig:Neck", "mixamorig:Spine2", {0, 0.17f, 0}},
    {"mixamorig:Head", "mixamorig:Neck", {0, 0.08f, 0}},
    {"mixamorig:HeadTop_End", "mixamorig:Head", {0, 0.22f, 0}},
    {"mixamorig:LeftShoulder", "mixamorig:Spine2", {-0.07f, 0.12f, 0}},
    {"mixamorig:LeftArm", "mixamorig:LeftShoulder", {-0.12f, 0, 0}},
    {"mixamorig:LeftForeArm", "mixamorig:LeftArm", {0, -0.28f, 0}},
    {"mixamorig:LeftHand", "mixamorig:LeftForeArm", {0, -0.25f, 0}},
    {"mixamorig:RightShoulder", "mixamorig:Spine2", {0.07f, 0.12f, 0}},
    {"mixamorig:RightArm", "mixamorig:RightShoulder", {0.12f, 0, 0}},
    {"mixamorig:RightForeArm", "mixamorig:RightArm", {0, -0.28f, 0}},
    {"mixamorig:RightHand", "mixamorig:RightForeArm", {0, -0.25f, 0}},
    {"mixamorig:LeftUpLeg", "mixamorig:Hips", {-0.1f, -0.04f, 0}},
    {"mixamorig:LeftLeg", "mixamorig:LeftUpLeg", {0, -0.42f, 0}},
    {"mixamorig:LeftFoot", "mixamorig:LeftLeg", {0, -0.41f, 0}},
    {"mixamorig:LeftToeBase", "mixamorig:LeftFoot", {0, -0.06f, 0.12f}},
    {"mixamorig:RightUpLeg", "mixamorig:Hips", {0.1f, -0.04f, 0}},
    {"mixamorig:RightLeg", "mixamorig:RightUpLeg", {0, -0.42f, 0}},
    {"mixamorig:RightFoot", "mixamorig:RightLeg", {0, -0.41f, 0}},
    {"mixamorig:RightToeBase", "mixamorig:RightFoot", {0, -0.06f, 0.12f}},
};

enum class Shape { Box, Ball, Capsule, Cylinder };

// One primitive riding on a bone: where it sits in the bone's space, its size, which
// material it wears and which part of that material's texture it shows.
struct BodyPart {
  const char* bone;
  Shape shape;
  Vector3 centre, size;
  // Doubles as the submesh index, so it must match the order of the renderer's materials.
  int material;
  Rect2D uv;
};

// The kit texture is cut into bands over its height: shorts at the bottom, then shirt, then
// sleeves. The last two numbers are width and height, hence the subtraction.
constexpr Rect2D kShirt{0, textures::kKitShortsTop, 1, textures::kKitSleevesBottom - textures::kKitShortsTop};
constexpr Rect2D kShorts{0, 0, 1, textures::kKitShortsTop};
// The lower legs wear this band too, so socks and sleeves look alike.
constexpr Rect2D kSleeve{0, textures::kKitSleevesBottom, 1, 1 - textures::kKitSleevesBottom};
constexpr Rect2D kFace{0, textures::kSkinFaceBottom, 1, 1 - textures::kSkinFaceBottom};
constexpr Rect2D kLimb{0, 0, 1, textures::kSkinFaceBottom};
constexpr Rect2D kWhole{0, 0, 1, 1};

// Neighbouring parts overlap at the joints, since each moves rigidly with its bone and a bend
// would otherwise open a gap. The thigh, 0.46 tall and centred at -0.19, ends at the knee at
// -0.42, and the shin starts 0.02 above that knee. Bones without a row, such as the shoulders,
// move no vertices.
constexpr BodyPart kParts[] = {
    {"mixamorig:Hips", Shape::Cylinder, {0, -0.02f, 0}, {0.34f, 0.18f, 0.22f}, kKitMaterial, kShorts},
    {"mixamorig:Spine", Shape::Cylinder, {0, 0.06f, 0}, {0.33f, 0.16f, 0.21f}, kKitMaterial, kShirt},
    {"mixamorig:Spine1", Shape::Capsule, {0, 0.13f, 0}, {0.38f, 0.42f, 0.23f}, kKitMaterial, kShirt},
    {"mixamorig:Neck", Shape::Cylinder, {0, 0.04f, 0}, {0.1f, 0.12f, 0.1f}, kSkinMaterial, kLimb},
    {"mixamorig:Head", Shape::Ball, {0, 0.11f, 0.01f}, {0.2f, 0.24f, 0.22f}, kSkinMaterial, kFace},
    {"mixamorig:LeftArm", Shape::Capsule, {0, -0.12f, 0}, {0.1f, 0.3f, 0.1f}, kKitMaterial, kSleeve},
    {"mixamorig:LeftForeArm", Shape::Capsule, {0, -0.12f, 0}, {0.08f, 0.28f, 0.08f}, kSkinMaterial, kLimb},
    {"mixamorig:LeftHand", Shape::Ball, {0, -0.05f, 0}, {0.08f, 0.11f, 0.05f}, kSkinMaterial, kLimb},
    {"mixamorig:RightArm", Shape::Capsule, {0, -0.12f, 0}, {0.1f, 0.3f, 0.1f}, kKitMaterial, kSleeve},
    {"mixamorig:RightForeArm", Shape::Capsule, {0, -0.12f, 0}, {0.08f, 0.28f, 0.08f}, kSkinMaterial, kLimb},
    {"mixamorig:RightHand", Shape::Ball, {0, -0.05f, 0}, {0.08f, 0.11f, 0.05f}, kSkinMaterial, kLimb},
    {"mixamorig:LeftUpLeg", Shape::Capsule, {0, -0.19f, 0}, {0.16f, 0.46f, 0.16f}, kKitMaterial, kShorts},
    {"mixamorig:LeftLeg", Shape::Capsule, {0, -0.2f, 0}, {0.11f, 0.44f, 0.11f}, kKitMaterial, kSleeve},
    {"mixamorig:LeftFoot", Shape::Box, {0, -0.03f, 0.05f}, {0.1f, 0.08f, 0.2f}, kBootsMaterial, kWhole},
    {"mixamorig:LeftToeBase", Shape::Box, {0, 0.03f, 0.02f}, {0.09f, 0.06f, 0.07f}, kBootsMaterial, kWhole},
    {"mixamorig:RightUpLeg", Shape::Capsule, {0, -0.19f, 0}, {0.16f, 0.46f, 0.16f}, kKitMaterial, kShorts},
    {"mixamorig:RightLeg", Shape::Capsule, {0, -0.2f, 0}, {0.11f, 0.44f, 0.11f}, kKitMaterial, kSleeve},
    {"mixamorig:RightFoot", Shape::Box, {0, -0.03f, 0.05f}, {0.1f, 0.08f, 0.2f}, kBootsMaterial, kWhole},
    {"mixamorig:RightToeBase", Shape::Box, {0, 0.03f, 0.02f}, {0.09f, 0.06f, 0.07f}, kBootsMaterial, kWhole},
};

const Mesh& shapeMesh(Shape s) {
  // Made on the first call and kept for the whole run, so the returned references stay valid and
  // every figure copies from the same primitives.
  static const MeshPtr box = Mesh::cube(), ball = Mesh::sphere(14, 10), capsule = Mesh::capsule(12, 3),
                       cylinder = Mesh::cylinder(12);
  switch (s) {
    case Shape::Box: return *box;
    case Shape::Ball: return *ball;
    case Shape::Capsule: return *capsule;
    case Shape::Cylinder: return *cylinder;
  }
  return *box;
}

// The primitives are unit sized (the capsule and cylinder 2 tall), so a part's full size
// is its scale, with half the height for the tall ones.
Vector3 primitiveScale(Shape s, Vector3 size) {
  // A thigh 0.46 tall gets a scale of 0.23, and 2 x 0.23 restores the full height.
  return s == Shape::Capsule || s == Shape::Cylinder ? Vector3{size.x, size.y * 0.5f, size.z} : size;
}

MaterialPtr dressed(const char* name, const TexturePtr& texture, Color fallback) {
  // White leaves a texture's own colours unchanged; without a texture the fallback is the whole
  // look.
  return Material::make(name, texture ? Color::white() : fallback, texture);
}

void addShirtNumber(Transform& spine2, const TexturePtr& digits) {
  auto& holder = GameObject::create("2NumDorsal", &spine2);
  // The chest is 0.23 deep, so its back lies at -0.115; the number's -0.125 keeps it clear of the
  // shirt.
  auto& number = GameObject::create("Dorsal2", &holder.transform());
  // On the back (the figure faces +z), facing away from the figure.
  number.transform().setLocalPosition({0, 0.02f, -0.125f});
  auto mesh = std::make_shared<Mesh>("Dorsal2");
  const MeshPtr quad = Mesh::quad();
  // Quad i becomes submesh i and so wears material i. The layers sit at -0.002 and -0.004, because
  // at equal depth they would flicker through each other.
  for (int i = 0; i < 2; ++i)
    mesh->appendPart(*quad, i, Matrix4::trs({0, 0, -0.002f * (i + 1)}, Quaternion::identity(), {0.3f, 0.3f, 1}));
  std::vector<MaterialPtr> materials;
  for (const char* name : {"DorsalDerecho", "DorsalIzquierdo"}) {
    auto m = Material::make(name, Color::white(), digits);
    // Both quads cover the same square, so the shirt and the inner digit can only show through
    // transparent layers.
    m->transparent = true;
    m->textureScale = textures::kDigitWindow;
    materials.push_back(m);
  }
  // Number 10 (right digit 0, left digit 1) until the game dresses the figure.
  materials[0]->textureOffset = {0.075f, 0.09f};
  // The scale cuts the view down to one digit and the offset chooses it: 0 starts at 0.075 and 1
  // at 0.205, a step of 0.13.
  materials[1]->textureOffset = {0.205f, 0.09f};
  number.addComponent<MeshRenderer>(mesh, materials);
}

}  // namespace

void buildFigureBody(GameObject& root, const FootballerLook& look) {
  std::map<std::string, Transform*> bones;
  for (const SkeletonBone& b : kSkeleton) {
    // The at lookup throws if a row names a parent that has not been built yet.
    Transform* parent = b.parent ? bones.at(b.parent) : &root.transform();
    auto& bone = GameObject::create(b.name, parent);
    bone.transform().setLocalPosition(b.offset);
    bones[b.name] = &bone.transform();
  }

  auto body = std::make_shared<Mesh>(kBodyRenderer);
  // Sized up front to one submesh per material constant, 0 to 2, whatever order the parts come in.
  body->submeshes.resize(3);
  std::vector<int> vertexBones;
  std::vector<Ref<Transform>> boneRefs;
  std::map<std::string, int> boneIndex;
  for (const BodyPart& p : kParts) {
    // A bone gets the next free index the first time a part names it; a repeated bone keeps its
    // old index and is not added to the list again.
    auto [it, added] = boneIndex.emplace(p.bone, static_cast<int>(boneRefs.size()));
    if (added) boneRefs.emplace_back(bones.at(p.bone));
    body->appendPart(shapeMesh(p.shape), p.material,
                     Matrix4::trs(p.centre, Quaternion::identity(), primitiveScale(p.shape, p.size)), p.uv);
    // Growing the list fills only the new entries, so the vertices just appended get this part's
    // bone and earlier ones keep theirs. This has to run after each append, before the next part.
    vertexBones.resize(body->vertices.size(), it->second);
  }

  auto& skin = GameObject::create(kBodyRenderer, &root.transform());
  auto& renderer = skin.addComponent<SkinnedMeshRenderer>();
  renderer.mesh = body;
  renderer.bones = std::move(boneRefs);
  renderer.vertexBones = std::move(vertexBones);
  // The order boots, kit, skin must follow kBootsMaterial, kKitMaterial and kSkinMaterial.
  renderer.setSharedMaterials({dressed("Botas", look.boots, Color::bytes(25, 25, 25)),
                               dressed("Equipacion", look.kit, Color::bytes(200, 30, 30)),
                               dressed("Piel", look.skin, Color::bytes(230, 190, 160))});

  addShirtNumber(*bones.at("mixamorig:Spine2"), look.digits);
}

void buildFootballer(GameObject& root, const FootballerLook& look) {
  buildFigureBody(root, look);
  root.addComponent<FigurePoser>();
}

Transform* findBone(Transform& root, std::string_view name) {
  // Searches depth first and returns the first match, so a duplicate name later in the tree is not
  // reached. The root itself is not tested.
  for (int i = 0; i < root.childCount(); ++i) {
    Transform* child = root.child(i);
    if (child->gameObject().name() == name) return child;
    if (Transform* found = findBone(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace assets::figures

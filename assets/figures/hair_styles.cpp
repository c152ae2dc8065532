/*
 * Builds hair as meshes of scaled spheres and boxes, and registers templates that make it on
 * demand. A style number selects a list of blobs, which are merged into one mesh and shown by a
 * renderer on a new child of the given root. The footballer body is registered beside the hair,
 * and its textures are loaded when that template runs, not when it is registered.
 */
#include "assets/figures/hair_styles.h"

#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_library.h"
#include "engine/scene/world.h"
#include "assets/figures/footballer_figure.h"

namespace assets::figures {

using namespace engine;

namespace {

// The head of a standing figure, in the figure's own space.
constexpr Vector3 kHeadCentre{0, 1.655f, 0.01f};

struct Blob {
  Vector3 centre;  // from the head's centre
  Vector3 size;
  int material;
  bool box = false;
};

// Unknown numbers give an empty list, which buildHairStyle takes as nothing to build.
std::vector<Blob> blobsFor(int style) {
  const Vector3 cap{0.215f, 0.16f, 0.235f};
  switch (style) {
    case 1: return {{{0, 0.055f, -0.005f}, cap, 0}};                                                  // short
    case 2: return {{{0, 0.06f, -0.01f}, {0.225f, 0.2f, 0.245f}, 0}};                                 // full
    case 3: return {{{0, 0.08f, 0}, {0.06f, 0.14f, 0.24f}, 0, true}};                                 // crest
    case 4: return {{{0, 0.04f, -0.02f}, cap, 0}, {{0, -0.06f, -0.09f}, {0.2f, 0.2f, 0.08f}, 0}};     // long
    case 5: return {{{0, 0.07f, 0}, {0.26f, 0.22f, 0.27f}, 0}};                                       // curls
    case 6: return {{{0, 0.065f, -0.01f}, cap, 0}, {{0, 0.05f, -0.14f}, {0.08f, 0.08f, 0.08f}, 0}};   // bun
    case 7: return {{{0, 0.055f, -0.005f}, cap, 1}, {{0, 0.035f, 0}, {0.23f, 0.03f, 0.245f}, 0}};     // band
    case 8: return {{{0, 0.1f, -0.005f}, {0.16f, 0.09f, 0.18f}, 0, true}};                            // flat top
    case 9: return {{{0, 0.07f, 0}, {0.235f, 0.1f, 0.25f}, 0}};                                       // buzz
    case 10: return {{{0, 0.055f, -0.005f}, cap, 0}, {{0, 0.11f, 0.03f}, {0.12f, 0.08f, 0.16f}, 1}};  // two tones
    case 11:
      return {{{0, 0.05f, -0.005f}, {0.205f, 0.13f, 0.225f}, 0},
              {{0, 0.1f, 0.01f}, {0.13f, 0.07f, 0.17f}, 0, true}};                                      // fade
    case 12: return {{{0, 0.055f, -0.005f}, cap, 0}, {{0, -0.04f, -0.13f}, {0.06f, 0.16f, 0.06f}, 0}};  // ponytail
    default: return {};
  }
}

}  // namespace

void buildHairStyle(GameObject& root, int style) {
  std::vector<Blob> blobs = blobsFor(style);
  if (blobs.empty()) return;
  // Function statics, so the two source shapes are made on the first call and reused by later
  // styles.
  static const MeshPtr ball = Mesh::sphere(12, 8), box = Mesh::cube();
  auto mesh = std::make_shared<Mesh>("Pelo" + std::to_string(style));
  int materials = 1;
  for (const Blob& b : blobs) {
    // Blob centres are relative to the head, so the cap of style 1 lands at y = 1.655 + 0.055 =
    // 1.71 in the figure's space.
    mesh->appendPart(b.box ? *box : *ball, b.material,
                     Matrix4::trs(kHeadCentre + b.centre, Quaternion::identity(), b.size));
    // The slot count is the highest material index plus one: style 10 uses 0 and 1 and gets two
    // slots, while style 1 keeps the starting single slot.
    materials = std::max(materials, b.material + 1);
  }
  std::vector<MaterialPtr> slots;
  for (int i = 0; i < materials; ++i) slots.push_back(Material::make("Pelo", Color::bytes(60, 40, 25)));
  if (style == 7) slots[0]->color = Color::white();  // the band until the hair colour is set
  auto& part = GameObject::create("pelo", &root.transform());
  part.addComponent<MeshRenderer>(mesh, slots);
}

void registerFigureTemplates(Resources& resources) {
  // The style is captured by value because the template runs after this loop variable is gone.
  for (int style = 1; style <= kHairStyles; ++style)
    resources.addTemplate("Pelos/Pelo" + std::to_string(style),
                          [style](GameObject& root) { buildHairStyle(root, style); });
  resources.addTemplate("jugador", [](GameObject& root) {
    auto& library = world().system<TextureLibrary>();
    buildFootballer(
        root, {library.load("Botas/negras"), nullptr, library.load("Pieles/piel1"), library.load("Dorsales/blanco")});
  });
}

}  // namespace assets::figures

#include "engine/render/blob_shadow.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace engine {

namespace {

// A white disc whose alpha falls off from the centre; shared by every shadow.
const TexturePtr& softDisc() {
  static const TexturePtr texture = [] {
    constexpr int kSize = 64;
    auto t = std::make_shared<Texture>(kSize, kSize, "BlobShadow");
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        t->setPixel(x, y, {1, 1, 1, smoothStep(1, 0, d)});
      }
    return t;
  }();
  return texture;
}

}  // namespace

BlobShadow::BlobShadow() {
  auto m = Material::make("BlobShadow", Color::black(), softDisc());
  m->transparent = true;
  m->lit = false;
  setSharedMaterials({m});
  disc_ = Mesh::plane(1);
  disc_->setName("BlobShadow");
}

void BlobShadow::collect(const ViewContext& view, std::vector<DrawItem>& out) {
  Vector3 p = transform().position();
  float height = p.y - groundHeight;
  if (height < -0.5f || height >= fadeHeight || fadeHeight <= 0) return;
  material(0).color.a = opacity * clamp01(1 - std::max(height, 0.0f) / fadeHeight);
  // The plane primitive is 10 wide; lift the disc a little to keep it above the ground.
  float scale = radius * 2 / 10;
  collectMesh(disc_, Matrix4::trs({p.x, groundHeight + 0.01f, p.z}, Quaternion::identity(), {scale, 1, scale}), view,
              out);
}

}  // namespace engine

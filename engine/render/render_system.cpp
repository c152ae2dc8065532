/*
 * Runs a frame in a fixed order: enabled renderers advance, each enabled camera gathers and sorts
 * its draw items for the backend, then the overlay goes on top. Components register as raw
 * pointers and must be removed before they die. The item list is shared between cameras and
 * refilled for each, so its contents count for one view only.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/headless_backend.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

template <class T>
void erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

RenderSystem::RenderSystem() : backend_(std::make_unique<HeadlessBackend>()) {}
RenderSystem::~RenderSystem() = default;

// A null backend is ignored, so with the headless one set at construction there is always one to
// draw with.
void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
  if (backend) backend_ = std::move(backend);
}

void RenderSystem::remove(Renderer& r) { erase(renderers_, &r); }
void RenderSystem::remove(Camera& c) { erase(cameras_, &c); }
void RenderSystem::remove(Light& l) { erase(lights_, &l); }

SceneLighting RenderSystem::lighting() const {
  SceneLighting light;
  light.ambient = ambientLight;
  // The first enabled light in registration order wins and the rest are ignored. With none, the
  // defaults of SceneLighting stay, apart from the ambient colour.
  for (Light* l : lights_)
    if (l->isActiveAndEnabled()) {
      light.direction = l->transform().forward();
      light.color = l->color;
      light.intensity = l->intensity;
      break;
    }
  return light;
}

void RenderSystem::drawCamera(const Camera& camera, const SceneLighting& light) {
  CameraView view = camera.view();
  ViewContext context{&camera, view.position, camera.transform().forward(), backend_->drawsVertices()};
  items_.clear();
  for (Renderer* r : renderers_) {
    if (!r->isActiveAndEnabled()) continue;
    int layer = r->gameObject().layer();
    // Layer 5 is tested against bit 1 << 5 = 32 of the mask. A layer outside 0 to 31 has no bit
    // and is drawn by every camera.
    if (layer >= 0 && layer < 32 && !(camera.cullingMask & (1u << layer))) continue;
    r->collect(context, items_);
  }
  // Opaque first in submission order, then transparent from far to near.
  auto firstTransparent =
      std::stable_partition(items_.begin(), items_.end(), [](const DrawItem& d) { return !d.material->transparent; });
  // The stable sort leaves surfaces at equal distance in submission order, so they don't swap from
  // frame to frame.
  std::stable_sort(firstTransparent, items_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
  backend_->drawView(view, items_, light);
  stats_.views++;
  stats_.drawItems += static_cast<int>(items_.size());
}

void RenderSystem::render() {
  Input& input = world().input();
  int width = std::max(1, input.screenWidth()), height = std::max(1, input.screenHeight());
  // Reset before drawing, because drawCamera adds to these counts camera by camera.
  stats_ = {};
  float dt = world().time().deltaTime;
  // By index: a renderer that switches another on or off while advancing leaves the list valid.
  for (size_t i = 0; i < renderers_.size(); ++i)
    if (renderers_[i]->isActiveAndEnabled()) renderers_[i]->advance(dt);

  backend_->beginFrame(width, height);
  std::vector<Camera*> order;
  for (Camera* c : cameras_)
    if (c->isActiveAndEnabled()) order.push_back(c);
  // Render targets first, so that the screen's cameras and the overlay can show them.
  std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
    bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
    if (ta != tb) return ta;
    return a->depth < b->depth;
  });
  // Worked out once, after the renderers have advanced, and shared by all views of the frame.
  SceneLighting light = lighting();
  for (Camera* c : order) drawCamera(*c, light);

  for (auto& paint : painters_) paint(overlay_);
  // Counted after the painters have added their quads and before the list is emptied.
  stats_.overlayQuads = static_cast<int>(overlay_.quads().size());
  backend_->drawOverlay(overlay_, width, height);
  overlay_.clear();
  backend_->endFrame();
}

}  // namespace engine

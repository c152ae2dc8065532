#pragma once
// The render system: each frame it draws every enabled camera (render targets first, then
// by depth) with the renderers its culling mask takes, then the 2D overlay over the whole
// screen. The backend is chosen once at start (OpenGL with a window, headless otherwise);
// game code never knows which one runs.
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/draw2d.h"
#include "engine/render/render_backend.h"
#include "engine/scene/system.h"

namespace engine {

class Camera;
class Light;
class Renderer;

class RenderSystem : public System {
 public:
  RenderSystem();
  ~RenderSystem() override;

  void setBackend(std::unique_ptr<RenderBackend> backend);
  RenderBackend& backend() { return *backend_; }

  // The 2D layer drawn over the cameras at the end of the render step, then emptied.
  // Fill it before the render step, or from a painter, which runs during the render step
  // right before the overlay is drawn (painters run in the order they were added).
  DrawList2D& overlay() { return overlay_; }
  void addOverlayPainter(std::function<void(DrawList2D&)> painter) { painters_.push_back(std::move(painter)); }

  Color ambientLight{0.35f, 0.37f, 0.42f, 1};

  // Registration by the components themselves.
  void add(Renderer& r) { renderers_.push_back(&r); }
  void remove(Renderer& r);
  void add(Camera& c) { cameras_.push_back(&c); }
  void remove(Camera& c);
  void add(Light& l) { lights_.push_back(&l); }
  void remove(Light& l);
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Renderer*>& renderers() const { return renderers_; }

  // What the last frame drew.
  struct FrameStats {
    int views = 0;
    int drawItems = 0;
    int overlayQuads = 0;
  };
  const FrameStats& lastFrame() const { return stats_; }

  void render() override;

 private:
  SceneLighting lighting() const;
  void drawCamera(const Camera& camera, const SceneLighting& light);

  std::unique_ptr<RenderBackend> backend_;
  DrawList2D overlay_;
  std::vector<std::function<void(DrawList2D&)>> painters_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<DrawItem> items_;  // reused from view to view
  FrameStats stats_;
};

}  // namespace engine

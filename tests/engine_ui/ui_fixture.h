/*
 * Gives UI tests a fixture that sets the screen size, creates canvases and placed elements, and
 * turns touches into pointer events. Each press, move or release runs frames before returning, so
 * the UI has handled one event before the next arrives. Tests then read component state directly
 * or inspect the quads that the headless backend collected.
 */
#pragma once
// A world with a 1080 × 1920 screen, helpers that build UI elements, and scripted touches.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "tests/support/expect_near.h"
#include "tests/support/world_test.h"

namespace test {

using engine::Vector2;

inline void expectRect(const engine::Rect2D& r, float x, float y, float w, float h, float tolerance = 0.01f) {
  EXPECT_NEAR(r.x, x, tolerance);
  EXPECT_NEAR(r.y, y, tolerance);
  EXPECT_NEAR(r.width, w, tolerance);
  EXPECT_NEAR(r.height, h, tolerance);
}

// Filled by position, so the field order matters. The size is added to the span between the
// anchors: with x anchors 0 and 1, a width of 0 means as wide as the parent.
struct Placement {
  Vector2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
  Vector2 size{100, 100};
  Vector2 position{0, 0};
};

class UiTest : public WorldTest {
 protected:
  UiTest() { world.input().setScreen(1080, 1920, 160); }

  engine::UiSystem& ui() { return world.system<engine::UiSystem>(); }
  engine::Canvas& canvas(const std::string& name = "Canvas") {
    auto& object = engine::GameObject::create(name);
    object.addComponent<engine::RectTransform>();
    return object.addComponent<engine::Canvas>();
  }
  engine::RectTransform& element(const std::string& name, engine::Transform& parent, const Placement& p = {}) {
    auto& object = engine::GameObject::create(name, &parent);
    auto& rect = object.addComponent<engine::RectTransform>();
    rect.setAnchors(p.anchorMin, p.anchorMax);
    rect.setPivot(p.pivot);
    rect.setSizeDelta(p.size);
    rect.setAnchoredPosition(p.position);
    return rect;
  }
  engine::Image& image(const std::string& name, engine::Transform& parent, const Placement& p = {}) {
    return element(name, parent, p).gameObject().addComponent<engine::Image>();
  }

  void press(Vector2 at, int finger = 0) {
    world.input().pointerDown(finger, at);
    frames();
  }
  void moveTo(Vector2 at, int finger = 0) {
    world.input().pointerMove(finger, at);
    frames();
  }
  void release(Vector2 at, int finger = 0) {
    world.input().pointerUp(finger, at);
    frames();
  }
  void tap(Vector2 at) {
    press(at);
    release(at);
  }
  // A straight drag in `steps` frames, released at the end.
  void drag(Vector2 from, Vector2 to, int steps) {
    press(from);
    // The last step has share 1 and lands on the end point, so the release adds no movement. With
    // zero steps the loop, and its division, is skipped.
    for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / steps));
    release(to);
  }

  // The overlay quads of the last frame.
  const std::vector<engine::Quad2D>& overlay() {
    // The reference cast throws if the backend is not the headless one. Copy the list to compare
    // it with a later frame.
    return dynamic_cast<engine::HeadlessBackend&>(world.system<engine::RenderSystem>().backend()).overlay();
  }
};

}  // namespace test

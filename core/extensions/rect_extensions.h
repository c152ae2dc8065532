#pragma once
// Routines on UI rectangles, offered with the library. The margins are the offsets of the
// rectangle's lower-left corner (left, bottom) and upper-right corner (right, top) from
// their anchors; setting one keeps the others.
namespace engine {
class RectTransform;
}

namespace Extensions::Engine {

struct RectExtensions {
  static void SetLeftMargin(engine::RectTransform& rect, float left);
  static void SetBottomMargin(engine::RectTransform& rect, float bottom);
  static void SetRightMargin(engine::RectTransform& rect, float right);
  static void SetTopMargin(engine::RectTransform& rect, float top);
  // One coordinate of the anchored position.
  static void SetPosX(engine::RectTransform& rect, float x);
  static void SetPosY(engine::RectTransform& rect, float y);
};

}  // namespace Extensions::Engine

#pragma once
// Transparency and input switches for a whole branch of the UI. Nested groups multiply
// their alpha and combine their switches: a branch is interactable and blocks raycasts
// only when every group above it says so.
#include "engine/scene/component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1;             // clamped to 0..1 where it is used
  bool interactable = true;    // controls below still catch touches but ignore them
  bool blocksRaycasts = true;  // false: touches pass through the branch to what lies below
};

}  // namespace engine

#pragma once
// What the pop-up and the affinity notice share: a panel that grows in along its curves,
// stays a moment and shrinks away, its transparency on its own canvas group and its size on
// its own scale. `_active` is true from a Show until the shrinking has ended.
#include "engine/math/curve.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class CanvasGroup;
}

class GrowingPanel : public engine::Behaviour {
 public:
  float showSpeed = 1.5f;  // growing and shrinking, in routine time per second
  engine::AnimationCurve _scaleCurve, _fadeCurve;
  float waitTime = 1;
  engine::Ref<engine::CanvasGroup> cr;
  float t = 0;
  bool _active = false;

  bool IsShowing() const { return _active; }

 protected:
  // Takes the object's canvas group, transparent.
  void takeCanvas();
  // Shown from the start again: a Show while one is on screen restarts it rather than
  // running a second display beside the first.
  void restart();
  // From the end of the frame: grows along the curves, stays `waitTime` seconds, then shrinks
  // (transparency and scale 1 − t) and hides the panel.
  engine::Routine ShowCR();
  engine::Routine HideCR();
  // Once the stay is over, before the shrinking starts.
  virtual void onStayOver() {}
  // Once shrunk, before the panel hides.
  virtual void onShrunk() {}
  void setLook(float alpha, float scale);
};

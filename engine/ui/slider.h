#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider
// from left to right. A two-position slider (whole numbers, its bounds one apart: an on/off
// switch) is turned over by a tap instead, wherever it lands; a drag moves it as any slider.
// The fill rectangle stretches to the value and the handle stands on it.
#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public PointerHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // The bounds may come in either order; the value is kept inside them.
  void setRange(float min, float max);
  void setWholeNumbers(bool whole);

  float value() const { return value_; }
  // Clamped (and rounded for whole numbers); listeners hear only real changes.
  void setValue(float value);
  void setValueWithoutNotify(float value);
  float normalizedValue() const;
  void setNormalizedValue(float normalized);

  bool takesPress() const override { return true; }
  bool takesDrag() const override { return true; }
  void pointerDown(const PointerEventData& event) override;
  void pointerClick(const PointerEventData& event) override;
  void beginDrag(const PointerEventData& event) override;
  void drag(const PointerEventData& event) override;

  void prepareLayout() override { showValue(); }

 private:
  bool twoPositions() const;
  float constrained(float value) const;
  void set(float value, bool notify);
  void setFromScreen(Vector2 point);
  void showValue();

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  bool dragged_ = false;  // since the last press
};

}  // namespace engine

#pragma once
// Lays the shown children of a list's content one under the other from its top, a row each,
// so that a list showing only some of its buttons (the locker's owned items) has no gaps.
#include "engine/scene/behaviour.h"

namespace scenes {

class StackedRows : public engine::Behaviour {
 public:
  float rowHeight = 400;
  float top = 0;  // above the first row

  // Before the frame is drawn.
  void onLateFrame() override;
};

}  // namespace scenes

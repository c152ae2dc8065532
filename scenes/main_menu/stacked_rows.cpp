/*
 * Recomputes the row positions every late frame, so a child shown or hidden needs no call to close
 * or open its slot.
 */
#include "scenes/main_menu/stacked_rows.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace scenes {

void StackedRows::onLateFrame() {
  // Half a row down, for centred rows: rowHeight 400 and top 0 give -200, -600, -1000.
  float y = -top - rowHeight / 2;
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf()) continue;
    if (auto* rect = child->getComponent<engine::RectTransform>()) rect->setAnchoredPosition({0, y});
    y -= rowHeight;
  }
}

}  // namespace scenes

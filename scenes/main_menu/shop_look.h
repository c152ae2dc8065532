#pragma once
// The pieces the shop's and the locker's screens share: a scroll list whose content grows
// from the top, the shop's pictures, and the price tag of an item button.
#include <string>

#include "scenes/main_menu/menu_look.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace scenes::look {

// "<name>/Viewport/Content": a vertical scroll view clipped to its place, the content
// anchored across its top, `contentHeight` high.
engine::RectTransform& scrollList(const std::string& name, engine::Transform& parent, const ui::Place& place,
                                  float contentHeight);
// A picture of the shop ("Tienda/…", "Iconos/…"), shown whole, painted when first shown.
engine::Image& shopPicture(const std::string& name, engine::Transform& parent, const ui::Place& place,
                           const std::string& path);
// The price tag "Image (1)" with the coin and the price "Text (2)".
void priceTag(engine::Transform& button, const ui::Place& place);
// A row's place `i` rows down a list of rows `height` high with gaps between them.
ui::Place listRow(int i, float width, float height);

}  // namespace scenes::look

#pragma once
// Icons and what pairs one with a text: a row, and the coin and energy counters.
#include <functional>
#include <string>

#include "assets/textures/icon_textures.h"
#include "scenes/ui/basics.h"
#include "scenes/ui/texts.h"

namespace scenes::ui {

// An icon's picture (kit_textures.h: iconTexture; kit_textures of assets for shirts and
// boots) shown whole at the place.
engine::Image& icon(const std::string& name, engine::Transform& parent, const Place& place, engine::TexturePtr picture);
// The same, its picture made when the icon is first shown and kept from then on: for the many
// pictures of sections that open later (a picture something sets before then is kept).
engine::Image& lazyIcon(const std::string& name, engine::Transform& parent, const Place& place,
                        std::function<engine::TexturePtr()> picture);

// An icon as tall as the row at its left and the text beside it, left-aligned: children
// "Icono" and "Texto". Returns the text, which the caller may localise or update.
engine::Text& iconRow(const std::string& name, engine::Transform& parent, const Place& place,
                      engine::TexturePtr picture, const std::string& value, const TextStyle& style = kBodyStyle);

// A dark pill with the coin (or energy) icon and a bold number: children "Icono" and
// "Valor". Returns the number's text ("0" at first).
engine::Text& coinCounter(const std::string& name, engine::Transform& parent, const Place& place);
engine::Text& energyCounter(const std::string& name, engine::Transform& parent, const Place& place);
inline constexpr engine::Vector2 kCounterSize{320, 96};  // room for seven digits

}  // namespace scenes::ui

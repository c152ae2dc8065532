#pragma once
// The hair styles of the footballer, numbered 1 to kHairStyles, built from primitives as
// the resource templates "Pelos/Pelo" + number. A hair model sits where the head of a
// figure standing at the model's origin is, so that copied at the figure's spot and moved
// under its head-top bone it fits the head. Its first renderer carries the colour on
// material 0, except style 7 (a band on material 0, the hair on material 1) and style 10
// (two tones of hair on materials 0 and 1).
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"

namespace assets::figures {

inline constexpr int kHairStyles = 12;

// Builds style `style` (1..kHairStyles) under `root`; other numbers build nothing.
void buildHairStyle(engine::GameObject& root, int style);
// Adds the templates "Pelos/Pelo1" … "Pelos/Pelo12" and the footballer body "jugador".
void registerFigureTemplates(engine::Resources& resources);

}  // namespace assets::figures

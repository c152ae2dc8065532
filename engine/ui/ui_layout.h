#pragma once
// The layout pass of one root canvas: every active element below it, parents before
// children and siblings in order, which is also the draw order (later on top). Each
// element gets its screen matrix, rectangle and corners, the alpha and switches of the
// canvas groups above it and the clip of the masks above it; RectTransforms keep the result.
#include <vector>

#include "engine/ui/ui_element.h"

namespace engine {

class Canvas;

void layoutCanvas(Canvas& canvas, std::vector<UiElement>& out);

}  // namespace engine

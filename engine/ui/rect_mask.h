#pragma once
// Clips the element's descendants to its rectangle: outside it they are neither drawn nor
// touched. A scroll view's viewport carries one.
#include "engine/scene/component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine

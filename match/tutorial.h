#pragma once
// The first-match tutorial overlay. For now it only opens its overlay when the match hands
// the user a play of the first match; its steps, and the first-match flag they set, come
// with the tutorial itself.
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"

class Tutorial : public engine::Behaviour {
 public:
  void Show() { gameObject().setActive(true); }
};

#pragma once
// The shop tutorial after the first match; held by the hub for the newspaper to open. Its
// steps come with the shop.
#include "engine/scene/behaviour.h"

class TutorialTienda : public engine::Behaviour {
 public:
  // Starts the tutorial at its first step; the newspaper calls it after the first match.
  void Show() {}
};

#pragma once
// Opened when a purchase costs more coins than the user has; offers a video for 50 coins.
#include "engine/scene/behaviour.h"

class PanelNoDinero : public engine::Behaviour {
 public:
  void Show();
  // The reward comes when the advert has been shown or has failed; the panel hides at once.
  void ShowVideo();
};

#pragma once
// Opened when an action needs energy and there is none; offers a video for 5 energy.
#include "core/menu_receivers.h"
#include "engine/scene/behaviour.h"

class PanelNoEnergia : public engine::Behaviour, public NoEnergyPrompt {
 public:
  void Show() override;
  // The reward comes when the advert has been shown or has failed; the panel hides at once.
  void ShowVideo();
};

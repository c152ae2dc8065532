#pragma once
// The notice that an affinity action was already used since the last match: an image that
// grows in, stays half a second and shrinks away.
#include "career/growing_panel.h"

class PanelAffinity : public GrowingPanel {
 public:
  PanelAffinity() { waitTime = 0.5f; }

  void Show();

  void onFirstFrame() override;
};

#pragma once
// Localises a static label once, when it is created: the text widget on the same object
// holds the key, and shows the upper-cased text of the game's language. A key the language
// lacks leaves the key on the label.
#include "engine/scene/behaviour.h"

class AutoLocalizingText : public engine::Behaviour {
 public:
  void onCreate() override;
};

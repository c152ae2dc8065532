#pragma once
// The return loading scene after a match or a training: loads the main menu and shows
// how far it has come as a percentage.
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

class PantallaLoad : public engine::Behaviour {
 public:
  static constexpr int kMainMenuScene = 2;

  engine::Ref<engine::Text> loadingText;

  // "LOADING: 50%" in the language: a held load stops at 0.9, which counts as all of it.
  static std::string progressText(const std::string& language, float progress);

  void onFirstFrame() override;

 private:
  engine::Routine Load();
};

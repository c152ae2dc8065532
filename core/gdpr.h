#pragma once
// The consent scene: the privacy page on demand, and the initial loading scene, loaded
// from the start and opened once the user accepts.
#include <memory>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_list.h"

class GDPR : public engine::Behaviour {
 public:
  static constexpr const char* kNextScene = "CargaInicio";

  void OnLinkButton();
  void OnAcceptButton();

  void onFirstFrame() override;

 private:
  std::shared_ptr<engine::BackgroundLoad> loading;
};

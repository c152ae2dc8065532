#pragma once
// The relay that the footballer's animation clips call at fixed frames: the kick at the
// contact frame, the moments the user may aim, the dribble's start and touches, the reset of
// the play type and the end of the celebration. Every relay but the end of the celebration
// acts only in the scenes where the footballer takes plays.
#include <string>
#include <string_view>

#include "engine/anim/animation_event_receiver.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class JugadorMover;
class Pelota;
class SpectacularCameraController;

class AnimationEvents : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  engine::Ref<Pelota> pelotaScript;                       // scene, or "BallGuapa"
  engine::Ref<SpectacularCameraController> cameraScript;  // scene, or "Camera"
  engine::Ref<JugadorMover> jugadorMover;
  std::string activeScene;

  void ChutarPelota();
  void EnableGesture();
  void EnableGestureDribbling();
  void TriggerDribble();
  void ResetTipoTiro();
  void ConducirPelota();
  void StopCelebration();

  void onAnimationEvent(std::string_view name) override;
  void onFirstFrame() override;

 private:
  bool relaysHere() const;
};

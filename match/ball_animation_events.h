#pragma once
// On the animated copy of the ball ("PlayerGhost", whose child "Pelotilla" is the copy): the
// events of its chest-control and bicycle-kick clips hide the real ball while the copy moves,
// and hand the copy's place back to the real ball when the move ends.
#include <string_view>

#include "engine/anim/animation_event_receiver.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class MeshRenderer;
}

class BallAnimationEvents : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  engine::Ref<engine::MeshRenderer> trueBallRenderer;  // scene, or the one of "BallGuapa"
  engine::Ref<engine::MeshRenderer> fakeBallRenderer;  // scene, or the one of "Pelotilla"

  void HideBall();
  void ShowBall();

  void onCreate() override;
  void onAnimationEvent(std::string_view name) override;

 private:
  void show(bool real);
};

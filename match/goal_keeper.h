#pragma once
// The goalkeeper, scene object "Porteraso". For now it offers what the match, the ball and
// the play set-up call: back to its line before a play and after each outcome, at a post for
// a corner, the live-shot flags the kick and the outcomes set, the hold of the ball, and its
// state machine that the ball freezes while the user aims. Dives and saves come with the
// goalkeeper itself.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

class GoalKeeper : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> paloIzq, paloDer;  // scene: the posts
  engine::Ref<engine::Animator> _animator;
  // Scene data: how far in front of the goal line the keeper stands.
  float _goalKeeperZ = -0.5f;
  bool _isJumped = true;
  bool _isShootEnd = true;

  // The shot is live.
  void eventShootBegin() {
    _isJumped = false;
    _isShootEnd = false;
  }
  void eventShootFinish(bool) { _isShootEnd = true; }
  // Back on the line, facing the pitch.
  void reset();
  void GoalKeeperSave(bool value);
  void ColocarParaCornerIzq() { standAt(paloIzq); }
  void ColocarParaCornerDer() { standAt(paloDer); }

  void onCreate() override;

 private:
  void standAt(const engine::Ref<engine::Transform>& post);
};

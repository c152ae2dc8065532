#pragma once
// Everyone and everything on the pitch of the match scene: the ball and its ghost, the user's
// footballer with his state machine and relays, the animated copy of the ball, his three
// teammates, four defenders, the free-kick wall, the goalkeeper and its ball-target marker,
// the swipe listener with the finger's trail, the celebration camera and the tutorial.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class AnimationEvents;
class ColocarJugadoresCampo;
class Pelota;
class ShootGestureListener;
class Tutorial;

namespace scenes {

struct GoalArea;
struct MatchSceneData;

struct PitchActors {
  Pelota* pelota = nullptr;
  engine::GameObject* player = nullptr;  // "PlayerNoDebug"
  engine::GameObject* body = nullptr;    // its body model
  engine::Transform* posCuerpo = nullptr;
  ColocarJugadoresCampo* jugadores = nullptr;
  AnimationEvents* relevos = nullptr;
  ShootGestureListener* listener = nullptr;
  Tutorial* tutorial = nullptr;
};

// `cameraRig` is the match camera's rig, which the ball and the footballer drive.
PitchActors buildPitchActors(const MatchSceneData& data, const GoalArea& area, engine::GameObject& cameraRig);

}  // namespace scenes

#pragma once
// Everyone and everything on the pitch of the match scene: the ball and its ghost, the user's
// footballer with his state machine and relays, the animated copy of the ball, his three
// teammates, four defenders, the free-kick wall, the goalkeeper and its ball-target marker,
// the swipe listener with the finger's trail and the celebration camera.
#include <string>

namespace engine {
class Camera;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

class AnimationEvents;
class ColocarJugadoresCampo;
class Pelota;
class ShootGestureListener;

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
};

// `cameraRig` is the match camera's rig, which the ball and the footballer drive.
PitchActors buildPitchActors(const MatchSceneData& data, const GoalArea& area, engine::GameObject& cameraRig);

// The pieces the training scene shares with the match (with the keeper of match_keeper.h): a
// footballer figure under `holder` in the scene's kit; the ball's look.
engine::GameObject& buildFigure(const std::string& name, engine::GameObject& holder, const std::string& skin);
engine::MeshRenderer& buildBallModel(const std::string& name, engine::GameObject& holder, const MatchSceneData& data);
// The swipe listener's finger trail and its references: the camera it projects through, the
// goal's and the area's aiming planes, the ground and the ball.
void wireShotListener(ShootGestureListener& shots, const MatchSceneData& data, const GoalArea& area,
                      engine::Transform& ball, engine::Camera& camera);

}  // namespace scenes

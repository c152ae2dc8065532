#pragma once
// Everyone on the pitch of the match scene: the ball, the user's footballer, his three
// teammates, four defenders, the free-kick wall, the goalkeeper and its ball-target marker.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ColocarJugadoresCampo;
class Pelota;

namespace scenes {

struct MatchSceneData;

struct PitchActors {
  Pelota* pelota = nullptr;
  engine::GameObject* player = nullptr;  // "PlayerNoDebug"
  engine::GameObject* body = nullptr;    // its body model
  engine::Transform* posCuerpo = nullptr;
  ColocarJugadoresCampo* jugadores = nullptr;
};

PitchActors buildPitchActors(const MatchSceneData& data);

}  // namespace scenes

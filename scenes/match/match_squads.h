#pragma once
// The user's three teammates and the rival's four defenders, each with its zone, colliders,
// state machine and relays, the free-kick wall with its members, the aim points at goal and
// the goal reference the teammates' ray looks for, all under the play set-up "Defensas".
class ColocarJugadoresCampo;
class Pelota;

namespace scenes {

struct GoalArea;
struct MatchSceneData;

ColocarJugadoresCampo& buildSquads(const MatchSceneData& data, const GoalArea& area, Pelota& ball);

}  // namespace scenes

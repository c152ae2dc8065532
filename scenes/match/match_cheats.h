#pragma once
// The developer's shot-tuning overlay on the match's canvas: a column of buttons on the left,
// hidden until five taps in the top-right corner open it (with the developer setting only).
namespace engine {
class Transform;
}

class Cheats;
class MatchSimulation;

namespace scenes {

Cheats& buildMatchCheats(engine::Transform& canvas, MatchSimulation& sim);

}  // namespace scenes

#pragma once
// The match's end screen: the result with both clubs, four balloons with the user's
// counters, the salary line, the double-salary offer, the coach's and the fans' panels and
// the leave button. Hidden until the final whistle.
namespace engine {
class Transform;
}

class MatchSimulation;

namespace scenes {

void buildEndScreen(engine::Transform& canvas, MatchSimulation& sim);

}  // namespace scenes

#pragma once
// The two event lists beside the scoreboard, one per club: each event takes its club's next
// free line, with the minute and a localised word, and an icon copied beside it. A full
// list drops further events of its club.
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class ActionsHandler : public engine::Behaviour {
 public:
  enum class ActionTypes : int {
    BENCH = 0,
    CAPTAIN = 1,
    SUBSTITUTED = 2,
    ENTER_FIELD = 3,
    YELLOW_CARD = 4,
    RED_CARD = 5,
    GOAL = 6,
  };

  // Scene data. The lists of team 2 and the icon anchors are at least as long as
  // actionsTextT1.
  std::vector<engine::Ref<engine::Text>> actionsTextT1, actionsTextT2;
  std::vector<engine::Ref<engine::RectTransform>> actionsImageT1, actionsImageT2;
  engine::Ref<engine::Transform> parentT1, parentT2;
  // Resource templates of the icons: 0 substitution and entry, 1 card, 2 goal.
  std::vector<std::string> ActionTemplates;

  int _actionTeam1 = 0, _actionTeam2 = 0;
  int _maxActions = 0;

  // Team 1 is the home club; any other value the visiting club.
  void AddAction(int team, ActionTypes action, int minute);

  // The lists are emptied when the component is created, before any first-frame step, so
  // the bench or captain line booked on the match's first frame is never lost.
  void onCreate() override;
};

#pragma once
// Takes each play handed to the user until the interactive play does: a few seconds after
// the play starts it reports an outcome to the match simulation as the pitch would. It
// reports a failure unless the next outcomes are queued (tests queue them).
#include <deque>

#include "engine/scene/behaviour.h"

class PlayStandIn : public engine::Behaviour {
 public:
  enum class Outcome { Failure, Pass, Goal, Assist };

  // Scene data: seconds from the start of a play to its report.
  float secondsToReport = 3;
  std::deque<Outcome> outcomes;

  void onFrame() override;

 private:
  engine::Routine Report();

  int playsSeen_ = 0;
};

/*
 * Measures, each physics step, the unsigned x gap from the body to each assigned hand point.
 */
#include "match/goal_keeper_clone.h"

#include <cmath>

#include "engine/scene/game_object.h"

void GoalKeeperClone::onFixedStep() {
  const float x = transform().position().x;
  if (_pointLeft) nearDistanceLeft = std::fabs(_pointLeft->position().x - x);
  if (_pointRight) nearDistanceRight = std::fabs(_pointRight->position().x - x);
}

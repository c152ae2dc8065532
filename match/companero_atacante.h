#pragma once
// An attacking teammate of the user. The match dresses it (kit on the body under
// "CuerpoDelantero", shirt number); its runs, chases and finishes come with the actors.
#include "engine/scene/behaviour.h"

class CompaneroAtacante : public engine::Behaviour {
 public:
  int myID = 0;
};

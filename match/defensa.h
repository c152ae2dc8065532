#pragma once
// A defender of the rival club. The match dresses it (kit on the body under
// "CuerpoDefensa", shirt number); its marking and blocks come with the actors.
#include "engine/scene/behaviour.h"

class Defensa : public engine::Behaviour {};

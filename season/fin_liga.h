#pragma once
// The end of the season. Until promotion, relegation and the offers are built, its
// Continue starts the next season with the same club.
#include "engine/scene/behaviour.h"

class FinLiga : public engine::Behaviour {
 public:
  void Show();
  // Bound to the panel's Continue.
  void Continuar();
};

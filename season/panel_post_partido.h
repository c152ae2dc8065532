#pragma once
// The matchday results after a match. Until the results, the standings update and the
// newspaper are built, it advances the matchday and offers a Continue that brings the menu
// back with the salary counted on the top bar (past matchday 30: the end of the season).
#include "engine/scene/behaviour.h"

class PanelPostPartido : public engine::Behaviour {
 public:
  // `maletin`: the newspaper in briefcase mode.
  void Show(bool maletin);
  // Bound to the panel's Continue.
  void Continuar();
};

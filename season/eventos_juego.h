#pragma once
// The random career events. Until the events are built, only the briefcase penalty after a
// match whose bribe was caught: the notice, the affinity losses, and its Continue.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

class EventosJuego : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> textPostEvento;
  engine::Ref<engine::Text> resultadoPostEvento;

  void PostEventMaletin();
  // Bound to the notice's Continue.
  void Continuar();
};

#pragma once
// The standings view. Until the table is built it only opens, with the next match's line
// that the hub writes.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

class PanelClasificacion : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> nextMatch;

  void Show();
};

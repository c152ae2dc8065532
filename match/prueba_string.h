#pragma once
// The developers' name test: a sentence with the career's name in it.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

class PruebaString : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> prueba;  // scene

  void onFirstFrame() override;
};

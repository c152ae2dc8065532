#pragma once
// On a teammate's animated model: the kick clip's contact frame runs the feet's shot here.
#include <string_view>

#include "engine/anim/animation_event_receiver.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"
#include "match/companero_atacante.h"
#include "match/companero_pies.h"

class AtacanteAnimationEvents : public engine::Behaviour, public engine::AnimationEventReceiver {
 public:
  engine::Ref<CompaneroAtacante> at;  // scene
  engine::Ref<CompaneroPies> pies;    // scene

  void ChutarPelota() {
    if (pies) startRoutine(pies->Chutar());
  }
  void TryRemate() {}
  void onAnimationEvent(std::string_view name) override {
    if (name == "ChutarPelota")
      ChutarPelota();
    else if (name == "TryRemate")
      TryRemate();
  }
};

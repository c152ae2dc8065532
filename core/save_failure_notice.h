#pragma once
// The line that tells the player, in their language, that progress cannot be saved and why.
// It lives on a canvas of its own under the game manager's object, so it shows over whatever
// scene is open and survives scene loads; hidden until Show, then up for `shownSeconds` of
// real time. The game manager calls Show once when saving starts to fail, not at every
// failed save.
#include <string>
#include <string_view>

#include "engine/store/key_value_store.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

namespace engine {
class Text;
}

class SaveFailureNotice : public engine::Behaviour {
 public:
  using Cause = engine::KeyValueStore::SaveFailure::Cause;

  // Scene data: the panel starts hidden.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> message;
  float shownSeconds = 6;

  // The localisation key that says why.
  static std::string_view KeyFor(Cause cause);
  void Show(Cause cause, const std::string& language);
  bool IsShowing() const;

 private:
  engine::Routine HideLater();
  engine::RoutineHandle hiding_;
};

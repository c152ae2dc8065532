/*
 * Puts up a localized message for a failed save and takes it down after a delay. Show fills the
 * text, opens the panel and restarts the timer that HideLater runs.
 */
#include "core/save_failure_notice.h"

#include "core/localization.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

std::string_view SaveFailureNotice::KeyFor(Cause cause) {
  switch (cause) {
    case Cause::Full: return "Guardado.Error.Lleno";
    case Cause::ReadOnly: return "Guardado.Error.SoloLectura";
    case Cause::Other: return "Guardado.Error.Otro";
  }
  return "Guardado.Error.Otro";
}

void SaveFailureNotice::Show(Cause cause, const std::string& language) {
  const std::string_view key = KeyFor(cause);
  if (engine::Text* text = message.get())
    text->setText(Localization::GetString(language, key).value_or(std::string(key)));
  if (engine::GameObject* shown = panel.get()) shown->setActive(true);
  // Without this, a second Show 4 seconds into a 6-second display would be hidden after 2 seconds
  // by the first timer.
  if (!hiding_.finished()) stopRoutine(hiding_);
  hiding_ = startRoutine(HideLater());
}

bool SaveFailureNotice::IsShowing() const { return panel && panel->activeSelf(); }

engine::Routine SaveFailureNotice::HideLater() {
  co_await engine::waitRealSeconds(shownSeconds);
  if (engine::GameObject* shown = panel.get()) shown->setActive(false);
}

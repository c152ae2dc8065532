/*
 * Checks a text each late frame and switches one object on while it is filled and an optional
 * other one off.
 */
#include "scenes/ui/shown_while_filled.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace scenes::ui {

void ShownWhileFilled::onLateFrame() {
  if (!source || !shown) return;
  // Spaces and line feeds count as blank, and so does an empty text.
  const bool filled = source->text().find_first_not_of(" \n") != std::string::npos;
  if (shown->activeSelf() != filled) shown->setActive(filled);
  // The two must differ, so being equal to `filled` means it needs switching.
  if (shownWhenBlank && shownWhenBlank->activeSelf() == filled) shownWhenBlank->setActive(!filled);
}

void showWhileFilled(engine::GameObject& on, engine::Text& source, engine::GameObject& shown,
                     engine::GameObject* shownWhenBlank) {
  auto& check = on.addComponent<ShownWhileFilled>();
  check.source = &source;
  check.shown = &shown;
  check.shownWhenBlank = shownWhenBlank;
}

}  // namespace scenes::ui

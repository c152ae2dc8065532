/*
 * Binds each kind of localised text to its style from the header, so a change of style there
 * reaches every text built here; `key` is passed on to label() as it is.
 */
#include "scenes/ui/texts.h"

namespace scenes::ui {

engine::Text& title(const std::string& name, engine::Transform& parent, const Place& place, const std::string& key) {
  return label(name, parent, place, key, kTitleStyle);
}

engine::Text& bodyText(const std::string& name, engine::Transform& parent, const Place& place, const std::string& key) {
  return label(name, parent, place, key, kBodyStyle);
}

engine::Text& smallPrint(const std::string& name, engine::Transform& parent, const Place& place,
                         const std::string& key) {
  return label(name, parent, place, key, kSmallStyle);
}

}  // namespace scenes::ui

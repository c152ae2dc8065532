#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/text/utf8.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

constexpr double kCaretBlinkSeconds = 0.5;

size_t characterCount(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); at += decodeUtf8(text, at).length) ++count;
  return count;
}

// UTF-8 continuation bytes look like 10xxxxxx, so the loop backs over them and the resize then
// drops the lead byte too. For the two bytes C3 A9, `at` goes from 2 to 1 and the text is cut to
// 0. Empty text stays empty.
void removeLastCharacter(std::string& text) {
  size_t at = text.size();
  while (at > 0 && (static_cast<unsigned char>(text[at - 1]) & 0xC0) == 0x80) --at;
  text.resize(at > 0 ? at - 1 : 0);
}

}  // namespace

void InputField::append(std::string& to, std::string_view typed) const {
  size_t count = characterCount(to);
  for (size_t at = 0; at < typed.size();) {
    Utf8Char c = decodeUtf8(typed, at);
    at += c.length;
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    if (!c.valid || c.character < 0x20 || c.character == 0x7f) continue;
    if (contentType == ContentType::DigitsOnly && (c.character < U'0' || c.character > U'9')) continue;
    appendUtf8(to, c.character);
    ++count;
  }
}

int InputField::length() const { return static_cast<int>(characterCount(text_)); }

void InputField::setText(std::string_view text) {
  std::string next;
  append(next, text);
  replace(std::move(next));
}

void InputField::replace(std::string next) {
  // A listener that sets the same text again stops here instead of recursing.
  if (next == text_) return;
  text_ = std::move(next);
  show();
  onValueChanged.invoke(text_);
}

void InputField::show() {
  if (Text* shown = textComponent.get()) shown->setText(text_);
  // While the field is edited the caret stands where the placeholder would.
  if (Graphic* hint = placeholder.get()) hint->setEnabled(text_.empty() && !focused_);
}

void InputField::activate() {
  if (focused_ || !isInteractable()) return;
  focused_ = true;
  focusTime_ = world().time().unscaledTime;
  world().system<UiSystem>().focus(this);
  show();
}

void InputField::deactivate() { finishEdit(true); }

void InputField::finishEdit(bool notify) {
  if (!focused_) return;
  focused_ = false;
  if (Text* shown = textComponent.get()) shown->setCaretVisible(false);
  show();
  UiSystem& ui = world().system<UiSystem>();
  if (ui.focusedField() == this) ui.focus(nullptr);
  if (notify) onEndEdit.invoke(text_);
}

bool InputField::beingDestroyed() const {
  if (destroyRequested()) return true;
  for (const GameObject* o = &gameObject(); o; o = o->parentObject())
    if (o->destroyRequested()) return true;
  return false;
}

void InputField::type(std::string_view typed, bool backspace, bool submit, double realTime) {
  std::string next = text_;
  // Backspace acts on the old text, before this frame's typing is added.
  if (backspace) removeLastCharacter(next);
  append(next, typed);
  replace(std::move(next));
  // Visible for the first half of each second since focus: at 1.3 seconds the remainder is 0.3 and
  // the caret shows, at 1.7 it is hidden. `realTime` must run on the same clock as focusTime_.
  if (Text* shown = textComponent.get())
    shown->setCaretVisible(std::fmod(realTime - focusTime_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds);
  // Comes last so that onEndEdit receives the text typed in this same frame.
  if (submit) deactivate();
}

void InputField::pointerClick(const PointerEventData& event) {
  (void)event;
  activate();
}

void InputField::onDisable() {
  Selectable::onDisable();
  // Listeners may refer to objects going down with this one: a field being destroyed
  // (or the whole world) ends its edit without calling them.
  finishEdit(!beingDestroyed());
}

}  // namespace engine

#pragma once
// A one-line text the user types: tapped to edit, fed by the text the platform delivers
// (SDL text input on a desktop, the soft keyboard on a phone). Backspace removes the last
// character, Return or a tap elsewhere ends the edit. The character limit counts
// characters, not bytes; the digits-only mode keeps 0 to 9. Control characters never enter.
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class Input;
class Text;

class InputField : public Selectable, public PointerHandler {
 public:
  enum class ContentType { Standard, DigitsOnly };

  Ref<Text> textComponent;   // shows the text and, while editing, the caret
  Ref<Graphic> placeholder;  // shown while the text is empty and not being edited
  int characterLimit = 0;    // 0: no limit
  ContentType contentType = ContentType::Standard;
  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Characters in the text, as the limit counts them.
  int length() const;
  // Filtered and cut to the limit like typed text.
  void setText(std::string_view text);

  bool isFocused() const { return focused_; }
  void activate();
  void deactivate();

  // One frame of typing while focused (the UI system calls it).
  void type(std::string_view typed, bool backspace, bool submit, double realTime);

  bool takesPress() const override { return true; }
  void pointerClick(const PointerEventData& event) override;

  void onCreate() override { show(); }
  void onDisable() override;

 private:
  // The accepted part of `typed`, appended to `to` within the limit.
  void append(std::string& to, std::string_view typed) const;
  void replace(std::string next);
  void show();
  void finishEdit(bool notify);
  bool beingDestroyed() const;

  std::string text_;
  bool focused_ = false;
  double focusTime_ = 0;
};

}  // namespace engine

#pragma once
// Touches, the mouse, keys and the screen, as the game reads them during a frame.
// Backends (the window, a script, a test) feed events; `beginFrame` turns them into
// this frame's state. Each touch changes phase at most once per frame, so a tap
// that goes down and up within one frame is still seen as began, then ended.
#include <array>
#include <string>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "engine/math/vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels from the bottom-left corner
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

enum class Key {
  Unknown,
  Escape,
  Space,
  Return,
  Backspace,
  Tab,
  Left,
  Right,
  Up,
  Down,
  F11,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  Count
};

class Input {
 public:
  // What the game reads.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int i) const { return touches_.at(i); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool mouseButton(int button) const { return button == 0 && mouseHeld_; }
  bool mouseButtonDown(int button) const { return button == 0 && mousePressed_; }
  bool mouseButtonUp(int button) const { return button == 0 && mouseReleased_; }
  Vector2 mousePosition() const { return mousePosition_; }
  bool key(Key k) const { return held_[index(k)]; }
  bool keyDown(Key k) const { return pressed_[index(k)]; }
  bool keyUp(Key k) const { return released_[index(k)]; }
  // Text typed this frame (UTF-8), for input fields.
  const std::string& typedText() const { return typedText_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  float dpi() const { return dpi_; }

  // What backends feed. A pointer with id 0 also drives the mouse.
  void pointerDown(int id, Vector2 position);
  void pointerMove(int id, Vector2 position);
  void pointerUp(int id, Vector2 position);
  void keyEvent(Key k, bool down);
  void typeText(const std::string& utf8) { pendingText_ += utf8; }
  void setScreen(int width, int height, float dpi);
  // Cancels every held touch and releases every key, as when the application loses focus.
  void releaseAll();

  void beginFrame();

 private:
  struct PointerEvent {
    enum Kind { Down, Move, Up, Cancel } kind;
    Vector2 position;
  };
  static size_t index(Key k) { return static_cast<size_t>(k); }

  std::vector<Touch> touches_;
  std::map<int, std::deque<PointerEvent>> pending_;
  std::vector<std::pair<Key, bool>> pendingKeys_;
  std::string pendingText_, typedText_;
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  std::array<bool, kKeys> held_{}, pressed_{}, released_{};
  bool mouseHeld_ = false, mousePressed_ = false, mouseReleased_ = false;
  Vector2 mousePosition_;
  int screenWidth_ = 1080, screenHeight_ = 1920;
  float dpi_ = 160;
};

}  // namespace engine

#pragma once
// Scripted input for headless runs and tests. One command per line, '#' starts a comment:
//   wait SECONDS            let the game run
//   frames N                let N frames run
//   tap X Y                 a touch down and up at a point (pixels from the bottom-left)
//   tap @NAME               the same on the centre of the named object
//   swipe X1 Y1 X2 Y2 SECONDS
//   key NAME                press and release a key (Escape, Space, A, F11, ...)
//   pause | resume | quit   (quit pauses first, as every end of a run does)
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/input.h"

namespace engine {

class World;

struct ScriptCommand {
  enum class Kind { Wait, Frames, Tap, TapObject, Swipe, Key, Pause, Resume, Quit };
  Kind kind = Kind::Wait;
  int line = 0;
  double seconds = 0;
  int frames = 0;
  Vector2 from, to;
  std::string objectName;
  engine::Key key = engine::Key::Unknown;
};

struct ScriptError {
  int line;
  std::string message;
};

std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(const std::string& text);
std::optional<Key> keyFromName(const std::string& name);

// Feeds a parsed script into the world, one frame at a time.
class ScriptPlayer {
 public:
  // Finds the screen point of a named object; empty when it cannot be placed.
  using Locator = std::function<std::optional<Vector2>(const std::string& name)>;

  explicit ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}
  void setLocator(Locator locator) { locator_ = std::move(locator); }

  // Called before each frame. Returns false once the script is over.
  bool beforeFrame(World& world, float frameSeconds);
  // Set when a command could not be carried out (an object that cannot be found).
  const std::optional<ScriptError>& error() const { return error_; }

 private:
  std::vector<ScriptCommand> commands_;
  size_t next_ = 0;
  Locator locator_;
  std::optional<ScriptError> error_;
  // The command in progress.
  bool busy_ = false;
  double elapsed_ = 0;
  int framesLeft_ = 0;
};

}  // namespace engine

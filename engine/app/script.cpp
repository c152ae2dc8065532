/*
 * Parses a script into checked commands, then plays them as input events frame by frame. The
 * player keeps its place between calls: which command is next, whether it has begun, and the time
 * or frames it has used. Commands that need a frame return true to let it run, while the others
 * move on to the next command within the same call. A false return means that the script is over,
 * and a set error tells a failure from a normal end.
 */
#include "engine/app/script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/app/run_ending.h"
#include "engine/base/whole_number.h"
#include "engine/text/printable.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr std::array<std::pair<const char*, Key>, 11> kNamedKeys{{{"Escape", Key::Escape},
                                                                  {"Space", Key::Space},
                                                                  {"Return", Key::Return},
                                                                  {"Backspace", Key::Backspace},
                                                                  {"Tab", Key::Tab},
                                                                  {"Left", Key::Left},
                                                                  {"Right", Key::Right},
                                                                  {"Up", Key::Up},
                                                                  {"Down", Key::Down},
                                                                  {"F11", Key::F11},
                                                                  {"Unknown", Key::Unknown}}};

// Limits that keep every scripted number within what the frame loop and float positions hold.
constexpr double kMaxSeconds = 24 * 60 * 60;  // a day of play
constexpr double kMaxCoordinate = 100000;     // pixels, far beyond any screen

// The whole token must be used up, so "12px" is refused. from_chars also accepts "inf" and "nan",
// which the last test turns away.
std::optional<double> finiteNumber(const std::string& token) {
  double v = 0;
  const char* end = token.data() + token.size();
  auto [stop, error] = std::from_chars(token.data(), end, v);
  if (error != std::errc() || stop != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

// `count` finite numbers within [low, high].
bool readNumbers(std::istringstream& in, std::vector<double>& out, size_t count, double low, double high) {
  std::string token;
  for (size_t i = 0; i < count; ++i) {
    if (!(in >> token)) return false;
    auto v = finiteNumber(token);
    if (!v || *v < low || *v > high) return false;
    out.push_back(*v);
  }
  return true;
}

// Takes a word from the stream to find out, so it has to be the last read of a line.
bool atEnd(std::istringstream& in) {
  std::string rest;
  return !(in >> rest);
}

bool readCount(std::istringstream& in, int& count) {
  std::string token;
  if (!(in >> token) || !atEnd(in)) return false;
  const std::optional<int> number = wholeNumber<int>(token);
  if (!number || *number < 0) return false;
  count = *number;
  return true;
}

}  // namespace

// The "Unknown" row is skipped, so naming it in a script is refused like any unlisted name.
std::optional<Key> keyFromName(const std::string& name) {
  for (auto& [n, k] : kNamedKeys)
    if (name == n && k != Key::Unknown) return k;
  // Counts on the letter keys having consecutive values: "C" is Key::A + 2.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
    return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<Key>(static_cast<int>(Key::Num0) + (name[0] - '0'));
  return std::nullopt;
}

// Stops at the first bad line and returns only its error, so a script with a mistake is never
// played in part.
std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(const std::string& text) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(lines, raw)) {
    ++lineNo;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream in(raw);
    std::string word;
    // Blank and comment-only lines are skipped after being counted, which keeps reported line
    // numbers equal to those in the file.
    if (!(in >> word)) continue;
    ScriptCommand c;
    c.line = lineNo;
    std::vector<double> n;
    auto bad = [&](const std::string& why) { return ScriptError{lineNo, why + ": '" + printable(raw) + "'"}; };
    using K = ScriptCommand::Kind;
    if (word == "wait") {
      if (!readNumbers(in, n, 1, 0, kMaxSeconds) || !atEnd(in))
        return bad("wait takes a number of seconds from 0 to 86400");
      c.kind = K::Wait;
      c.seconds = n[0];
    } else if (word == "frames") {
      if (!readCount(in, c.frames)) return bad("frames takes a whole count from 0 to 2147483647");
      c.kind = K::Frames;
    } else if (word == "tap") {
      std::string first;
      in >> first;
      if (!first.empty() && first[0] == '@') {
        if (first.size() == 1 || !atEnd(in)) return bad("tap @NAME takes one object name");
        c.kind = K::TapObject;
        c.objectName = first.substr(1);
      } else {
        // The first word was already taken to look for '@', so the line is joined again and both
        // coordinates pass the same check. A bare "tap" fails here too, for lack of numbers.
        std::istringstream both(first + " " + std::string(std::istreambuf_iterator<char>(in), {}));
        if (!readNumbers(both, n, 2, -kMaxCoordinate, kMaxCoordinate) || !atEnd(both))
          return bad("tap takes X Y (pixels, at most 100000 from the corner) or @NAME");
        c.kind = K::Tap;
        c.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
      }
    } else if (word == "swipe") {
      // The second call appends to n, so the seconds are n[4], read only once both calls have
      // succeeded. Zero is refused because playing the swipe divides by it.
      if (!readNumbers(in, n, 4, -kMaxCoordinate, kMaxCoordinate) || !readNumbers(in, n, 1, 0, kMaxSeconds) ||
          n[4] <= 0 || !atEnd(in))
        return bad("swipe takes X1 Y1 X2 Y2 (pixels, at most 100000 from the corner) and SECONDS above 0");
      c.kind = K::Swipe;
      c.from = {static_cast<float>(n[0]), static_cast<float>(n[1])};
      c.to = {static_cast<float>(n[2]), static_cast<float>(n[3])};
      c.seconds = n[4];
    } else if (word == "key") {
      std::string name;
      in >> name;
      auto key = keyFromName(name);
      if (!key || !atEnd(in)) return bad("unknown key");
      c.kind = K::Key;
      c.key = *key;
    } else if (word == "pause" || word == "resume" || word == "quit") {
      if (!atEnd(in)) return bad(word + " takes nothing");
      c.kind = word == "pause" ? K::Pause : (word == "resume" ? K::Resume : K::Quit);
    } else {
      return bad("unknown command");
    }
    commands.push_back(c);
  }
  return commands;
}

bool ScriptPlayer::beforeFrame(World& world, float frameSeconds) {
  using K = ScriptCommand::Kind;
  Input& input = world.input();
  while (next_ < commands_.size()) {
    const ScriptCommand& c = commands_[next_];
    // The first call for a command resets the counters; later calls for it carry on from them.
    bool starting = !busy_;
    if (starting) {
      busy_ = true;
      elapsed_ = 0;
      framesLeft_ = c.frames;
    }
    auto done = [&] {
      busy_ = false;
      ++next_;
    };
    switch (c.kind) {
      case K::Wait:
        // The first call comes before any frame of the wait has run, so it adds no time. With
        // frames of 0.25 s, "wait 0.5" lets two frames run and ends on the third call.
        if (!starting) elapsed_ += frameSeconds;
        // The small margin keeps a sum that rounding left just short from costing another frame.
        if (elapsed_ + 1e-9 < c.seconds) return true;
        done();
        continue;
      case K::Frames:
        // "frames 2" returns true at 2 and at 1, then ends at 0; "frames 0" lets no frame run.
        if (framesLeft_-- > 0) return true;
        done();
        continue;
      case K::Tap:
      case K::TapObject: {
        Vector2 at = c.from;
        if (c.kind == K::TapObject) {
          // Looked up again for the release, so an object that moved is released at its new place,
          // and one that has gone by then ends the script with an error.
          auto found = locator_ ? locator_(c.objectName) : std::nullopt;
          if (!found) {
            error_ = ScriptError{c.line, "no object named '" + printable(c.objectName) + "' to tap"};
            return false;
          }
          at = *found;
        }
        if (starting) {  // down this frame, up the next
          input.pointerDown(0, at);
          return true;
        }
        input.pointerUp(0, at);
        done();
        // Gives the release a frame of its own before the next command can press again.
        return true;
      }
      case K::Swipe: {
        if (starting) {
          input.pointerDown(0, c.from);
          return true;
        }
        elapsed_ += frameSeconds;
        // Capped at 1, so a long frame cannot carry the pointer past the end. With frames of 0.25
        // s, a swipe of 0.5 s presses, moves halfway, then reaches the end and lets go in the same
        // call.
        float t = static_cast<float>(std::min(1.0, elapsed_ / c.seconds));
        input.pointerMove(0, Vector2::lerp(c.from, c.to, t));
        if (t < 1.0f) return true;
        input.pointerUp(0, c.to);
        done();
        return true;
      }
      case K::Key:
        if (starting) {
          input.keyEvent(c.key, true);
          return true;
        }
        input.keyEvent(c.key, false);
        done();
        return true;
      case K::Pause:
      case K::Resume:
        // Needs no frame, so the next command starts in this same call.
        world.pause(c.kind == K::Pause);
        done();
        continue;
      case K::Quit:
        endRun(world);
        done();
        // Commands after the quit are not played in this call.
        return false;
    }
  }
  return false;
}

}  // namespace engine

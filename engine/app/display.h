#pragma once
// Where a run's frames go and its events come from, chosen once at start: the desktop
// window (window.h), or the headless display, which draws nothing, steps a fixed frame
// time and ends the run with its script.
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Services;
class World;

class Display {
 public:
  virtual ~Display() = default;
  // Fits the world to the display: its render backend, sound output, screen size and the
  // advertising placeholder.
  virtual void attach(World& world, Services& services) = 0;
  // Handles pending events and starts a frame: the time the frame covers, or nothing once
  // the player has closed the display.
  virtual std::optional<float> nextFrame(World& world) = 0;
  // Shows the frame drawn.
  virtual void showFrame() = 0;
  // Writes the frame drawn as a PNG; false (logged) when it cannot.
  virtual bool saveScreenshot(const std::string& path) const = 0;
  // True when a run ends with its script: nobody is there to play on.
  virtual bool endsWithTheScript() const = 0;
};

// The headless display, or the window; nothing (logged) when no window can be opened.
std::unique_ptr<Display> openDisplay(bool headless, double headlessFrameSeconds);

}  // namespace engine

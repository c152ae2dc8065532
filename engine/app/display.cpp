// The choice of display, and the headless one.
#include "engine/app/display.h"

#include "engine/app/window.h"
#include "engine/audio/audio_start.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Its nextFrame always holds a value, so this display never ends a run by itself; that takes the
// script, --frames, a signal or the world quitting.
class HeadlessDisplay final : public Display {
 public:
  explicit HeadlessDisplay(double frameSeconds) : frameSeconds_(static_cast<float>(frameSeconds)) {}

  // The render system keeps its headless backend.
  void attach(World& world, Services&) override {
    startAudio(world.system<AudioSystem>(), false);
    // Uses the window's default size without opening one, so scripted pixel positions refer to the
    // same screen size as in a window that keeps its default.
    world.input().setScreen(Window::kDefaultWidth, Window::kDefaultHeight, 160);
  }
  std::optional<float> nextFrame(World&) override { return frameSeconds_; }
  void showFrame() override {}
  // The false turns into exit code 1 in Application::run.
  bool saveScreenshot(const std::string& path) const override {
    log::error("screenshot: a headless run draws no pixels; " + path + " was not written");
    return false;
  }
  bool endsWithTheScript() const override { return true; }

 private:
  float frameSeconds_;
};

}  // namespace

std::unique_ptr<Display> openDisplay(bool headless, double headlessFrameSeconds) {
  if (headless) return std::make_unique<HeadlessDisplay>(headlessFrameSeconds);
  return Window::open("Football Career");
}

}  // namespace engine

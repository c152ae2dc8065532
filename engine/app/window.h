#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context, portrait 9:16.
// It turns window events into input and application events: the mouse acts as touch 0,
// Escape is the phone's back key, F11 toggles full screen, losing focus or minimising
// pauses the game and coming back resumes it, closing quits. Frames follow the wall clock,
// held to 60 a second where the display does not hold them to its refresh.
#include <chrono>
#include <memory>
#include <string>

#include "engine/app/display.h"

struct SDL_Window;

namespace engine {

class World;

class Window final : public Display {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  // An open window, or empty (with a log line) when none can be made.
  static std::unique_ptr<Window> open(const std::string& title, int width = kDefaultWidth, int height = kDefaultHeight);
  ~Window() override;

  // The GL backend, the audio device, the window's size and the interstitial placeholder.
  void attach(World& world, Services& services) override;
  std::optional<float> nextFrame(World& world) override;
  void showFrame() override;
  bool endsWithTheScript() const override { return false; }

  // Handles pending events; returns false once the window was closed.
  bool pollEvents(World& world);
  void beginFrame();
  void present();
  int drawableWidth() const;
  int drawableHeight() const;
  float dpi() const { return dpi_; }
  SDL_Window* handle() const { return window_; }
  // Writes the current back buffer as a PNG; false on failure.
  bool saveScreenshot(const std::string& path) const override;

 private:
  Window() = default;
  void toggleFullScreen();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  float dpi_ = 160;
  bool paused_ = false;
  std::chrono::steady_clock::time_point frameStart_ = std::chrono::steady_clock::now();
};

}  // namespace engine

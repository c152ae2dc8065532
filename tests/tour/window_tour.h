#pragma once
// The game in a real window driven through the window's own events: mouse clicks on the
// centre of named controls, typed text and the back key, as SDL delivers them. Screenshots
// go to "window_tour", one per screen and language, each checked for texts that fit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/app/run_ending.h"
#include "engine/math/vector2.h"
#include "engine/ui/ui_system.h"
#include "tests/support/window_shots.h"

namespace test {

class WindowTour : public WindowShotTest<>, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { openWindow("window_tour", GetParam()); }

  // One frame after the window's pending events reach the input.
  void pump() {
    window->pollEvents(world);
    frame();
  }
  void pump(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) pump();
  }

  // A left click, down and up, on the centre of the named control.
  void click(const std::string& object) {
    const auto at = world.system<engine::UiSystem>().screenCenterOf(object);
    ASSERT_TRUE(at) << "no control " << object << " in " << scene();
    clickAt(*at);
  }
  // A left click at a point of the drawn screen (pixels from its bottom-left corner).
  void clickAt(engine::Vector2 at) {
    mouse(SDL_MOUSEBUTTONDOWN, at);
    mouse(SDL_MOUSEBUTTONUP, at);
  }
  // A quick swipe with the left button held, one move a frame.
  void drag(engine::Vector2 from, engine::Vector2 to, int moves = 10) {
    mouse(SDL_MOUSEBUTTONDOWN, from);
    for (int i = 1; i <= moves; ++i) mouse(SDL_MOUSEMOTION, engine::Vector2::lerp(from, to, float(i) / moves));
    mouse(SDL_MOUSEBUTTONUP, to);
  }
  float screenWidth() const { return static_cast<float>(window->drawableWidth()); }
  float screenHeight() const { return static_cast<float>(window->drawableHeight()); }
  // Clicks a text field and types into it.
  void type(const std::string& field, const std::string& text) {
    click(field);
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = SDL_GetWindowID(window->handle());
    SDL_strlcpy(event.text.text, text.c_str(), sizeof event.text.text);
    SDL_PushEvent(&event);
    pump();
    pump();
  }
  // The phone's back key, which the desktop's Escape stands for.
  void back() { key(SDLK_ESCAPE); }
  // A key pressed and released.
  void key(SDL_Keycode sym) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.windowID = SDL_GetWindowID(window->handle());
      event.key.keysym.sym = sym;
      event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&event);
      pump();
    }
  }
  // The game closed as the window's close does (paused, which saves, then quit) and opened
  // again on the same store, in the same window, up to its hub.
  void reopen() {
    engine::endRun(world);
    restartGame();
    launch();
    ASSERT_TRUE(untilScene("MainMenu", 20)) << "the career reopens";
    pump(1);
  }
  bool shown(const std::string& path) {
    engine::GameObject* found = engine::GameObject::find(path);
    return found && found->activeInHierarchy();
  }
  bool untilScene(const std::string& name, double maxSeconds) {
    for (double t = 0; t < maxSeconds && scene() != name; t += kFrame) pump();
    return scene() == name;
  }

 private:
  // A mouse event at a point of the drawn screen, in the window's own coordinates (from
  // its top-left corner, in window points), and the frame that reads it.
  void mouse(Uint32 type, engine::Vector2 at) {
    int width = 1, height = 1;
    SDL_GetWindowSize(window->handle(), &width, &height);
    const int x = static_cast<int>(at.x * width / screenWidth());
    const int y = height - 1 - static_cast<int>(at.y * height / screenHeight());
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.windowID = SDL_GetWindowID(window->handle());
      event.motion.state = SDL_BUTTON_LMASK;
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.windowID = SDL_GetWindowID(window->handle());
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.x = x;
      event.button.y = y;
    }
    SDL_PushEvent(&event);
    pump();
  }
};

}  // namespace test

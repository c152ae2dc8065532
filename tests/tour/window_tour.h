#pragma once
// The game in a real window driven through the window's own events: mouse clicks on the
// centre of named controls, typed text and the back key, as SDL delivers them. Screenshots
// go to "window_tour", one per screen and language, each checked for texts that fit.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_system.h"
#include "tests/support/window_shots.h"

namespace test {

class WindowTour : public WindowShotTest, public ::testing::WithParamInterface<const char*> {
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
    int width = 1, height = 1;
    SDL_GetWindowSize(window->handle(), &width, &height);
    const float sx = static_cast<float>(window->drawableWidth()) / width;
    const float sy = static_cast<float>(window->drawableHeight()) / height;
    const int x = static_cast<int>(at->x / sx), y = height - 1 - static_cast<int>(at->y / sy);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.windowID = SDL_GetWindowID(window->handle());
      event.button.button = SDL_BUTTON_LEFT;
      event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      event.button.x = x;
      event.button.y = y;
      SDL_PushEvent(&event);
      pump();
    }
  }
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
  void back() {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event event{};
      event.type = type;
      event.key.windowID = SDL_GetWindowID(window->handle());
      event.key.keysym.sym = SDLK_ESCAPE;
      event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      SDL_PushEvent(&event);
      pump();
    }
  }
  bool shown(const std::string& path) {
    engine::GameObject* found = engine::GameObject::find(path);
    return found && found->activeInHierarchy();
  }
  bool untilScene(const std::string& name, double maxSeconds) {
    for (double t = 0; t < maxSeconds && scene() != name; t += kFrame) pump();
    return scene() == name;
  }
};

}  // namespace test

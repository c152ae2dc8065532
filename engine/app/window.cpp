/*
 * Runs the SDL window, its GL context and the frame clock behind the Display interface. A window
 * comes from open(), is joined to a world by attach(), and then alternates nextFrame() and
 * showFrame() with the drawing in between. nextFrame() drains the event queue into the world's
 * input, takes the time and clears the buffer; showFrame() swaps and sleeps. Both work from
 * frameStart_, which nextFrame() moves on and showFrame() only reads. A screenshot reads the back
 * buffer, so it belongs after drawing and before showFrame().
 */
#include "engine/app/window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <thread>
#include <vector>

#include "engine/app/interstitial_placeholder.h"
#include "engine/audio/audio_start.h"
#include "engine/audio/audio_system.h"
#include "engine/base/file_reading.h"
#include "engine/base/log.h"
#include "engine/render/gl_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

Key toKey(SDL_Keycode k) {
  // Relies on Key listing A to Z, and Num0 to Num9 below, without gaps and in order: SDLK_d is 3
  // past SDLK_a and so gives Key::A + 3.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN: return Key::Return;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F11: return Key::F11;
    default: return Key::Unknown;
  }
}

}  // namespace

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height) {
#if defined(__SANITIZE_ADDRESS__)
  // With full stacks on every allocation, Mesa's llvmpipe JIT deadlocks in the sanitizer's
  // unwinder; softpipe needs no JIT. A driver chosen by the environment is kept.
  setenv("GALLIUM_DRIVER", "softpipe", 0);
#endif
  // Our own handlers end the run; SDL's would turn the signals into a plain quit.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log::error(std::string("no window: ") + SDL_GetError());
    return nullptr;
  }
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // From here on the Window owns what is made, so an early return runs the destructor, which copes
  // with a missing window or context. The constructor is private, which rules out make_unique.
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    log::error(std::string("no window: ") + SDL_GetError());
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    log::error(std::string("no OpenGL 3.3 context: ") + SDL_GetError());
    return nullptr;
  }
  // Acts on the current context, which SDL_GL_CreateContext has just set. The result is not
  // checked: where the display does not pace the swaps, the sleep in showFrame() does.
  SDL_GL_SetSwapInterval(1);
  float ddpi = 0;
  // When SDL cannot tell the density or reports 0, dpi_ keeps its default of 160.
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(w->window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    w->dpi_ = ddpi;
  SDL_StartTextInput();
  return w;
}

// The context goes before the window it was made for, and SDL_Quit comes last because it shuts
// down every SDL subsystem, not just video.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();  // also closes SDL's connection to the session bus
}

void Window::attach(World& world, Services& services) {
  world.system<RenderSystem>().setBackend(std::make_unique<GlBackend>());
  // The audio device, or silence (one log line) without one.
  startAudio(world.system<AudioSystem>(), true);
  world.input().setScreen(drawableWidth(), drawableHeight(), dpi());
  showInterstitialsInWindow(world, services);
  // Restarts the clock, so that the time spent on opening and attaching does not count towards the
  // first frame.
  frameStart_ = std::chrono::steady_clock::now();
}

// Returns the time from the previous frame's start to this one's, so drawing, swapping and
// sleeping are all included. An empty result means the window was closed; the clock and the buffer
// are then left alone.
std::optional<float> Window::nextFrame(World& world) {
  if (!pollEvents(world)) return std::nullopt;
  const auto now = std::chrono::steady_clock::now();
  const float seconds = std::chrono::duration<float>(now - frameStart_).count();
  frameStart_ = now;
  beginFrame();
  return seconds;
}

void Window::showFrame() {
  present();
  // The deadline counts from the frame's start, not from now: a frame that took 5 ms sleeps about
  // 11.7 ms more, and one that took 20 ms does not sleep at all.
  std::this_thread::sleep_until(frameStart_ + std::chrono::microseconds(16667));
}

int Window::drawableWidth() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int Window::drawableHeight() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void Window::toggleFullScreen() {
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::pollEvents(World& world) {
  Input& input = world.input();
  int winW = 1, winH = 1;
  SDL_GetWindowSize(window_, &winW, &winH);
  // Mouse positions come in window units, which differ from drawable pixels on a high-density
  // display. A 540 x 960 window with a 1080 x 1920 drawable gives factors of 2, so y = 0 at the
  // top becomes 959 * 2 = 1918, and y = 959 becomes 0.
  float sx = static_cast<float>(drawableWidth()) / std::max(winW, 1);
  float sy = static_cast<float>(drawableHeight()) / std::max(winH, 1);
  // Pixels from the bottom-left corner of the drawable area.
  auto point = [&](int x, int y) { return Vector2{x * sx, (winH - 1 - y) * sy}; };
  // Minimising can bring both a minimised and a focus lost event; only a real change of state
  // reaches the world.
  auto setPaused = [&](bool p) {
    if (p == paused_) return;
    paused_ = p;
    world.pause(p);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      // Leaves at once: events still queued are not handled and the screen size is not updated.
      case SDL_QUIT: return false;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) input.pointerDown(0, point(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) input.pointerUp(0, point(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        // A touch has no hover, so motion counts only while the left button is held.
        if (e.motion.state & SDL_BUTTON_LMASK) input.pointerMove(0, point(e.motion.x, e.motion.y));
        break;
      case SDL_KEYDOWN:
        // A held key reports a single press, which also keeps F11 from flipping the mode over and
        // over.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11) toggleFullScreen();
        input.keyEvent(toKey(e.key.keysym.sym), true);
        break;
      case SDL_KEYUP: input.keyEvent(toKey(e.key.keysym.sym), false); break;
      case SDL_TEXTINPUT: input.typeText(e.text.text); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
          setPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
          setPaused(false);
        break;
      default: break;
    }
  }
  // Passed on at every poll, so a resize or a full screen switch needs no event of its own.
  input.setScreen(drawableWidth(), drawableHeight(), dpi_);
  return true;
}

void Window::beginFrame() {
  glViewport(0, 0, drawableWidth(), drawableHeight());
  glClearColor(0.05f, 0.08f, 0.12f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::present() { SDL_GL_SwapWindow(window_); }

bool Window::saveScreenshot(const std::string& path) const {
  int w = drawableWidth(), h = drawableHeight();
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  auto opened = openRegularFile(path, FileUse::Replace);
  if (const auto* refused = std::get_if<FileReadError>(&opened)) {
    log::error("screenshot: " + refused->message + "; nothing was saved");
    return false;
  }
  struct Output {
    const FileDescriptor& file;
    bool written = true;
  } output{std::get<FileDescriptor>(opened)};
  // OpenGL returns the bottom row first and PNG stores the top row first. The flag is global to
  // stb_image_write and stays set for later writes.
  stbi_flip_vertically_on_write(1);
  const auto write = [](void* context, void* data, int size) {
    auto& out = *static_cast<Output*>(context);
    // The callback cannot report failure to stb, so the flag carries it out; after one failed
    // write nothing more is written.
    out.written = out.written && writeAll(out.file, {static_cast<const char*>(data), static_cast<size_t>(size)});
  };
  const bool ok = stbi_write_png_to_func(write, &output, w, h, 4, pixels.data(), w * 4) != 0 && output.written;
  if (!ok) log::error("screenshot: could not write " + path);
  return ok;
}

}  // namespace engine

// A cold start, with consent given and the start-up interstitial answered at once: from
// launch to the first drawn frame (stepped and, with a window, presented), and from launch to
// the main menu's first frame. Headless, and with a window (rendered every frame). All step
// the same fixed frame time, so the splash's own wait costs frames, not wall-clock seconds.
// Each launch runs in a process of its own, as a real start does: what the game makes once
// per run (its synthesised sounds) is not left over from the launch before. The window is
// opened outside the timing. Aims for the first drawn frame: under 100 ms headless, under
// 250 ms in a window under the software driver.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/window.h"
#include "engine/audio/audio_start.h"
#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/services/services.h"
#include "engine/render/gl_backend.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "scenes/build_list.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFrameLimit = 60 * 30;

// The data folder made to hold only the consent, as after a first run.
void prepareDataFolder(const std::filesystem::path& folder) {
  auto opened = engine::Services::openDesktop(folder.string());
  std::get<std::unique_ptr<engine::Services>>(opened)->store().setInt("GDPR", 1);
}

// Where a launch stops.
enum class Until { FirstFrame, MainMenu };

// Frames until the launch reached `until`; 0 when the main menu never opened.
int launch(const std::filesystem::path& folder, engine::Window* window, Until until) {
  auto opened = engine::Services::openDesktop(folder.string());
  auto* services = std::get_if<std::unique_ptr<engine::Services>>(&opened);
  if (!services) return 0;
  engine::installServices(services->get());
  int frames = 0;
  {
    engine::World world;
    world.resources().setDataRoot(GAME_DATA_ROOT);
    if (window) world.system<engine::RenderSystem>().setBackend(std::make_unique<engine::GlBackend>());
    engine::startAudio(world.system<engine::AudioSystem>(), false);
    world.input().setScreen(540, 960, 160);
    scenes::registerAll(world);
    world.loadNow(0);
    bool menuOpen = false, reached = false;
    while (frames < kFrameLimit) {
      if (window) {
        window->pollEvents(world);
        window->beginFrame();
      }
      world.step(kFrame);
      (*services)->pump(world.time().unscaledTime);
      if (window) window->present();
      ++frames;
      reached = until == Until::FirstFrame || menuOpen;  // menuOpen: this frame was the menu's first
      if (reached) break;
      menuOpen = world.scenes().activeName() == "MainMenu";
    }
    if (!reached) frames = 0;
  }
  engine::installServices(nullptr);
  return frames;
}

// A launch in a process of its own: the child opens its window (if any), reports ready,
// launches when told to go and reports the frames the launch took (0: the menu never opened;
// -1: no window). The parent's timer runs from the go to the report.
class ChildLaunch {
 public:
  ChildLaunch(const std::filesystem::path& folder, bool windowed, Until until) {
    if (pipe(toChild_) != 0 || pipe(fromChild_) != 0) return;
    pid_ = fork();
    // Each side keeps only its own ends, so either sees the other go.
    closeEnd(pid_ == 0 ? toChild_[1] : toChild_[0]);
    closeEnd(pid_ == 0 ? fromChild_[0] : fromChild_[1]);
    if (pid_ == 0) runChild(folder, windowed, until);
  }
  ~ChildLaunch() {
    for (int* fd : {&toChild_[0], &toChild_[1], &fromChild_[0], &fromChild_[1]}) closeEnd(*fd);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  // Whether the child is ready: its window open, or none wanted.
  bool ready() { return receive() == kReady; }
  // The frames the launch took.
  int go() {
    const int go = 1;
    if (write(toChild_[1], &go, sizeof go) != static_cast<ssize_t>(sizeof go)) return 0;
    return receive();
  }

 private:
  static constexpr int kReady = -2, kNoWindow = -1;

  static void closeEnd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  [[noreturn]] void runChild(const std::filesystem::path& folder, bool windowed, Until until) {
    std::unique_ptr<engine::Window> window;
    if (windowed) window = engine::Window::open("Football Career");
    send(windowed && !window ? kNoWindow : kReady);
    int go = 0;
    if (read(toChild_[0], &go, sizeof go) == static_cast<ssize_t>(sizeof go)) {
      engine::LogCapture quiet;
      send(launch(folder, window.get(), until));
    }
    _exit(0);  // no exit handlers: they belong to the parent
  }
  void send(int value) {
    if (write(fromChild_[1], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) _exit(1);
  }
  int receive() {
    int value = 0;
    if (pid_ <= 0 || read(fromChild_[0], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) return 0;
    return value;
  }

  int toChild_[2] = {-1, -1}, fromChild_[2] = {-1, -1};
  pid_t pid_ = -1;
};

void run(benchmark::State& state, bool windowed, Until until) {
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bool ready = false;
    {
      const test::TempFolder folder;
      prepareDataFolder(folder.path());
      ChildLaunch child(folder.path(), windowed, until);
      ready = child.ready();
      if (ready) {
        state.ResumeTiming();
        frames = child.go();
        state.PauseTiming();
      }
    }
    if (!ready) {
      state.SkipWithError("no window can be opened here");
      break;
    }
    if (frames <= 0) {
      state.SkipWithError("the main menu never opened");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}

void BM_ColdStartHeadless(benchmark::State& state) { run(state, false, Until::FirstFrame); }
BENCHMARK(BM_ColdStartHeadless)->Unit(benchmark::kMillisecond);

void BM_ColdStartWindow(benchmark::State& state) { run(state, true, Until::FirstFrame); }
BENCHMARK(BM_ColdStartWindow)->Unit(benchmark::kMillisecond);

void BM_ColdStartToMenuHeadless(benchmark::State& state) { run(state, false, Until::MainMenu); }
BENCHMARK(BM_ColdStartToMenuHeadless)->Unit(benchmark::kMillisecond);

void BM_ColdStartToMenuWindow(benchmark::State& state) { run(state, true, Until::MainMenu); }
BENCHMARK(BM_ColdStartToMenuWindow)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Turns stop signals into a number that the main loop polls, and ends a run by pausing the world
 * before quitting it. The number and the saved handlers are shared by the whole process, so only
 * one StopSignals should live at a time.
 */
#include "engine/app/run_ending.h"

#include <csignal>

#include "engine/scene/world.h"

namespace engine {

namespace {

// A volatile sig_atomic_t is a type that a signal handler may write; logging or saving has to wait
// for the main loop.
volatile std::sig_atomic_t receivedSignal = 0;
constexpr int kCaught[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int kCount = sizeof kCaught / sizeof kCaught[0];
struct sigaction previousActions[kCount];

extern "C" void noteSignal(int signal) { receivedSignal = signal; }

}  // namespace

void endRun(World& world) {
  if (!world.paused()) world.pause(true);
  world.quit();
}

StopSignals::StopSignals() {
  // Forgets a signal noted during an earlier object's life, which would otherwise stop the new run
  // at once.
  receivedSignal = 0;
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int i = 0; i < kCount; ++i) {
    sigaction(kCaught[i], nullptr, &previousActions[i]);
    // A run started to outlive its terminal (nohup) keeps ignoring the hang-up.
    if (kCaught[i] == SIGHUP && previousActions[i].sa_handler == SIG_IGN) continue;
    sigaction(kCaught[i], &action, nullptr);
  }
}

StopSignals::~StopSignals() {
  for (int i = 0; i < kCount; ++i) sigaction(kCaught[i], &previousActions[i], nullptr);
}

const char* StopSignals::name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

int StopSignals::received() { return receivedSignal; }

}  // namespace engine

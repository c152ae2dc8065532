/*
 * Ends a run by pausing the world before quitting it, and records stop signals in a flag that the
 * main loop polls. The handler only stores a number, since little else may be done inside a signal
 * handler.
 */
#include "engine/app/run_ending.h"

#include <csignal>

#include "engine/scene/world.h"

namespace engine {

namespace {

volatile std::sig_atomic_t receivedSignal = 0;
constexpr int kCaught[] = {SIGINT, SIGTERM};
struct sigaction previousActions[2];

extern "C" void noteSignal(int signal) { receivedSignal = signal; }

}  // namespace

void endRun(World& world) {
  if (!world.paused()) world.pause(true);
  world.quit();
}

StopSignals::StopSignals() {
  // Cleared before the handlers go in, so a signal from an earlier run is not reported again.
  receivedSignal = 0;
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int i = 0; i < 2; ++i) sigaction(kCaught[i], &action, &previousActions[i]);
}

StopSignals::~StopSignals() {
  for (int i = 0; i < 2; ++i) sigaction(kCaught[i], &previousActions[i], nullptr);
}

int StopSignals::received() { return receivedSignal; }

}  // namespace engine

#pragma once
// How a desktop run ends. A phone always pauses an application before it stops it, so the
// game's pause step (which saves) runs before its quit step (which does not); every way a
// run ends here does the same: the window closed, SIGTERM, SIGINT, SIGHUP (the terminal
// closed), the script's quit, the end of a headless script or of --frames.
namespace engine {

class World;

// Pauses the world unless it is paused already, then quits it. Calling it again does nothing.
void endRun(World& world);

// Catches SIGINT, SIGTERM and SIGHUP while it lives, so that the main loop can end the run
// at the next frame instead of the process dying mid-frame. A second signal of the same kind
// ends the process at once (the default), should the first not end the run. A hang-up that
// the starter ignores (nohup) stays ignored.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();  // the previous handlers return
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The signal that asked the run to stop, or 0.
  static int received();
  // "SIGINT", "SIGTERM" or "SIGHUP".
  static const char* name(int signal);
};

}  // namespace engine

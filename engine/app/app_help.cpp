/*
 * Puts the usage lines of appUsage in front of the option, script and exit code reference, so that
 * their wording is kept in one place.
 */
#include "engine/app/app_help.h"

#include "engine/app/app_options.h"

namespace engine {

// The limits in the text are typed by hand and must follow the checks elsewhere: 86400 is
// kMaxSeconds (24 * 60 * 60) and 100000 is kMaxCoordinate, both in script.cpp, and the ranges of
// --frames and --seed are repeated in the messages of parseAppOptions.
std::string appHelp() {
  // The std::string is needed because + cannot join two character pointers; the literals after it
  // merge into one before it is appended.
  return std::string(appUsage()) +
         "\n"
         "  --headless         no window: a fixed frame time, nothing drawn, silent; the run ends\n"
         "                     with its script\n"
         "  --script FILE      scripted input, one command a line (below)\n"
         "  --data-dir DIR     where the saved career lives (default $XDG_DATA_HOME/football-career)\n"
         "  --data-root DIR    where the shipped tables are read from\n"
         "  --frames N         stop after N frames\n"
         "  --screenshot FILE  save the last frame as a PNG (needs a window)\n"
         "  --seed N           fix the random draws, to replay a run (each run logs its seed)\n"
         "  --help             print this and stop\n"
         "\n"
         "Script commands ('#' starts a comment):\n"
         "  wait SECONDS               lets the game run (0 to 86400 seconds)\n"
         "  frames N                   lets N frames run (a whole number, 0 to 2147483647)\n"
         "  tap X Y                    touches a point (pixels from the bottom-left, at most 100000 either way)\n"
         "  tap @NAME                  touches the centre of the named object\n"
         "  swipe X1 Y1 X2 Y2 SECONDS  drags from one point to another\n"
         "  key NAME                   presses and releases a key (Escape, Space, A...)\n"
         "  pause, resume, quit        application events\n"
         "\n"
         "Exit codes: 0 done, 1 no window or store could be opened (or the screenshot could not be\n"
         "saved), 2 a bad option or script line.\n";
}

}  // namespace engine

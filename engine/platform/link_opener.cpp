#include "engine/platform/link_opener.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/log.h"
#include "engine/platform/web_address.h"

namespace engine {

bool LinkOpener::open(std::string_view address) {
  std::string why;
  if (!addressAllowed(address, AddressUse::Link, why)) {
    log::warning("links: refused to open \"" + std::string(address) + "\": " + why);
    return false;
  }
  return launch(std::string(address));
}

bool DesktopLinkOpener::launch(const std::string& address) {
  // A child starts the opener in a grandchild and ends at once, so the opener is never
  // left as a zombie of the game and the game never waits for the browser.
  const pid_t child = fork();
  if (child < 0) {
    log::error("links: cannot start " + program_);
    return false;
  }
  if (child == 0) {
    if (fork() == 0) {
      char* const arguments[] = {const_cast<char*>(program_.c_str()), const_cast<char*>(address.c_str()), nullptr};
      execvp(arguments[0], arguments);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace engine

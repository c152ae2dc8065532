/*
 * Checks an address as a link and passes it to the subclass's launch only when it is allowed; a
 * refusal is logged with its reason.
 */
#include "engine/services/link_opener.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include "engine/base/log.h"
#include "engine/services/web_address.h"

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
  // SDL returns 0 on success, which means handed on, not that a page opened.
  if (SDL_OpenURL(address.c_str()) == 0) return true;
  log::error(std::string("links: cannot open a link: ") + SDL_GetError());
  return false;
}

}  // namespace engine

/*
 * Logs whatever exception a coroutine body lets out and hands ownership of coroutine frames from
 * one owner to another.
 */
#include "engine/scene/routine.h"

#include <exception>
#include <string>

#include "engine/base/log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // A routine that throws ends there; the game goes on.
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    log::error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    log::error("routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    // Frees the frame held so far; emptying o below leaves one owner, so no frame is destroyed
    // twice.
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

}  // namespace engine

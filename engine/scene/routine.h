#pragma once
// Resumable step routines: C++20 coroutines owned by a behaviour and advanced by the world.
//
//   Routine Pulse() {
//     for (;;) { label->setAlpha(...); co_await nextFrame(); }
//   }
//   startRoutine(Pulse());
//
// Starting a routine runs it at once up to its first wait.
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

// What a running routine waits for.
struct Wait {
  enum class Kind { NextFrame, EndOfFrame, FixedStep, GameSeconds, RealSeconds, Until, Routine };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;  // Until: resume once it returns true
  std::shared_ptr<const struct RoutineStatus> routine;
};

// Shared between the scheduler and every handle to one routine.
struct RoutineStatus {
  bool finished = false;
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Gives the coroutine to the scheduler.
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

// A handle to a started routine: it can be stopped or waited for.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineStatus> s) : status_(std::move(s)) {}
  bool finished() const { return !status_ || status_->finished; }
  explicit operator bool() const { return status_ != nullptr; }
  const std::shared_ptr<RoutineStatus>& status() const { return status_; }
  bool operator==(const RoutineHandle& o) const { return status_ == o.status_; }

 private:
  std::shared_ptr<RoutineStatus> status_;
};

namespace detail {
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

namespace detail {
inline WaitAwaiter await(Wait::Kind kind, double seconds = 0, std::function<bool()> condition = {},
                         std::shared_ptr<const RoutineStatus> routine = {}) {
  Wait w;
  w.kind = kind;
  w.seconds = seconds;
  w.condition = std::move(condition);
  w.routine = std::move(routine);
  return {std::move(w)};
}
}  // namespace detail

// Awaitables, used as `co_await waitSeconds(1.5f)`.
inline detail::WaitAwaiter nextFrame() { return detail::await(Wait::Kind::NextFrame); }
inline detail::WaitAwaiter endOfFrame() { return detail::await(Wait::Kind::EndOfFrame); }
inline detail::WaitAwaiter nextFixedStep() { return detail::await(Wait::Kind::FixedStep); }
// Seconds of game time: scaled, so they never end while the time scale is 0.
inline detail::WaitAwaiter waitSeconds(double s) { return detail::await(Wait::Kind::GameSeconds, s); }
// Seconds of real time, whatever the time scale.
inline detail::WaitAwaiter waitRealSeconds(double s) { return detail::await(Wait::Kind::RealSeconds, s); }
// GCC 12 destroys a closure's by-copy captures twice when the closure is a temporary inside a
// co_await expression, so a condition may capture only pointers and references (`this`, `&`):
// anything it needs to keep alive belongs in the routine's own locals.
template <class F>
detail::WaitAwaiter waitUntil(F&& condition) {
  static_assert(std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                "a wait condition may capture only pointers and references");
  return detail::await(Wait::Kind::Until, 0, std::function<bool()>(std::forward<F>(condition)));
}
template <class F>
detail::WaitAwaiter waitWhile(F&& condition) {
  static_assert(std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                "a wait condition may capture only pointers and references");
  return detail::await(Wait::Kind::Until, 0, [condition] { return !condition(); });
}
// Until another routine has finished.
inline detail::WaitAwaiter waitFor(const RoutineHandle& r) {
  return detail::await(Wait::Kind::Routine, 0, {}, r.status());
}

}  // namespace engine

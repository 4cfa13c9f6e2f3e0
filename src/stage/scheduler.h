#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>

namespace dovrel {

using Millis = std::chrono::milliseconds;
using namespace std::chrono_literals;

using Action = std::function<void()>;

/// The millisecond clock and the one-shot delays. The clock moves only when it is told to.
class Scheduler {
 public:
  /// The time since the app started. Inside a delay, the time at which that delay fell due.
  Millis now() const { return now_; }

  /// Runs `action` once, `delay` from now. Delays that fall due together run in the order asked.
  void afterDelay(Millis delay, Action action, const void* owner = nullptr);

  /// Forgets the pending delays of one owner.
  void drop(const void* owner);

  /// Moves the clock forward and runs all that falls due on the way, or is asked for meanwhile.
  void advanceTo(Millis time);

  std::optional<Millis> nextDue() const;

 private:
  struct Delay {
    Action action;
    const void* owner;
  };

  Millis now_{0};
  std::multimap<Millis, Delay> pending_;
};

}  // namespace dovrel

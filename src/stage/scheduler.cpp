/*
 * Keeps the delays sorted by due time and runs them one by one as advanceTo() moves the clock.
 */
#include "stage/scheduler.h"

#include <algorithm>

namespace dovrel {

void Scheduler::afterDelay(Millis delay, Action action, const void* owner) {
  pending_.emplace(now_ + delay, Delay{std::move(action), owner});
}

void Scheduler::drop(const void* owner) {
  std::erase_if(pending_, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void Scheduler::advanceTo(Millis time) {
  while (!pending_.empty() && pending_.begin()->first <= time) {
    // Taken out before it runs, so that its action may add or drop delays without destroying
    // itself.
    const auto due = pending_.extract(pending_.begin());
    // Set to the due time, not the target: an action due at 200 that asks for a delay of 100 gets
    // 300, even while advancing to 1000, and the loop still runs it.
    now_ = due.key();
    due.mapped().action();
  }
  now_ = std::max(now_, time);
}

std::optional<Millis> Scheduler::nextDue() const {
  if (pending_.empty()) return std::nullopt;
  return pending_.begin()->first;
}

}  // namespace dovrel

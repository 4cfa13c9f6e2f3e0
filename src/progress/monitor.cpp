/*
 * Polls the network at a fixed interval and shows the offline panel in online mode; a result that
 * repeats the last one has no effect.
 */
#include "progress/monitor.h"

#include <utility>

namespace dovrel {
namespace {

constexpr Millis kPollInterval = 3000ms;

}  // namespace

void Monitor::checkInternetConnection() {
  // Going online changes no status, yet wins would silently go uncounted.
  if (!available_ && situation.online()) offline.show();
  if (std::exchange(running_, true)) return;
  log("reachability monitor started");
  poll();
}

void Monitor::poll() {
  probe.probe([this](bool reachable) { onStatus(reachable); });
  // The next poll is set without waiting for the answer; 3000 ms exceeds the probe's limit of 2500
  // ms, so two do not overlap.
  scheduler.afterDelay(kPollInterval, [this] { poll(); });
}

void Monitor::onStatus(bool reachable) {
  if (std::exchange(available_, reachable) == reachable) return;
  log(reachable ? "INFO Status change. You are connected to the internet"
                : "INFO Status change. You are not connected to the internet");
  offline.show(!reachable && situation.online());
}

}  // namespace dovrel

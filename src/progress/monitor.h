#pragma once

#include "platform/device.h"
#include "platform/services.h"
#include "stage/element.h"
#include "state/situation.h"

namespace dovrel {

struct MonitorNeeds {
  const Situation& situation;
  Scheduler& scheduler;
  Probe& probe;
  Element& offline;
  Log log;
};

/// Watches the network, and raises the offline panel when it is lost in online mode.
class Monitor : MonitorNeeds {
 public:
  explicit Monitor(MonitorNeeds needs) : MonitorNeeds(std::move(needs)) {}

  /// Starts it, unless it runs already. It never stops.
  void checkInternetConnection();

  /// The last result; true before the first.
  bool available() const { return available_; }

 private:
  void poll();
  void onStatus(bool reachable);

  bool running_ = false;
  bool available_ = true;
};

}  // namespace dovrel

#pragma once

#include <memory>
#include <string>

#include "platform/device.h"
#include "platform/services.h"
#include "stage/scheduler.h"

namespace dovrel {

/// Probes an http or https address with a HEAD request. Any answer, even an error, shows that the
/// network is there. With an empty address nothing is sent, and the network counts as reachable.
class HttpProbe : public Probe {
 public:
  HttpProbe(std::string address, Scheduler& scheduler, Log log);
  ~HttpProbe() override;

  void probe(std::function<void(bool reachable)> answer) override;

 private:
  class Request;

  void poll(Millis deadline);

  std::string address_;
  Scheduler& scheduler_;
  Log log_;
  std::unique_ptr<Request> request_;
  std::function<void(bool reachable)> answer_;
  int lastOutcome_ = 0;  ///< So that an outage is logged once, not at every probe.
};

}  // namespace dovrel

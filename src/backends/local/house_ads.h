#pragma once

#include "platform/services.h"
#include "stage/scheduler.h"

namespace dovrel {

/// Advertising without a network: the only interstitial is the app's own card. Each one that is
/// loaded is shown at most once, and dismissed at most once.
class HouseAds : public AdService {
 public:
  explicit HouseAds(Scheduler& scheduler) : scheduler_(scheduler) {}
  ~HouseAds() override { scheduler_.drop(this); }

  void initialise(std::string /*unitId*/, bool /*childDirected*/) override {}
  void loadInterstitial(Event onLoaded) override;
  bool isReady() const override { return ready_; }
  /// Does nothing unless an interstitial is ready.
  void showInterstitial(std::function<void(Event close)> showCard, Event onDismissed) override;

 private:
  Scheduler& scheduler_;
  bool ready_ = false;
  Event onDismissed_;  ///< Set while the card is up.
};

}  // namespace dovrel

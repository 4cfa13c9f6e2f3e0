/*
 * Delivers a load through the scheduler, not from inside the call, and lets one showing use up
 * that readiness.
 */
#include "backends/local/house_ads.h"

#include <utility>

namespace dovrel {

void HouseAds::loadInterstitial(Event onLoaded) {
  const auto arrive = [this, onLoaded = std::move(onLoaded)] {
    ready_ = true;
    onLoaded();
  };
  scheduler_.afterDelay(0ms, arrive, this);
}

void HouseAds::showInterstitial(std::function<void(Event close)> showCard, Event onDismissed) {
  if (!std::exchange(ready_, false)) return;
  onDismissed_ = std::move(onDismissed);
  showCard([this] {
    // A second close finds the event already taken out, so only the first is posted.
    if (onDismissed_) scheduler_.afterDelay(0ms, std::exchange(onDismissed_, nullptr), this);
  });
}

}  // namespace dovrel

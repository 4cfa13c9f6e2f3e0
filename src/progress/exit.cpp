/*
 * Signs the player out and quits, either at once or after an interstitial, in which case the quit
 * waits for its dismissal.
 */
#include "progress/exit.h"

namespace dovrel {

Exit::Exit(ExitNeeds needs) : ExitNeeds(std::move(needs)) {
  exitBtn.onTap([this] { fnExit(); });
}

void Exit::prefetchInterstitial() {
  ads.loadInterstitial([this] { log("Interstitial has loaded"); });
}

void Exit::fnExit() {
  games.signOut([this](const Reply<>&) { log("player signed out"); });
  // An ad that has not loaded does not hold the player up: the app quits directly.
  if (situation.offVar || progress.owns(ownsNoAds) || !ads.isReady()) return device.quit();

  const auto showCard = [this](Action close) {
    interstitial.button.onTap(std::move(close));
    interstitial.root.show();
  };
  ads.showInterstitial(showCard, [this] { device.quit(); });
}

}  // namespace dovrel

#pragma once

#include "platform/device.h"
#include "platform/services.h"
#include "screens/dialogs.h"
#include "state/situation.h"

namespace dovrel {

struct ExitNeeds {
  const Progress& progress;
  const Situation& situation;
  GamesService& games;
  AdService& ads;
  Device& device;
  Element& exitBtn;
  Notice& interstitial;
  Log log;
};

/// Leaves the app: in online mode through the interstitial, unless its removal was bought.
class Exit : ExitNeeds {
 public:
  explicit Exit(ExitNeeds needs);

  void prefetchInterstitial();

 private:
  void fnExit();
};

}  // namespace dovrel

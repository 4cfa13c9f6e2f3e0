#pragma once

#include "screens/dialogs.h"
#include "state/save_file.h"

namespace dovrel {

struct RatingNeeds {
  Progress& progress;
  SaveFile& save;
  Device& device;
  RatePrompt& rateIt;
  const std::string& rateLink;
};

/// Asks a player who has won a few games to rate the app, until told not to.
class Rating : RatingNeeds {
 public:
  explicit Rating(RatingNeeds needs);

  /// Shows the prompt if it is due.
  void offer();

 private:
  void fnNeverShow();
};

}  // namespace dovrel

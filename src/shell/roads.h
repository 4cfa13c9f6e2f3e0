#pragma once

#include "progress/exit.h"
#include "progress/monitor.h"
#include "progress/progress_store.h"
#include "shop/looks.h"

namespace dovrel {

struct RoadsNeeds {
  Situation& situation;
  Scheduler& scheduler;
  SaveFile& save;
  Texts& texts;
  Looks& looks;
  Purse& purse;
  GamesService& games;
  ProgressStore& store;
  Monitor& monitor;
  Exit& exit;
  Screens& screens;
  Log log;
  int challengeDay;
};

/// The two ways from the splash to the main menu, and from one mode into the other.
class Roads : RoadsNeeds {
 public:
  explicit Roads(RoadsNeeds needs);

  /// Asks the games service to sign the player in. `then` learns whether it did.
  void signIn(std::function<void(bool signedIn)> then = {});

 private:
  void fnChallenge();
  void fnLoaded();
  void awaitSignIn();
  /// Uploads the counters of an older record. Returns whether there were any.
  bool convertOldRecord();
  void fnPlayOffline();
  void fnDecoReco();

  bool signingIn_ = false;
};

}  // namespace dovrel

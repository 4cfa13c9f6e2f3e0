#pragma once

#include "screens/match_screens.h"

namespace dovrel {

/// How long the game has lasted. The display wraps after an hour; the time itself does not.
class GameClock {
 public:
  GameClock(Scheduler& scheduler, MatchScreen& screen) : scheduler_(scheduler), screen_(screen) {}

  /// Shows the clock and starts it from zero.
  void Chrono_Start();
  /// Stops and hides it. Returns the time since the start.
  Millis Chrono_Stop();

 private:
  void Deroulement();

  Scheduler& scheduler_;
  MatchScreen& screen_;
  Millis Temps{0};
};

}  // namespace dovrel

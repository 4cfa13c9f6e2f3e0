#pragma once

#include "dovrel/pawns.h"
#include "dovrel/power_hooks.h"

namespace dovrel {

struct ComputerNeeds {
  const Progress& progress;
  Random& random;
  Turn& turn;
  Pawns& pawns;
  PowerHooks& powers;
  TextField& dice;
};

/// Plays player 2's turns at Dovrel.
class Computer : ComputerNeeds {
 public:
  explicit Computer(ComputerNeeds needs) : ComputerNeeds(needs) {}

  /// One throw and its move. Unless the game ends, exactly one thing follows: another throw after
  /// a 1, 4 or 5 that was used, or else the hand-back.
  void fnAgressiveAI();

 private:
  /// Returns whether the throw earned another.
  bool throwAndMove();
  void fnChangeBis();
};

}  // namespace dovrel

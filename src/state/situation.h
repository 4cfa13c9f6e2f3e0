#pragma once

#include "state/bosses.h"

namespace dovrel {

enum class ActiveBoard : std::uint8_t { None, Dovrel, Talvik };

/// Where this run of the app stands. Texts, rewards and menus depend on it; none of it is stored.
struct Situation {
  bool offVar = false;                    ///< Offline mode: no shop, balance, ranking or re-throw.
  const BossEntry* challenger = nullptr;  ///< Today's, once the online start has picked it.
  Mode mode = Mode::Solo;
  ActiveBoard activeBoard = ActiveBoard::None;

  bool online() const { return !offVar; }
  /// From the start of a game until it is left, its result panel included.
  bool gameOn() const { return activeBoard != ActiveBoard::None; }
};

}  // namespace dovrel

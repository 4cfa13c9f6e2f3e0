#pragma once

#include "dovrel/rules.h"
#include "match/outcome.h"
#include "match/rating.h"

namespace dovrel {

struct ScoreNeeds {
  const Situation& situation;
  SaveFile& save;
  Random& random;
  Turn& turn;
  Outcome& outcome;
  Rating& rating;
  TrophyRoom& trophies;
  PerSide<Tally>& tallies;
  /// Runs after each count that does not end the game, with that count's draw from 1 to 4.
  std::function<void(Side, int draw)> afterCount;
};

/// The pawns borne off, and the count that ends a game of Dovrel.
class Score : ScoreNeeds {
 public:
  explicit Score(ScoreNeeds needs) : ScoreNeeds(std::move(needs)) {}

  void reset();

  int borneOff(Side side) const { return borneOff_[side]; }
  void setBorneOff(Side side, int pawns);
  /// The pawns that have left the board but are not counted yet.
  int awaited(Side side) const { return awaited_[side]; }

  /// Counts a pawn that has just left the board, a moment from now.
  void countLater(Side side);
  /// Counts a pawn at once; the winning one ends the game.
  void fnGG(Side side);

 private:
  PerSide<int> borneOff_{};
  PerSide<int> awaited_{};
};

}  // namespace dovrel

#pragma once

#include "match/banner.h"
#include "match/outcome.h"
#include "match/rating.h"
#include "talvik/rules.h"

namespace dovrel {

struct RaceNeeds {
  SaveFile& save;
  Random& random;
  Turn& turn;
  Banner& banner;
  Outcome& outcome;
  Rating& rating;
  TrophyRoom& trophies;
  TalvikScreen& screen;
};

/// The pawns on the two tracks of Talvik, the powers that act on them, and the arrivals that end
/// the game. It does for either side what that side has decided to do.
class Race : RaceNeeds {
 public:
  explicit Race(RaceNeeds needs) : RaceNeeds(needs) {}

  const Tracks& tracks() const { return tracks_; }
  /// Sets up a position, and with it which sides have a pawn under way.
  void setUp(const Tracks& tracks);

  /// Whether a side must wait to bring in its next pawn: until the last one's arrival is counted.
  bool isUnderWay(Side side) const { return underWay_[side]; }
  void enter(Side side, Hole hole);
  void move(Side side, Hole from, Hole to);
  /// Shows on the start hole who may bring a pawn in.
  void fnCase0();

  /// The opponent's power on the person's throw.
  void afterThrow();
  /// Horus may carry off the pawn that has just come to rest on a hole.
  void fnHorus2(Side side, Hole hole);
  /// Counts a side's pawns home, and ends the game if they are enough.
  void fnGGTK(Side side);

  Stake stake;

 private:
  void show(const Tracks& tracks);
  void fnHapy2();
  void fnSeth2();

  Tracks tracks_;
  PerSide<bool> underWay_{};
};

}  // namespace dovrel

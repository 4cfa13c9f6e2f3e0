#pragma once

#include <optional>
#include <span>

#include "state/bosses.h"
#include "state/side.h"

namespace dovrel {

using Hole = int;
/// One side's holes. They only ever hold that side's pawns.
using Track = Cells<29>;
using Tracks = PerSide<Track>;

inline constexpr Hole kReplayHole = 10;
inline constexpr Hole kBonusHole = 15;
/// The last hole from which a pawn moves. Beyond it lies the end zone, where a pawn is home.
inline constexpr Hole kLastRunningHole = 24;
inline constexpr Hole kFirstHomeHole = 25;

constexpr int pawnsToWin(Mode mode) { return mode == Mode::Thot ? 3 : 5; }

constexpr Hole entryHole(Mode mode, int thrown) { return mode == Mode::Atoum ? 1 : thrown; }

/// Where a pawn that lands on a hole comes to rest.
constexpr Hole afterJump(const Track& track, Hole landing) {
  const Hole beyond = landing == 5 ? 20 : landing == 7 ? 9 : landing;
  return track.isEmpty(beyond) ? beyond : landing;
}

int pawnsHome(const Track& track);

/// The foremost pawn that is not home and can use the throw.
std::optional<Hole> movablePawn(const Track& track, int thrown);

/// Hapy: the more holes are flooded, the further back the pawn on each is washed. Where both sides
/// stand on a hole, only the person's pawn goes.
Tracks flooded(Tracks tracks, std::span<const Hole> holes);

/// Isis: the track without its rearmost pawn home.
Track withoutFirstHome(Track track);

/// Seth: the pawns that are home take the end zone's holes in a new order.
Tracks reshuffled(Tracks tracks, std::span<const Hole> order);

/// The bonus on hole 15. It is barred from when a side takes it until that side's next entry.
struct Stake {
  static constexpr int kMostPerGame = 6;

  std::optional<Side> stakeVar;  ///< Who holds it.
  int stakeNum = 0;              ///< Taken by both sides.
  int stakeVal = 0;              ///< Taken by the person.

  /// Returns whether it was there to take.
  bool take(Side side);
  void onEntry(Side side) {
    if (stakeVar == side) stakeVar.reset();
  }
};

}  // namespace dovrel

/*
 * Works out new positions and the state of the bonus without touching the screen; the functions
 * that change tracks work on copies, so a caller must keep what they return.
 */
#include "talvik/rules.h"

namespace dovrel {

int pawnsHome(const Track& track) {
  int home = 0;
  for (Hole hole = kFirstHomeHole; hole <= Track::kCount; ++hole)
    home += track.isEmpty(hole) ? 0 : 1;
  return home;
}

std::optional<Hole> movablePawn(const Track& track, int thrown) {
  for (Hole hole = kLastRunningHole; hole >= 1; --hole) {
    if (!track.isEmpty(hole) && track.isEmpty(hole + thrown)) return hole;
  }
  return std::nullopt;
}

Tracks flooded(Tracks tracks, std::span<const Hole> holes) {
  constexpr std::array kDistances = {3, 5, 10};
  for (const Hole hole : holes) {
    Track& track = tracks.player1.isEmpty(hole) ? tracks.player2 : tracks.player1;
    // One flooded hole washes a pawn back 3, two 5 and three 10, but not past hole 1: with two
    // flooded, a pawn on 8 goes to 3. The table allows for three holes at most.
    if (!track.isEmpty(hole)) track.move(hole, std::max(hole - kDistances[holes.size() - 1], 1));
  }
  return tracks;
}

Track withoutFirstHome(Track track) {
  for (Hole hole = kFirstHomeHole; hole <= Track::kCount; ++hole) {
    if (track.take(hole) != Cell::Empty) break;
  }
  return track;
}

Tracks reshuffled(Tracks tracks, std::span<const Hole> order) {
  constexpr PerSide<std::array<int, 5>> kPicks{{0, 1, 2, 3, 4}, {3, 2, 1, 0, 4}};
  for (const Side side : kSides) {
    // Counted before the loop overwrites the zone. With two home, player 1 fills order[0] and
    // order[1], player 2 order[3] and order[2], and the other places are emptied.
    const int home = pawnsHome(tracks[side]);
    for (int rank = 0; const int pick : kPicks[side]) {
      tracks[side].put(order[pick], rank++ < home ? pawnOf(side) : Cell::Empty);
    }
  }
  return tracks;
}

bool Stake::take(Side side) {
  // A bonus held by either side is barred to both, and they share the six.
  if (stakeVar || stakeNum == kMostPerGame) return false;
  stakeVar = side;
  ++stakeNum;
  if (side == Side::Player1) ++stakeVal;
  return true;
}

}  // namespace dovrel

/*
 * Keeps the pawns of both tracks and redraws the board whenever they change. A pawn enters, moves,
 * and on arrival is counted by fnGGTK, which either leaves its side free to bring in the next one
 * or reports the result. The opponents' powers go through the same redraw, so the screen follows
 * the tracks.
 */
#include "talvik/race.h"

namespace dovrel {

void Race::show(const Tracks& tracks) {
  tracks_ = tracks;
  for (const Side side : kSides) {
    for (Hole hole = 1; hole <= Track::kCount; ++hole)
      screen.hole(side, hole).hold(tracks[side][hole]);
  }
}

void Race::setUp(const Tracks& tracks) {
  show(tracks);
  // Pawns beyond those at home must stand on holes 1 to 24, so one is still running.
  for (const Side side : kSides)
    underWay_[side] = tracks[side].count(side) > pawnsHome(tracks[side]);
  fnCase0();
}

void Race::enter(Side side, Hole hole) {
  tracks_[side].put(hole, pawnOf(side));
  show(tracks_);
  underWay_[side] = true;
  stake.onEntry(side);
}

void Race::move(Side side, Hole from, Hole to) {
  tracks_[side].move(from, to);
  show(tracks_);
}

void Race::fnCase0() {
  screen.case0.hold(underWay_[turn.sideToPlay()] ? Cell::Empty : pawnOf(turn.sideToPlay()));
}

void Race::afterThrow() {
  if (turn.mode() == Mode::Hapy) fnHapy2();
  if (turn.mode() == Mode::Seth) fnSeth2();
}

void Race::fnHapy2() {
  turn.fnHapyStop();
  if (!waterRises(random, 8)) return;
  banner.show(kFlood);
  // The draw is limited to the running holes, which keeps pawns at home out of the water's reach.
  show(flooded(tracks_, drawFlooded(random, 1, kLastRunningHole)));
}

void Race::fnSeth2() {
  if (random.random(1, 6) != 6) return;
  banner.show(kChaos);
  show(reshuffled(tracks_, random.getRandomSequence(kFirstHomeHole, Track::kCount)));
}

void Race::fnHorus2(Side side, Hole hole) {
  if (turn.mode() != Mode::Horus || random.random(1, 5) != 2) return;
  move(side, hole, random.random(1, 2) == 1 ? kLastRunningHole : 1);
}

void Race::fnGGTK(Side side) {
  underWay_[side] = false;
  if (side == Side::Player1) {
    save.readObject();
    trophies.fnHaveTrophy();
  }
  Track& rival = tracks_[other(side)];
  if (pawnsHome(tracks_[side]) < pawnsToWin(turn.mode())) {
    // The rival is a reference into tracks_, so its loss shows with the redraw below; with no pawn
    // home nothing changes.
    if (turn.mode() == Mode::Isis && random.random(1, 2) == 1) rival = withoutFirstHome(rival);
    return show(tracks_);
  }

  const bool whitewash = pawnsHome(rival) == 0;
  if (side == Side::Player2) return outcome.lose(whitewash);
  outcome.win(whitewash);
  if (turn.mode() == Mode::Solo) rating.offer();
}

}  // namespace dovrel

/*
 * Counts the pawns borne off and decides when a game is won. countLater delays a count and fnGG
 * makes it, then either passes it to afterCount or reports the result to outcome.
 */
#include "dovrel/score.h"

namespace dovrel {
namespace {

constexpr Millis kCountDelay = 1500ms;
constexpr int kBorneOffBeforeRating = 6;

}  // namespace

void Score::reset() {
  awaited_ = {};
  for (const Side side : kSides) {
    setBorneOff(side, 0);
    tallies[side].places.gotoFrame(winningNumber(turn.mode(), side) + 1);
  }
}

void Score::setBorneOff(Side side, int pawns) {
  borneOff_[side] = pawns;
  // Frames start at 1, so no pawns is frame 1 and 7 pawns is frame 8.
  tallies[side].root.gotoFrame(pawns + 1);
}

void Score::countLater(Side side) {
  ++awaited_[side];
  turn.afterDelay(kCountDelay, [this, side] {
    --awaited_[side];
    fnGG(side);
  });
}

void Score::fnGG(Side side) {
  const bool twoPersons = turn.mode() == Mode::TwoPersons;
  const int draw = random.random(1, 4);
  if (side == Side::Player1 || twoPersons) {
    save.readObject();
    // Tested before the count rises, so 6 here means that a seventh pawn is being counted.
    if (borneOff_.player1 == kBorneOffBeforeRating) rating.offer();
    trophies.fnHaveTrophy();
  }

  setBorneOff(side, borneOff_[side] + 1);
  if (borneOff_[side] < winningNumber(turn.mode(), side)) return afterCount(side, draw);

  // A whitewash means the loser has no pawn counted; one still awaited does not spoil it.
  const bool whitewash = borneOff_[other(side)] == 0;
  if (twoPersons) return outcome.winBetweenPersons(side);
  side == Side::Player1 ? outcome.win(whitewash) : outcome.lose(whitewash && situation.online());
}

}  // namespace dovrel

#pragma once

#include "dovrel/score.h"

namespace dovrel {

struct PawnsNeeds {
  Turn& turn;
  Score& score;
  Looks& looks;
  DovrelScreen& screen;
  Log log;
};

/// The pawns on the 30 squares, with their moves and their rebirths. A move changes the board at
/// once; its animation is only a picture, and nothing waits for it.
class Pawns : PawnsNeeds {
 public:
  explicit Pawns(PawnsNeeds needs) : PawnsNeeds(std::move(needs)) {}

  const Board& board() const { return board_; }
  void setBoard(const Board& board);
  /// Lays out the start of a game.
  void reset();

  /// Carries out a move that happens, with the rebirth or the count that it brings. `clip` is
  /// the animation; null for the one that suits the move.
  void play(Move move, const Clip* clip = nullptr);

  /// Brings a pawn onto the board a moment from now.
  void fnRebirth(Side side);
  /// Takes the pawn on a square, if any, off the board to be reborn.
  void sendBack(Square square);
  int awaitingRebirth(Side side) const { return unborn_[side]; }

  /// Ends every move animation, in 200 ms or at once.
  void fnHideTween();
  void fnDelayedHideTween();

 private:
  void animate(Move move, Side side, const Clip& clip);

  Board board_;
  PerSide<int> unborn_{};
};

}  // namespace dovrel

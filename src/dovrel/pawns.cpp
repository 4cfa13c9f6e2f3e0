/*
 * Keeps the board and draws it, and carries out moves with what follows from them. play starts the
 * animation, changes board_ at once, then asks for a rebirth or a count, both of which arrive
 * later through the turn's delays. Changes to board_ go through setBoard or are followed by it, so
 * that the squares shown keep up.
 */
#include "dovrel/pawns.h"

namespace dovrel {
namespace {

constexpr Millis kAnimationTime = 200ms;
constexpr Millis kRebirthDelay = 1000ms;

}  // namespace

void Pawns::setBoard(const Board& board) {
  board_ = board;
  for (Square square = 1; square <= Board::kCount; ++square)
    screen.square(square).hold(board[square]);
}

void Pawns::reset() {
  unborn_ = {};
  setBoard(startLayout(turn.mode()));
}

void Pawns::play(Move move, const Clip* clip) {
  using enum Move::Kind;
  // Read before the board changes, as afterMove empties this square.
  const Side side = ownerOf(board_[move.from]);
  const bool displaces = move.kind == Exchange || move.kind == Capture;
  if (!clip) clip = displaces ? &DovrelScreen::kDisplacing : &DovrelScreen::kPlainMove;
  animate(move, side, *clip);
  setBoard(afterMove(board_, move));
  // A capture from 28 to 29 sends back the other side's pawn; drowning sends back the mover.
  if (move.kind == Capture) fnRebirth(other(side));
  if (move.kind == Drown) fnRebirth(side);
  if (move.kind == BearOff) score.countLater(side);
}

void Pawns::animate(Move move, Side side, const Clip& clip) {
  screen.square(move.from).root.hide();
  // Square 31 is off the board and has no holder to hide.
  if (move.to != kOffBoard) screen.square(move.to).root.hide();
  const PawnHolder& tween = screen.tween(side, move.from, move.to - move.from);
  tween.wear(looks.drawn(pawnLook));
  tween.root.show();
  tween.root.play(clip);
}

void Pawns::fnRebirth(Side side) {
  ++unborn_[side];
  turn.afterDelay(kRebirthDelay, [this, side] {
    --unborn_[side];
    // Chosen when the delay ends, from the board as it then is, so two pawns reborn together take,
    // say, 15 and then 14.
    const auto square = rebirthSquare(board_);
    if (!square) return log(numbered("erreurRebirthP", static_cast<int>(side)));
    board_.put(*square, pawnOf(side));
    setBoard(board_);
  });
}

void Pawns::sendBack(Square square) {
  if (board_.isEmpty(square)) return;
  fnRebirth(ownerOf(board_.take(square)));
  setBoard(board_);
}

void Pawns::fnHideTween() {
  turn.afterDelay(kAnimationTime, [this] { fnDelayedHideTween(); });
}

void Pawns::fnDelayedHideTween() {
  for (const auto& [move, tween] : screen.tweens) {
    tween.root.hide();
    tween.root.gotoFrame(DovrelScreen::kDisplacing.first);
  }
  for (const PawnHolder& square : screen.s_tiles_array) square.root.show();
}

}  // namespace dovrel

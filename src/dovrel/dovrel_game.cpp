#include "dovrel/dovrel_game.h"

namespace dovrel {
namespace {

/// The one move with a 1 that gives no other throw.
constexpr Move kLastCapture{Move::Kind::Capture, 29, 30};

}  // namespace

DovrelGame::DovrelGame(DovrelGameNeeds needs) : DovrelGameNeeds(std::move(needs)) {
  for (Square square = 1; square <= Board::kCount; ++square) {
    if (square != kWater) screen.square(square).root.onTap([this, square] { fnBtn(square); });
  }
}

void DovrelGame::open() {
  screen.s_tiles.show();
  plateauFond.show();
}

void DovrelGame::close() {
  screen.s_tiles.hide();
  plateauFond.hide();
}

void DovrelGame::fnDepart() {
  pawns.reset();
  score.reset();
  powers.onStart();
}

void DovrelGame::afterThrow() {
  pawns.fnHideTween();
  powers.afterThrow();
}

void DovrelGame::fnBtn(Square square) {
  sound.fnClick();
  controls.cantMove.hide();
  if (turn.mayMove() && pawns.board()[square] == pawnOf(turn.sideToPlay())) tryMove(square);
  powers.fnChamps();
  pawns.fnHideTween();
}

void DovrelGame::tryMove(Square square) {
  controls.rerand.hide();
  const Move move = resolveMove(pawns.board(), square, turn.randP1);
  const bool heldByFire = turn.mode() == Mode::Lakes && square == kGate && move.to != kOffBoard;
  if (heldByFire) return controls.cantMove.show();
  if (move.kind == Move::Kind::Refused) turn.refuseMove();
  if (!move.happens()) return;

  // Against the computer this capture shows as a plain move, and the plates change at once.
  const bool handsOver = move == kLastCapture && turn.mode() != Mode::TwoPersons;
  pawns.play(move, handsOver ? &DovrelScreen::kPlainMove : nullptr);
  endTurn(move);
  if (handsOver) turn.setSideToPlay(Side::Player2);
}

void DovrelGame::endTurn(Move move) {
  if (throwsAgain(turn.randP1) && move != kLastCapture) return turn.offerThrow();
  turn.randP1 = 0;
  // After an exit, and after any move of the second person, the turn waits for the pass button.
  if (move.kind != Move::Kind::BearOff && turn.sideToPlay() == Side::Player1) turn.fnNext();
}

}  // namespace dovrel

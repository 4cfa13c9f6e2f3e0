/*
 * Runs the computer's turn as a chain of delayed calls: each throw schedules either the next throw
 * or the return of the turn to player 1.
 */
#include "ai/computer.h"

#include "ai/choice.h"

namespace dovrel {
namespace {

constexpr Millis kNextThrowDelay = 2000ms;
constexpr Millis kHandBackDelay = 1500ms;

}  // namespace

void Computer::fnAgressiveAI() {
  if (!powers.skipsThrow() && throwAndMove()) {
    turn.afterDelay(kNextThrowDelay, [this] { fnAgressiveAI(); });
  } else {
    turn.afterDelay(kHandBackDelay, [this] { fnChangeBis(); });
  }
  // Cleared only after throwAndMove, which needs the value to choose the move and to decide on
  // another throw.
  turn.randP1 = 0;
  powers.fnChamps();
}

bool Computer::throwAndMove() {
  turn.randP1 = computersThrow(turn.throwSticks(kComputersLies), progress.difficulty(), random);
  powers.onThrow();
  // The powers may have ended the game in onThrow; the throw is then neither shown nor played.
  if (!turn.game()) return false;
  dice.setNumber(turn.randP1);
  powers.afterThrow();

  const auto move = chooseMove(pawns.board(), turn.randP1);
  if (move) pawns.play(*move);
  pawns.fnHideTween();
  return move && throwsAgain(turn.randP1);
}

void Computer::fnChangeBis() {
  turn.handTo(Side::Player1);
  powers.onHandBack();
}

}  // namespace dovrel

/*
 * Picks the computer's throw and move without looking ahead: the level may replace a throw above 3
 * with a random one, and each pawn's move is then ranked by its kind alone.
 */
#include "ai/choice.h"

namespace dovrel {
namespace {

/// Higher is better; 0 is never played.
constexpr int merit(Move move) {
  switch (move.kind) {
    case Move::Kind::BearOff: return 5;
    case Move::Kind::Capture: return 4;
    case Move::Kind::Exchange: return 2;
    case Move::Kind::Plain: return move.from == kGate ? 3 : 1;
    default: return 0;
  }
}

}  // namespace

int computersThrow(Throw sticks, Difficulty level, Random& random) {
  if (level == Difficulty::Heroic || sticks.value() <= 3) return sticks.value();
  if (level == Difficulty::Normal) return random.random(2, 5);
  return sticks.randA() == 0 ? random.random(1, 3) : random.random(2, 4);
}

std::optional<Move> chooseMove(Board board, int thrown) {
  board.take(kWater);
  Move best;
  for (Square from = Board::kCount; from >= 1; --from) {
    if (board[from] != Cell::Player2) continue;
    const Move move = resolveMove(board, from, thrown);
    // Strictly greater, so among equals the first one found stays, which is the one from the
    // highest square.
    if (merit(move) > merit(best)) best = move;
  }
  return best.happens() ? std::optional(best) : std::nullopt;
}

}  // namespace dovrel

#pragma once

#include <optional>

#include "state/bosses.h"
#include "state/side.h"

namespace dovrel {

using Square = int;
using Board = Cells<30>;

inline constexpr Square kRebirthSquare = 15;
/// No pawn passes it without stopping on it.
inline constexpr Square kGate = 26;
inline constexpr Square kWater = 27;
inline constexpr Square kOffBoard = 31;

struct Move {
  enum class Kind : std::uint8_t {
    Refused,
    Stuck,  ///< The water is taken: nothing happens, and nothing is said.
    Plain,
    Exchange,  ///< With a lone pawn of the other side.
    Capture,   ///< Beyond the water, the lone pawn is sent to be reborn instead.
    Drown,
    BearOff,
  };

  Kind kind = Kind::Refused;
  Square from = 0;
  Square to = 0;

  constexpr bool happens() const { return kind != Kind::Refused && kind != Kind::Stuck; }
  constexpr bool operator==(const Move&) const = default;
};

/// A pawn cannot be taken while one of its own side stands beside it. The water guards the gate,
/// but nothing beyond itself.
constexpr bool isGuarded(const Board& board, Square target) {
  return board[target + 1] == board[target] ||
         (board[target - 1] == board[target] && target - 1 != kWater);
}

/// The move rule, for the pawn of either side that stands on `from`.
constexpr Move resolveMove(const Board& board, Square from, int thrown) {
  using enum Move::Kind;
  const Square to = from + thrown;
  const auto kind = [&] {
    if (from == kWater || to > (from < kGate ? kGate : kOffBoard)) return Refused;
    if (to == kOffBoard) return BearOff;
    if (to == kWater) return board.isEmpty(to) ? Drown : Stuck;
    if (board.isEmpty(to)) return from > kWater ? Refused : Plain;
    if (board[to] == board[from] || isGuarded(board, to)) return Refused;
    return to > kWater ? Capture : Exchange;
  };
  return {kind(), from, to};
}

/// The board after a move that happens. A pawn that drowns or is captured is simply gone.
constexpr Board afterMove(Board board, Move move) {
  const Cell mover = board.take(move.from);
  if (move.kind == Move::Kind::Exchange) board.put(move.from, board[move.to]);
  if (move.to != kWater && move.to != kOffBoard) board.put(move.to, mover);
  return board;
}

constexpr bool throwsAgain(int thrown) { return thrown != 2 && thrown != 3; }

/// The first empty square from 15 down to 1, then from 16 up to 20.
constexpr std::optional<Square> rebirthSquare(const Board& board) {
  for (int tried = 0; tried < 20; ++tried) {
    const Square square = tried < kRebirthSquare ? kRebirthSquare - tried : tried + 1;
    if (board.isEmpty(square)) return square;
  }
  return std::nullopt;
}

/// The pawns that a side must bear off to win.
constexpr int winningNumber(Mode mode, Side side) {
  if (mode == Mode::Thot) return 5;
  return mode == Mode::Horus && side == Side::Player2 ? 1 : 7;
}

/// So many pawns of each side on every other square, from the given squares on.
constexpr Board lineUp(PerSide<int> pawns, PerSide<Square> first = {1, 2}) {
  Board board;
  for (const Side side : kSides) {
    for (Square square = first[side]; pawns[side]-- > 0 && square < kOffBoard; square += 2) {
      board.put(square, pawnOf(side));
    }
  }
  return board;
}

constexpr Board startLayout(Mode mode) {
  if (mode == Mode::Atoum) return {};
  const PerSide<int> pawns{winningNumber(mode, Side::Player1), winningNumber(mode, Side::Player2)};
  return mode == Mode::Horus ? lineUp(pawns, {10, 1}) : lineUp(pawns);
}

}  // namespace dovrel

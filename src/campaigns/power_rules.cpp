/*
 * Works out the boards that powers leave behind. Each result is a new board or a changed copy, so
 * the caller's own stays as it was.
 */
#include "campaigns/power_rules.h"

namespace dovrel {

Board chaos(const Board& board, std::span<const Square> order) {
  constexpr PerSide<int> kFirstEntry{1, 8};
  Board laid;
  for (const Side side : kSides) {
    // Wraps round the order: with 10 entries, a start at 8 reads 8, 9, 0, 1. The order must name
    // enough different squares, or the loop does not end.
    for (std::size_t entry = kFirstEntry[side]; laid.count(side) < board.count(side); ++entry) {
      const Square square = order[entry % order.size()];
      if (laid.isEmpty(square)) laid.put(square, pawnOf(side));
    }
  }
  return laid;
}

Board deluge(const Board& board) {
  return lineUp({board.count(Side::Player1), board.count(Side::Player2)});
}

std::optional<Board> thunder(Board board, Square struck) {
  if (!board.isEmpty(1) || board.isEmpty(struck)) return std::nullopt;
  board.move(struck, 1);
  return board;
}

Board berserk(Board board) {
  // Going downwards moves each pawn one square at most, and into room just made: with 6 empty, 5
  // goes to 6, then 4 to 5.
  for (Square square = Board::kCount - 1; square >= 1; --square) {
    if (board.isEmpty(square + 1)) board.move(square, square + 1);
  }
  return board;
}

Board legion(Board board, Side carried) {
  // The lowest pawn of that side goes, and a taken gate changes nothing.
  for (Square square = 1; square < kGate && board.isEmpty(kGate); ++square) {
    if (board[square] == pawnOf(carried)) board.move(square, kGate);
  }
  return board;
}

std::optional<Square> leadingPawn(const Board& board, Square lowest, std::optional<Side> side) {
  for (Square square = Board::kCount; square >= lowest; --square) {
    // Without a side, any pawn counts.
    if (side ? board[square] == pawnOf(*side) : !board.isEmpty(square)) return square;
  }
  return std::nullopt;
}

}  // namespace dovrel

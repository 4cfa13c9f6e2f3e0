#pragma once

#include "stage/geometry.h"
#include "state/side.h"

namespace dovrel {

/// Where the board of either game lies on the stage.
inline constexpr Rect kBoardArea{40, 160, 1200, 384};

/// Square 1 to 30 of Dovrel. The route snakes: the middle row runs from right to left.
/// 31 is the place beyond the far end, where a pawn leaves.
constexpr Rect squareArea(int square) {
  const int row = std::min((square - 1) / 10, 2);
  const int step = square - 1 - 10 * row;
  return {62.0 + 116 * (row == 1 ? 9 - step : step), 181.0 + 115 * row, 112, 112};
}

/// Hole 1 to 29 of a side's Talvik track. Both leave the start hole along the middle of the board,
/// turn after hole 13 and come back along the edge: player 1's above, player 2's below.
constexpr Rect holeArea(Side side, int hole) {
  const bool outward = hole <= 13;
  const int column = outward ? hole + 2 : 29 - hole;
  const double fromMiddle = outward ? 46 : 130;
  const double y = kBoardArea.centre().y + (side == Side::Player1 ? -fromMiddle : fromMiddle);
  return Rect::around({100.0 + 72 * column, y}, 72, 84);
}

inline constexpr Rect kStartHoleArea{192, 304, 84, 96};

/// Where a pawn stands on a square, and on a hole; hole 0 is the start hole.
constexpr Rect pawnOnSquare(int square) { return squareArea(square).inset(14, 6); }
constexpr Rect pawnOnHole(Side side, int hole) {
  return Rect::around((hole == 0 ? kStartHoleArea : holeArea(side, hole)).centre(), 56, 68);
}

/// The panel that counts the bonuses of Talvik.
inline constexpr Rect kBonusArea{66, 276, 120, 152};

}  // namespace dovrel

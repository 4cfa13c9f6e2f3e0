#pragma once

#include <optional>
#include <span>

#include "dovrel/rules.h"

namespace dovrel {

// What the opponents' powers do to a Dovrel board. None of them gains or loses a pawn.

/// Seth: the pawns on the board, laid out again on squares taken from a random order of all 30.
Board chaos(const Board& board, std::span<const Square> order);

/// Enlil: the pawns on the board, back on their start squares.
Board deluge(const Board& board);

/// Zeus: the board with the struck pawn on square 1; nothing when no pawn can go there.
std::optional<Board> thunder(Board board, Square struck);

/// Odin: every pawn one square on, but for those whose next square stays occupied.
Board berserk(Board board);

/// Jupiter: a side's rearmost pawn carried to the gate, if that is free.
Board legion(Board board, Side carried);

/// The foremost pawn on `lowest` or beyond, of one side or of either.
std::optional<Square> leadingPawn(const Board& board, Square lowest, std::optional<Side> side = {});

inline constexpr int kFullHeart = 5;

/// The Trial of Osiris: an odd throw weighs a heart down, an even one lightens it.
constexpr int weighed(int heart, int thrown) {
  return thrown % 2 == 1 ? heart + 1 : std::max(heart - 1, 0);
}

}  // namespace dovrel

#pragma once

#include <optional>

#include "dovrel/rules.h"
#include "match/throws.h"

namespace dovrel {

/// What the computer's sticks are worth. The lower levels tame the two rarest throws.
int computersThrow(Throw sticks, Difficulty level, Random& random);

/// The computer's move: it would rather bear off than capture, capture than leave the gate, leave
/// the gate than exchange, exchange than just move; and of like moves it plays the foremost. It
/// never looks at the water or steps into it. Nothing when no pawn can use the throw.
std::optional<Move> chooseMove(Board board, int thrown);

}  // namespace dovrel

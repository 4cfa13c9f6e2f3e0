#pragma once

#include "stage/canvas.h"
#include "state/side.h"

namespace dovrel {

/// A side's pawn of a set, with its shadow, standing in the area (best 5 wide to 6 high).
/// A set that does not exist is drawn as set 1.
void drawPawn(Canvas& canvas, Rect area, int set, Side side);

}  // namespace dovrel

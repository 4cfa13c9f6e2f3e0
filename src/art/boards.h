#pragma once

#include "stage/canvas.h"

namespace dovrel {

// A board look that does not exist is drawn as look 1. The places are those of board_layout.h.

/// The frame, the 30 squares and their signs, in kBoardArea.
void drawDovrelBoard(Canvas& canvas, int look);
/// The frame, the holes, the way they are walked, the jumps and the special holes, in kBoardArea.
void drawTalvikBoard(Canvas& canvas, int look);

void drawSquareNumbers(Canvas& canvas, int look);
void drawHoleNumbers(Canvas& canvas, int look);

/// A corner of the board, close enough to show its material and ornament (best 2 wide to 1 high).
void drawBoardSample(Canvas& canvas, Rect area, int look);

}  // namespace dovrel

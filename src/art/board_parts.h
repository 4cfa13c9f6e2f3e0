#pragma once

#include "art/board_styles.h"
#include "stage/canvas.h"

namespace dovrel {

// What the boards of the two games, and their sample, are built from.

/// A long, thin picture, whose file takes its size from `{across}` and `{down}`. It keeps its whole
/// length however its breadth is rounded to pixels.
void drawStrip(Canvas& canvas, std::string_view art, Rect area, Palette palette = {});

/// A bare piece of the frame.
void drawSlab(Canvas& canvas, Rect area, const BoardStyle& style);

/// The empty board in kBoardArea: its shadow, its bed and four rails that bear the frieze.
void drawBoardFrame(Canvas& canvas, const BoardStyle& style);

/// The frieze along the middle of `run`, lying or upright. It is repeated `lengths` times, and
/// each length is seven times as long as it is broad.
void drawFrieze(Canvas& canvas, Rect run, int lengths, const BoardStyle& style);

/// A square of the material in any colour. Its grain depends on `number`.
void drawTile(Canvas& canvas, Rect area, int number, Color tone, const BoardStyle& style);

/// A square of the checker: light when `number` is odd.
void drawChecker(Canvas& canvas, Rect area, int number, const BoardStyle& style);

/// The motif, tone on tone, so that it is not taken for a sign and does not fight with a pawn.
void drawMotif(Canvas& canvas, Rect area, const BoardStyle& style);

}  // namespace dovrel

/*
 * Draws the board of Dovrel in layers: the frame, then the squares with their signs or motifs, and
 * last the arrowheads that show the route. Positions come from squareArea and colours from the
 * look's BoardStyle, so a change of layout carries over to the squares, arrows and numbers alike.
 * The numbers are a separate call and go over a finished board. The sample reuses the same pieces
 * on a small slab of its own.
 */
#include <array>
#include <string>

#include "art/board_layout.h"
#include "art/board_parts.h"
#include "art/boards.h"
#include "art/colors.h"

namespace dovrel {
namespace {

constexpr int kSquares = 30;
constexpr int kRowLength = 10;
constexpr int kWaterSquare = 27;
constexpr Color kWater = 0x0C4888;
constexpr double kMotifMargin = 19;

constexpr char32_t kAnkh = U'\U000132F9';
constexpr char32_t kNefer = U'\U00013124';
constexpr char32_t kCrestedIbis = U'\U0001315C';
constexpr char32_t kWedjat = U'\U00013080';
constexpr char32_t kSun = U'\U000131F3';

/// A square that bears a sign.
struct House {
  int square;
  char32_t sign;
  int copies = 1;
  // Drawn as this many pips; 0 draws none.
  int exitThrow = 0;
};

// The water square is missing here because drawSquare paints it and returns before it looks for a
// house.
constexpr auto kHouses = std::to_array<House>({
    {15, kAnkh},
    {26, kNefer, 3},
    {28, kCrestedIbis, 1, 3},
    {29, kWedjat, 1, 2},
    {30, kSun, 1, 1},
});

void drawHouse(Canvas& canvas, Rect area, const House& house, const BoardStyle& style) {
  const Color ink = style.ink;
  canvas.picture("boards/house", area, {{"trim", style.trim}, {"ink", ink}});
  const Grid signs{area.inset(22).moved(0, 6), house.copies};
  for (int copy = 0; copy < house.copies; ++copy) canvas.glyph(house.sign, signs[copy], ink);
  // In the corner, where a pawn does not hide them.
  for (int pip = 0; pip < house.exitThrow; ++pip) {
    // The pips run down the right edge, 11 apart: three of them start at 10, 21 and 32 from the
    // top.
    canvas.picture("boards/pip", area.part(area.w - 19, 10 + 11 * pip, 9, 9), {{"ink", ink}});
  }
}

void drawSquare(Canvas& canvas, int square, const BoardStyle& style) {
  const Rect area = squareArea(square);
  if (square == kWaterSquare) {
    drawTile(canvas, area, square, kWater, style);
    canvas.picture("boards/water", area);
    return;
  }
  drawChecker(canvas, area, square, style);
  if (const auto house = std::ranges::find(kHouses, square, &House::square);
      house != kHouses.end()) {
    // A house takes the place of the motif, so the even squares 26, 28 and 30 carry their sign
    // alone.
    drawHouse(canvas, area, *house, style);
  } else if (square % 2 == 0) {
    drawMotif(canvas, area.inset(kMotifMargin), style);
  }
}

/// An arrowhead across the joint between each square and the next.
void drawRoute(Canvas& canvas, const BoardStyle& style) {
  // Ends at 29, since each step joins a square to the one after it.
  for (int square = 1; square < kSquares; ++square) {
    const Rect from = squareArea(square);
    const Rect to = squareArea(square + 1);
    // After squares 10 and 20 the route drops to the row below, so the arrowhead points down and
    // is larger.
    const bool bend = square % kRowLength == 0;
    const double size = bend ? 22 : 14;
    // Squares 11 to 19 lead to the left, hence the half turn there. At a bend this value is not
    // used.
    const double heading = to.x > from.x ? 0 : 180;
    canvas.picture("boards/step", Rect::around(between(from, to, 0.5).centre(), size, size),
                   {{"turn", bend ? 90 : heading}, {"trim", style.trim}, {"joint", style.joint()}});
  }
}

}  // namespace

void drawDovrelBoard(Canvas& canvas, int look) {
  const BoardStyle& style = boardStyle(look);
  drawBoardFrame(canvas, style);
  for (int square = 1; square <= kSquares; ++square) drawSquare(canvas, square, style);
  // After the squares, because the arrowheads lie across the joints and would be partly covered.
  drawRoute(canvas, style);
}

void drawSquareNumbers(Canvas& canvas, int look) {
  const Color ink = boardStyle(look).ink;
  for (int square = 1; square <= kSquares; ++square) {
    // The style's ink is chosen for the light and dark squares, not for the blue of the water,
    // which gets white.
    canvas.text(std::to_string(square), squareArea(square).part(10, 8, 28, 22),
                {17, Align::Left, square == kWaterSquare ? kWhite : ink});
  }
}

void drawBoardSample(Canvas& canvas, Rect area, int look) {
  // Three squares at their true size, between two friezes drawn larger than on the board.
  constexpr Grid kRow{Rect::around({}, 344, 112), 3, 1, 4};
  // The smallest slab that holds the row and its friezes: 344 by 112 grows to 380 by 178.
  constexpr Rect kLeast = kRow.area.inset(-18, -33);
  // The tighter side decides. An area of 190 by 95 gives 0.5, and so a slab of 380 by 190 whose
  // margins are 39 high.
  const double scale = std::min(area.w / kLeast.w, area.h / kLeast.h);
  const Rect slab = Rect::around({}, area.w / scale, area.h / scale);
  const BoardStyle& style = boardStyle(look);

  canvas.scaled(slab, area, [&] {
    drawSlab(canvas, slab, style);
    const double margin = kRow.area.y - slab.y;
    for (const double y : {slab.y, kRow.area.bottom()}) {
      // Two lengths over 344 make each 172 long, about one and a half times the size on the board.
      drawFrieze(canvas, {kRow.area.x, y, kRow.area.w, margin}, 2, style);
    }
    for (int cell = 0; cell < kRow.columns; ++cell) {
      // Cells count from 0, so the middle one is odd and light, as square 15 is, whose house it
      // shows below.
      drawChecker(canvas, kRow[cell], cell, style);
      if (cell % 2 == 0) drawMotif(canvas, kRow[cell].inset(kMotifMargin), style);
    }
    drawHouse(canvas, kRow[1], kHouses.front(), style);
  });
}

}  // namespace dovrel

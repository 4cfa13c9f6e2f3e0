#include <array>
#include <cmath>
#include <string>

#include "art/board_layout.h"
#include "art/board_parts.h"
#include "art/boards.h"
#include "art/colors.h"

namespace dovrel {
namespace {

constexpr int kLastOutward = 13;
constexpr int kFirstHome = 25;
constexpr int kHoles = 29;
constexpr double kTileSize = 68;
constexpr double kHem = 2;  ///< How much of the ribbon shows round a tile.

// What a hole does is told by the same colours in every look. White numbers are read on them.
constexpr Color kLeapColor = 0xB8381E;
constexpr Color kHopColor = 0x1C62B4;
constexpr Color kHomeColor = kLapis;
constexpr Color kLeapArrow = 0xFF8450;
constexpr Color kHopArrow = 0x70C4FF;

/// A hole that does something, or that a jump leads to.
struct Station {
  int hole;
  std::string_view art;
  Color color;
};

constexpr auto kStations = std::to_array<Station>({
    {5, "boards/jump_hole", kLeapColor},
    {20, "boards/jump_hole", kLeapColor},
    {7, "boards/jump_hole", kHopColor},
    {9, "boards/jump_hole", kHopColor},
    {10, "boards/replay_hole", 0x14743C},
    {15, "boards/bonus_hole", 0x6A2488},
});

const Station* stationAt(int hole) {
  const auto found = std::ranges::find(kStations, hole, &Station::hole);
  return found == kStations.end() ? nullptr : &*found;
}

Rect tileArea(Side side, int hole) {
  return Rect::around(holeArea(side, hole).centre(), kTileSize, kTileSize);
}

/// The bounds of the tiles of two holes.
Rect stretch(Side side, int from, int to) {
  const Rect a = tileArea(side, from);
  const Rect b = tileArea(side, to);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x) + kTileSize,
          std::abs(a.y - b.y) + kTileSize};
}

void drawTrackTile(Canvas& canvas, Side side, int hole, const BoardStyle& style) {
  const Rect area = tileArea(side, hole);
  if (const Station* station = stationAt(hole)) {
    canvas.picture(station->art, area, {{"color", station->color}, {"light", style.light}});
    return;
  }
  drawChecker(canvas, area, hole, style);
  if (hole % 2 == 0) drawMotif(canvas, area.inset(15), style);
}

/// The ribbon of a side and all that lies on it.
void drawTrack(Canvas& canvas, Side side, const BoardStyle& style) {
  const Rect outward = stretch(side, 1, kLastOutward).inset(-kHem);
  const Rect bend = stretch(side, kLastOutward, kLastOutward + 1).inset(-kHem);
  const Rect homeward = stretch(side, kLastOutward + 1, kHoles).inset(-kHem);
  const Rect toHome = stretch(side, kLastOutward + 1, kFirstHome - 1).inset(-kHem);
  for (const Rect ribbon : {outward, bend, toHome}) canvas.wash(ribbon, style.trim);

  for (int hole = 1; hole < kFirstHome; ++hole) drawTrackTile(canvas, side, hole, style);
  drawStrip(canvas, "boards/end_zone", stretch(side, kFirstHome, kHoles).inset(-kHem, -kHem - 1),
            {{"color", kHomeColor}, {"light", style.light}});

  drawStrip(canvas, "boards/lane", outward, {{"ink", style.ink}, {"turn", 180.0}});
  drawStrip(canvas, "boards/lane", homeward, {{"ink", style.ink}, {"turn", 0.0}});
  canvas.picture("boards/bend", Rect::around(bend.centre(), 20, 20),
                 {{"ink", style.ink}, {"turn", side == Side::Player1 ? 180.0 : 0.0}});
}

/// The arrow of a jump. It runs between the two lanes, where no pawn hides it.
void drawJump(Canvas& canvas, Side side, int from, std::string_view art, Color color) {
  const Point start = holeArea(side, from).centre();
  const double gapY = stretch(side, kLastOutward, kLastOutward + 1).centre().y;
  canvas.picture(art, {start.x, gapY - 32, 144, 64},
                 {{"color", color}, {"flip", side == Side::Player1 ? 1.0 : -1.0}});
}

/// A rail between the two sides' halves.
void drawDivider(Canvas& canvas, const BoardStyle& style) {
  const Rect lane = stretch(Side::Player1, 1, kLastOutward);
  const Rect rail = Rect::around({lane.centre().x, kBoardArea.centre().y}, lane.w, 16);
  canvas.wash(rail, style.body);
  drawFrieze(canvas, rail, 10, style);
}

void drawStartHole(Canvas& canvas, const BoardStyle& style) {
  const Point centre = kStartHoleArea.centre();
  canvas.picture("boards/start_hole", Rect::around(centre, 100, 168).moved(4, 0),
                 {{"body", style.body},
                  {"trim", style.trim},
                  {"joint", style.joint()},
                  {"light", style.light},
                  {"ink", style.ink}});
  drawMotif(canvas, Rect::around(centre, 56, 56), style);
}

}  // namespace

void drawTalvikBoard(Canvas& canvas, int look) {
  const BoardStyle& style = boardStyle(look);
  drawBoardFrame(canvas, style);
  drawDivider(canvas, style);
  for (const Side side : kSides) {
    drawTrack(canvas, side, style);
    drawJump(canvas, side, 5, "boards/leap", kLeapArrow);
    drawJump(canvas, side, 7, "boards/hop", kHopArrow);
  }
  drawStartHole(canvas, style);
}

void drawHoleNumbers(Canvas& canvas, int look) {
  const Color ink = boardStyle(look).ink;
  for (const Side side : kSides) {
    for (int hole = 1; hole <= kHoles; ++hole) {
      const bool coloured = hole >= kFirstHome || stationAt(hole);
      // At the right, because the arrows of the jumps come in from the left.
      canvas.text(std::to_string(hole), tileArea(side, hole).part(kTileSize - 23, 1, 20, 16),
                  {13, Align::Right, coloured ? kWhite : ink});
    }
  }
}

}  // namespace dovrel

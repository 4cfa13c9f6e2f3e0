/*
 * Draws the pieces that boards are put together from, by filling the colours of a BoardStyle into
 * picture files. The style's material and ornament name the files, and its colours go in as
 * palette entries. drawBoardFrame combines the slabs and friezes into the empty board, over which
 * the squares are drawn afterwards. Long pieces go through drawStrip, which also hands the picture
 * its own measurements.
 */
#include "art/board_parts.h"

#include <string>
#include <utility>

#include "art/board_layout.h"
#include "art/colors.h"

namespace dovrel {
namespace {

constexpr double kRail = 21;

// A file of boards/friezes repeats after 112 units. It is drawn one unit longer, so that rounding
// to pixels opens no gap between two lengths.
constexpr double kFriezePeriod = 112;
constexpr double kFriezeLength = kFriezePeriod + 1;
constexpr double kFriezeBreadth = 16;

std::string fileOf(std::string_view folder, std::string_view name) {
  return std::string("boards/").append(folder).append("/").append(name);
}

}  // namespace

void drawStrip(Canvas& canvas, std::string_view art, Rect area, Palette palette) {
  // With room to spare at its sides, the length alone decides how large a picture is drawn.
  constexpr double kSpare = 2;
  // The measurements join the caller's own entries, so a strip's file can use both.
  palette.insert(palette.end(), {{"across", area.w}, {"down", area.h}});
  // A negative inset widens the area across the strip only: an upright one gains 2 at its left and
  // right, a lying one at its top and bottom.
  canvas.picture(art, area.h > area.w ? area.inset(-kSpare, 0) : area.inset(0, -kSpare),
                 std::move(palette));
}

void drawSlab(Canvas& canvas, Rect area, const BoardStyle& style) {
  drawStrip(canvas, "boards/slab", area,
            {{"body", style.body}, {"edge", mix(style.body, style.trim, 0.45)}});
}

void drawBoardFrame(Canvas& canvas, const BoardStyle& style) {
  // The centre lines of the rails. Lying half a rail inside the board area, they let the rails'
  // outer edges meet its border exactly.
  const Rect axes = kBoardArea.inset(kRail / 2);
  // Begins 14 above the lower edge and reaches 10 below it. It is drawn first, so that the bed and
  // the rails cover its upper part.
  drawStrip(canvas, "boards/shadow", kBoardArea.band(kBoardArea.h - 14, 24));
  canvas.wash(axes, style.joint());
  for (const double y : {axes.y, axes.bottom()}) {
    const Rect rail = Rect::around({axes.centre().x, y}, kBoardArea.w, kRail);
    drawSlab(canvas, rail, style);
    // Leaves out the corners: 1200 less two rails of 21 is 1158, so each of the ten lengths is
    // 115.8 long. The upright rails give 342 / 3 = 114, near enough for the pattern to look
    // equally large.
    drawFrieze(canvas, rail.inset(kRail, 0), 10, style);
  }
  for (const double x : {axes.x, axes.right()}) {
    const Rect rail = Rect::around({x, axes.centre().y}, kRail, kBoardArea.h);
    drawSlab(canvas, rail, style);
    drawFrieze(canvas, rail.inset(0, kRail), 3, style);
    // The bosses cover the corners where two rails cross, so they must come after both.
    for (const double y : {axes.y, axes.bottom()}) {
      canvas.picture("boards/boss", Rect::around({x, y}, kRail, kRail),
                     {{"body", style.body}, {"trim", style.trim}, {"accent", style.accent}});
    }
  }
}

void drawFrieze(Canvas& canvas, Rect run, int lengths, const BoardStyle& style) {
  const bool upright = run.h > run.w;
  const Grid cells{run, upright ? 1 : lengths, upright ? lengths : 1};
  const Rect drawn = upright ? Rect{0, 0, kFriezeBreadth, kFriezeLength}
                             : Rect{0, 0, kFriezeLength, kFriezeBreadth};
  // Measured by the period, not by the drawn length, so that the extra unit overlaps the next
  // cell. A length of 115.8 gives about 1.03, and the frieze is then about 16.5 broad on a rail of
  // 21.
  const double scale = std::max(run.w, run.h) / lengths / kFriezePeriod;
  const Palette palette = {{"turn", upright ? 90.0 : 0.0},
                           {"body", style.body},
                           {"trim", style.trim},
                           {"accent", style.accent},
                           {"light", style.light}};
  for (int cell = 0; cell < lengths; ++cell) {
    canvas.scaled(drawn, Rect::around(cells[cell].centre(), drawn.w * scale, drawn.h * scale),
                  [&] { drawStrip(canvas, fileOf("friezes", style.ornament), drawn, palette); });
  }
}

void drawTile(Canvas& canvas, Rect area, int number, Color tone, const BoardStyle& style) {
  // The quarter turns keep neighbours in a row from showing the same grain: numbers 1 to 4 turn by
  // 90, 180, 270 and 0 degrees.
  canvas.picture(fileOf("materials", style.material), area,
                 {{"tone", tone},
                  {"lit", mix(tone, kWhite, 0.22)},
                  {"vein", mix(tone, style.ink, 0.55)},
                  {"trim", style.trim},
                  {"accent", style.accent},
                  {"turn", 90.0 * (number % 4)}});
}

void drawChecker(Canvas& canvas, Rect area, int number, const BoardStyle& style) {
  drawTile(canvas, area, number, number % 2 == 1 ? style.light : style.dark, style);
}

void drawMotif(Canvas& canvas, Rect area, const BoardStyle& style) {
  canvas.faded(0.26, [&] {
    canvas.picture(fileOf("motifs", style.ornament), area, {{"ink", style.ink}});
  });
}

}  // namespace dovrel

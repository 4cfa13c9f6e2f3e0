/*
 * Builds the elements of both boards: the grounds with their numbers and water, the places that
 * hold pawns, and the clips that animate moves. Frames carry the state. A place's frame says which
 * pawn it holds, a pawn's frame is its set, and a clip's frame says how far a move has gone. The
 * painters read those frames when they draw, so changing a frame is enough to change the picture.
 * The order in which places are pushed must match the index sums in the header.
 */
#include "screens/board_screens.h"

#include <cmath>
#include <numbers>

#include "art/board_layout.h"
#include "art/boards.h"
#include "art/pawns.h"

namespace dovrel {
namespace {

constexpr Rect kGiveUp{40, 594, 170, 72};
constexpr Rect kSacrifice{856, 594, 134, 72};

Element& addGround(Kit& kit, std::string name, const Element& skin,
                   void (*drawBoard)(Canvas&, int)) {
  // Two frames are combined here: the skin element's frame picks the scene behind, and the
  // ground's own frame picks the look of the board.
  const auto paint = [&skin, drawBoard](Canvas& canvas, const Element& self) {
    drawBackdrop(canvas, skin.frame(), Hour::Night);
    drawBoard(canvas, self.frame());
  };
  return kit.stage.add(std::move(name), kStage, paint).opaque().hidden();
}

/// The numbers of whichever board is shown.
Painter numbers(const Element& dovrel, const Element& talvik) {
  // The captures refer to the two elements, not to locals, so the painter stays valid after this
  // returns. Visibility is tested at each drawing, so nobody has to tell the numbers that the
  // board changed.
  return [&](Canvas& canvas, const Element&) {
    if (dovrel.isShown()) drawSquareNumbers(canvas, dovrel.frame());
    if (talvik.isShown()) drawHoleNumbers(canvas, talvik.frame());
  };
}

Painter pawn(Side side) {
  return [=](Canvas& canvas, const Element& self) {
    drawPawn(canvas, self.bounds(), self.frame(), side);
  };
}

/// Where a pawn stands `share` of the way along the route between two squares.
Rect alongRoute(int from, int to, double share) {
  // From 5 to 8 at share 0.5 the place is 6.5, so the pawn stands halfway between squares 6 and 7.
  // Truncation gives the lower square in either direction, which lets the same sum serve the pawn
  // that slides back.
  const double place = from + (to - from) * share;
  const int behind = static_cast<int>(place);
  return between(pawnOnSquare(behind), pawnOnSquare(behind + 1), place - behind);
}

/// The mover `a` hops along the route. The displaced pawn `b` slides back the other way or, on the
/// last squares, fades where it stood. So does a mover that drowns or leaves.
PawnHolder addTween(Element& parent, Side side, int from, int thrown) {
  const int to = from + thrown;
  const std::string name =
      numbered(side == Side::Player1 ? "a_" : "b_", from) + numbered("_", thrown);
  Element& clip = parent.add(name).hidden();
  clip.gotoFrame(DovrelScreen::kDisplacing.first);
  // The clip has two frame ranges, one with a displaced pawn and one without. The current frame
  // alone decides which is playing, so whoever starts the clip chooses by the frame it starts
  // from.
  const auto displacing = [&clip] { return clip.frame() <= DovrelScreen::kDisplacing.last; };
  const auto progress = [&clip, displacing] {
    return (displacing() ? DovrelScreen::kDisplacing : DovrelScreen::kPlainMove)
        .shareAt(clip.frame());
  };

  Element& b = clip.add("b", {}, [=](Canvas& canvas, const Element& self) {
    if (!displacing()) return;
    // Past square 27 the displaced pawn is held at share 0, its own square, and only its opacity
    // falls. Up to 27 it stays opaque and travels from `to` back to `from`.
    const bool captured = to > 27;
    canvas.faded(captured ? 1 - progress() : 1, [&] {
      drawPawn(canvas, alongRoute(to, from, captured ? 0 : progress()), self.frame(), other(side));
    });
  });
  Element& a = clip.add("a", {}, [=](Canvas& canvas, const Element& self) {
    const double share = progress();
    // The sine lifts the pawn by 18 units at mid-route and by nothing at either end. The cubed
    // share delays the fade: halfway along, a pawn bound for 27 or 31 is still at 0.875 opacity.
    const double hop = 18 * std::sin(std::numbers::pi * share);
    canvas.faded(to == 27 || to == 31 ? 1 - share * share * share : 1, [&] {
      drawPawn(canvas, alongRoute(from, to, share).moved(0, -hop), self.frame(), side);
    });
  });
  return {clip, a, b};
}

/// The longest throw that has an animation from a square.
constexpr int reachOf(int square) {
  // No throw from before square 26 passes it: square 23 reaches min(5, 26 - 23) = 3. From 26
  // onwards the limit is 31, so 26 reaches 5 and 30 reaches 1. Square 27 has no clips at all.
  if (square == 27) return 0;
  return std::min(5, (square < 26 ? 26 : 31) - square);
}

Element& addGiveUp(Element& board) {
  Element& button = board.add("retour", kGiveUp, pill());
  button.addText("abandonnerTxt", kGiveUp.inset(16, 8), julian20C);
  return button;
}

/// A to Z, then AA to AC.
std::string holeLetters(int hole) {
  // Hole 26 gives 'A' + 25, which is Z. Hole 27 wraps to 'A' again and takes the prefix, giving
  // AA.
  return std::string(hole > 26 ? "A" : "") + static_cast<char>('A' + (hole - 1) % 26);
}

TextField& addBonusCount(Kit& kit, Element& board) {
  board.draw(kBonusArea, card());
  kit.caption(board, kBonusArea.band(12, 30).inset(10, 0), julian20C.in(kGold), "bonus.name",
              "stakeConsigne");
  kit.caption(board, kBonusArea.band(92, 50).inset(10, 0), julian15C.light(), "bonus.hint",
              "stakeHint");
  return board.addText("stakeTxt", kBonusArea.band(40, 54), julian30C.scaled(1.2));
}

/// A square or a hole: its frame is the Cell that it shows.
PawnHolder addPlace(Element& parent, std::string name, Rect area, Rect pawnArea) {
  Element& place = parent.add(std::move(name), area, [](Canvas& canvas, const Element& self) {
    if (self.isPressed()) canvas.wash(self.bounds().inset(3), kWhite, 0.3);
  });
  place.gotoFrame(static_cast<int>(Cell::Empty));
  // The two pawns share one spot and the place's frame shows at most one of them: `a` on frame 1,
  // `b` on frame 2.
  return {place, place.add("a", pawnArea, pawn(Side::Player1)).onPage(1),
          place.add("b", pawnArea, pawn(Side::Player2)).onPage(2)};
}

}  // namespace

Grounds::Grounds(Kit& kit)
    : tableFond(*kit.changeUI_array.emplace_back(&kit.stage.add("tableFond"))),
      plateauFond(addGround(kit, "plateauFond", tableFond, drawDovrelBoard)),
      plateauFond2(addGround(kit, "plateauFond2", tableFond, drawTalvikBoard)),
      caseNum(kit.stage.add("caseNum", kBoardArea, numbers(plateauFond, plateauFond2))),
      mode(kit.stage.add("mode")) {
  const auto addWater = [&](std::string name, Rect area) {
    const Motif water = [](Canvas& canvas, Rect place) { canvas.wash(place, 0x2F7FB8, 0.6); };
    water_array.push_back(&kit.stage.add(std::move(name), area, showing(water)).hidden());
  };
  // Squares come first, so square n is at index n - 1 and hole n at 29 + n. The "a" suffix keeps
  // the holes' names apart from the squares'.
  for (int square = 1; square <= 30; ++square) addWater(numbered("w", square), squareArea(square));
  for (int hole = 1; hole <= 24; ++hole) {
    addWater(numbered("w", hole) + "a", holeArea(Side::Player2, hole));
  }
}

DovrelScreen::DovrelScreen(Kit& kit)
    : s_tiles(kit.stage.add("s_tiles", kBoardArea).hidden()),
      retour(addGiveUp(s_tiles)),
      sacrificeBtn(s_tiles.add("sacrificeBtn", kSacrifice, pill()).hidden()) {
  sacrificeBtn.addText("nextTxt", kSacrifice.inset(14, 8), julian20C.in(kGold));
  // `square()` looks up number - 1, so the squares must be pushed in ascending order. The clips
  // hang on the stage rather than on `s_tiles`, so hiding the board does not hide them through
  // their parent.
  for (int number = 1; number <= 30; ++number) {
    s_tiles_array.push_back(
        addPlace(s_tiles, numbered("btn", number), squareArea(number), pawnOnSquare(number)));
    for (int thrown = 1; thrown <= reachOf(number); ++thrown) {
      for (const Side side : kSides) {
        tweens.emplace(std::tuple{side, number, thrown}, addTween(kit.stage, side, number, thrown));
      }
    }
  }
}

TalvikScreen::TalvikScreen(Kit& kit)
    : s_tiles2(kit.stage.add("s_tiles2", kBoardArea).hidden()),
      retour(addGiveUp(s_tiles2)),
      case0(addPlace(s_tiles2, "case0", kStartHoleArea, pawnOnHole(Side::Player1, 0))),
      stakeTxt(addBonusCount(kit, s_tiles2)) {
  // `hole()` expects 29 holes of Player1 followed by 29 of Player2, so `kSides` has to start with
  // Player1. Hole 3 of Player2 is then at 3 - 1 + 29 = 31. The start hole is kept apart in
  // `case0`, because number 0 has no index here.
  for (const Side side : kSides) {
    for (int number = 1; number <= 29; ++number) {
      const std::string name = numbered("case", static_cast<int>(side)) + holeLetters(number);
      s_tiles_array2.push_back(
          addPlace(s_tiles2, name, holeArea(side, number), pawnOnHole(side, number)));
    }
  }
}

}  // namespace dovrel

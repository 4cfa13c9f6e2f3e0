#include "screens/rules_screen.h"

#include "art/board_layout.h"
#include "art/boards.h"
#include "art/pawns.h"

namespace dovrel {
namespace {

constexpr Rect kText{40, 104, 1200, 236};
constexpr Rect kBoardView{40, 352, 800, 256};
constexpr Rect kThrowView{860, 356, 380, 248};
constexpr int kSceneFrames = 90;

/// One example: a throw, and what player 1's pawn on `from` does with it.
struct Scene {
  int thrown;
  int from;                 ///< 0 is Talvik's start hole.
  int then = 0;             ///< Where it ends up, when that is not where it lands.
  std::vector<int> others;  ///< Player 2's pawns.
  int displacedTo = 0;      ///< Where the pawn on which it lands goes.
};

/// A refused move is one that ends up where it began.
const std::vector<Scene>& scenesOf(ActiveBoard game, int page) {
  static const std::array<std::vector<Scene>, 6> kScenes = {{
      {{1, 8, 0, {2, 4}},
       {2, 9, 0, {2, 4}},
       {3, 11, 0, {2, 4}},
       {4, 14, 0, {2, 4}},
       {5, 18, 0, {2, 4}},
       {2, 23, 0, {2, 4}}},
      {{3, 3, 0, {5, 13}}, {2, 6, 0, {8, 13}, 6}, {4, 8, 8, {6, 12, 13}}},
      {{3, 23, 0, {12}}, {1, 26, 15, {12}}, {2, 26, 0, {12, 28}, 15}, {3, 28, 0, {12}}},
      {{1, 0, 0, {4}},
       {2, 1, 0, {4}},
       {3, 3, 0, {4}},
       {5, 6, 0, {4}},
       {4, 12, 0, {4}},
       {2, 16, 0, {4}}},
      {{4, 6, 0, {3}}, {3, 2, 20, {3}}, {4, 3, 9, {3}}, {3, 23, 0, {3, 27}}},
      {{3, 12, 0, {8}}, {3, 15, 0, {8}}},
  }};
  return kScenes[(game == ActiveBoard::Talvik ? RulesScreen::kPageCount : 0) + page - 1];
}

Rect pawnAt(ActiveBoard game, Side side, int place) {
  return game == ActiveBoard::Dovrel ? pawnOnSquare(place) : pawnOnHole(side, place);
}

/// How far a part of a scene that runs over some of its frames has got, from 0 to 1.
double shareOf(int frame, int first, int last) {
  return std::clamp(static_cast<double>(frame - first) / (last - first), 0.0, 1.0);
}

void drawThrow(Canvas& canvas, const Scene& scene, int frame) {
  constexpr int kLanded = 14;
  drawPanel(canvas, kThrowView);
  const int marked = frame < kLanded ? frame / 3 * 3 % 5 : scene.thrown % 5;
  const double bounce = 20 * (1 - shareOf(frame, 0, kLanded));
  drawStickRow(canvas, kThrowView.part(20, 46 - bounce, 220, 160), 1, marked);
  const Rect dice = kThrowView.part(256, 74, 100, 100);
  drawPanel(canvas, dice, dice.h / 2);
  if (frame >= kLanded)
    canvas.text(std::to_string(scene.thrown), dice, julian30C.scaled(1.7).in(kGold));
}

void drawMove(Canvas& canvas, ActiveBoard game, const Scene& scene, int frame) {
  const int landing = scene.from + scene.thrown;
  const double aftermath = shareOf(frame, 58, 70);
  for (const int place : scene.others) {
    const int to = place == landing && scene.displacedTo != 0 ? scene.displacedTo : place;
    drawPawn(
        canvas,
        between(pawnAt(game, Side::Player2, place), pawnAt(game, Side::Player2, to), aftermath), 1,
        Side::Player2);
  }

  const auto at = [game](int place) { return pawnAt(game, Side::Player1, place); };
  const double steps = scene.thrown * shareOf(frame, 24, 52);
  const int behind = scene.from + static_cast<int>(steps);
  Rect mover = between(at(behind), at(behind + 1), steps - static_cast<int>(steps));
  if (scene.then != 0) mover = between(mover, at(scene.then), aftermath);
  canvas.faded(landing > 30 ? 1 - shareOf(frame, 42, 52) : 1,
               [&] { drawPawn(canvas, mover, 1, Side::Player1); });
  if (scene.then == scene.from && aftermath > 0) {
    const Rect refusal = at(landing).square();
    drawPlate(canvas, refusal, refusal.w / 2 - 1, kOchre, kIvory);
    drawIcon(canvas, "lock", refusal.inset(16), kIvory);
  }
}

/// The sticks lead on the first page, the pawns on the others; either shows the whole scene.
Painter example(const Element& screen, ActiveBoard game, bool sticks) {
  return [&screen, game, sticks](Canvas& canvas, const Element& self) {
    if (sticks != (screen.frame() == 1)) return;
    const auto& scenes = scenesOf(game, screen.frame());
    const Scene& scene = scenes[(self.frame() - 1) / kSceneFrames % scenes.size()];
    const int frame = (self.frame() - 1) % kSceneFrames;
    const bool talvik = game == ActiveBoard::Talvik;
    canvas.scaled(kBoardArea, kBoardView, [&] {
      (talvik ? drawTalvikBoard : drawDovrelBoard)(canvas, 1);
      (talvik ? drawHoleNumbers : drawSquareNumbers)(canvas, 1);
      // The first page says that the pawn on square 1 shows the colour of player 1.
      if (!talvik && screen.frame() == 1) {
        drawPawn(canvas, pawnAt(game, Side::Player1, 1), 1, Side::Player1);
      }
      drawMove(canvas, game, scene, frame);
    });
    drawThrow(canvas, scene, frame);
  };
}

}  // namespace

RulesScreen::RulesScreen(Kit& kit, ActiveBoard game)
    : root(kit.screen(game == ActiveBoard::Dovrel ? "regles" : "regles2", "reglesFond")),
      retour(addBack(root)),
      next(addNext(root)),
      exemplesSticks(root.add("exemplesSticks", kThrowView, example(root, game, true))),
      exemplesPions(root.add("exemplesPions", kBoardView, example(root, game, false))) {
  // Talvik's rules keep the first skin.
  if (game == ActiveBoard::Talvik) kit.changeUI_array.pop_back();
  addHeading(root);
  addPageDots(root, {1, 2, 3});
  root.draw(kText, card());
  root.addText("reglesTxt", kText.inset(32, 14), julian25L.light());
}

}  // namespace dovrel

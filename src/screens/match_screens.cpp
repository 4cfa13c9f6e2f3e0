/*
 * Builds what surrounds the board during a match, the banner that announces a power, and the
 * result screen. Constructors add the elements once; after that the painters read frames and texts
 * as they draw, so the side to play, the pawns borne off and the lie of the sticks change on
 * screen by a change of frame. Several painters hold `this`, so a Tally, a Sticks or a MatchScreen
 * must stay at the address where it was built.
 */
#include "screens/match_screens.h"

#include "art/emblems.h"
#include "art/pawns.h"
#include "art/sticks.h"

namespace dovrel {
namespace {

constexpr Rect kTimer{490, 54, 180, 52};
constexpr Rect kSticks{430, 570, 192, 124};
constexpr Rect kDice{638, 588, 84, 84};
constexpr Rect kRethrow{732, 594, 114, 72};
constexpr Rect kMainButton{1000, 588, 240, 84};
constexpr Rect kReward{480, 100, 320, 56};
constexpr Rect kBanner{330, 20, 620, 124};

// The left plate ends at 470 and the right one begins at 690, which leaves the gap that holds the
// timer, 490 to 670.
constexpr Rect plateArea(Side side) { return {side == Side::Player1 ? 30.0 : 690.0, 28, 440, 104}; }

// Places are 22 wide in steps of 26, so index 0 starts 133 from the plate's left edge and index 5
// at 263.
constexpr Rect tallyPlace(Side side, int index) {
  return plateArea(side).part(133 + 26 * index, 70, 22, 26);
}

Painter plate(Side side) {
  return [=](Canvas& canvas, const Element& self) {
    const bool toPlay = self.frame() == static_cast<int>(side);
    const Rect area = self.bounds();
    if (toPlay) drawRing(canvas, area.inset(-6), 54, kGold);
    drawPanel(canvas, area, area.h / 2, toPlay ? Tone::Plain : Tone::Dim);
  };
}

/// How far a stick is turned in each of the eight ways in which they lie.
constexpr std::array<std::array<double, 4>, 8> kLies = {{{-11, 4, -3, 12},
                                                         {6, 9, 3, -4},
                                                         {-14, -6, 5, 8},
                                                         {3, -5, -9, -2},
                                                         {12, 14, 8, 13},
                                                         {-8, -13, -12, -6},
                                                         {-4, 7, 1, -7},
                                                         {8, -2, 6, 15}}};

/// A hidden pill with a label of its own.
Element& addControl(Kit& kit, std::string name, Rect area, std::string label, Tone tone) {
  Element& button = kit.stage.add(std::move(name), area, pill(tone)).hidden();
  button.addText(std::move(label), area.inset(18, 8),
                 tone == Tone::Gold ? julian20C.scaled(1.15).in(kInk) : julian20C);
  return button;
}

/// The value of the throw, on a disc that is only there while it has a value to show.
TextField& addDice(Element& des) {
  // The disc is added first so that it lies beneath the figure, but its painter comes last because
  // it reads `dice`. The capture binds to the text field itself, not to the local reference, so it
  // still holds after this call returns.
  Element& disc = des.add("disc", kDice);
  TextField& dice = des.addText("dice", kDice, julian30C.scaled(1.45).in(kGold));
  disc.draw(kDice, [&dice](Canvas& canvas, const Element& self) {
    if (!dice.text().empty()) pill()(canvas, self);
  });
  return dice;
}

void drawNotice(Canvas& canvas, const Element& self) {
  drawPlate(canvas, self.bounds(), self.bounds().h / 2 - 1, 0x9C3320, kIvory);
}

void drawHalo(Canvas& canvas, const Element& self) {
  drawRing(canvas, self.bounds(), 46, kTurquoise);
}

void drawReward(Canvas& canvas, const Element& self) {
  pill()(canvas, self);
  drawIcon(canvas, "amulet", kReward.part(30, 10, 24, 36));
}

void drawBannerIcon(Canvas& canvas, const Element& self) {
  drawPowerIcon(canvas, self.bounds(), static_cast<PowerIcon>(self.frame()));
}

void drawBanner(Canvas& canvas, const Element& self) {
  // The frame alone tells which form is playing: up to 45 it is the long one, above that the short
  // one.
  const bool longForm = self.frame() <= BannerScreen::kLongForm.last;
  const Clip& form = longForm ? BannerScreen::kLongForm : BannerScreen::kShortForm;
  drawPanel(canvas, kBanner, kBanner.h / 2, Tone::Gold);
  drawPlate(canvas, kBanner.inset(5), kBanner.h / 2 - 6, 0x6E1F14, kInk);
  // The bar shrinks towards its middle as the clip runs: at a share of 0.25, 300 of its 400 units
  // are left.
  const double left = 400 * (1 - form.shareAt(self.frame()));
  canvas.wash(Rect::around({kBanner.x + 350, kBanner.bottom() - 15}, left, 3), kGold);
}

}  // namespace

Plate::Plate(Kit& kit, Side side)
    : root(kit.stage.add(numbered("player", static_cast<int>(side)), plateArea(side), plate(side))),
      titre(
          root.addText("titre", plateArea(side).part(98, 8, 250, 27), julian20C.light().in(kGold))),
      nom(root.addText("nom", plateArea(side).part(108, 32, 230, 39), julian30C)) {}

// The root's frame says how many pawns are borne off, and the frame of `places` says where the
// circles stop. With the root at 3 and `places` at 6, pawns fill places 0 and 1, and circles mark
// 2, 3 and 4.
Tally::Tally(Kit& kit, Side side)
    : root(kit.stage.add(numbered("winP", static_cast<int>(side)), plateArea(side)).hidden()),
      places(root.draw({}, [this, side](Canvas& canvas, const Element& self) {
        const Rect disc = plateArea(side).part(12, 10, 84, 84);
        drawPlinth(canvas, disc, disc.h / 2 - 1);
        // The large pawn borrows its look from the first small one, so `pawns` must not be empty
        // when this runs. The constructor's body fills it after this painter is added, before any
        // drawing.
        drawPawn(canvas, disc.inset(13, 7), pawns.front()->frame(), side);
        for (int index = root.frame() - 1; index < self.frame() - 1; ++index) {
          drawIcon(canvas, "circle", tallyPlace(side, index).square().inset(4), 0x8C97B8);
        }
      })) {
  for (int index = 0; const char* name : {"a", "b", "c", "d", "e", "f"}) {
    const auto paint = [this, side, index](Canvas& canvas, const Element& self) {
      // At the root's frame 1 none of the six pawns is drawn, and at frame 7 all of them are.
      if (index >= root.frame() - 1) return;
      drawPlinth(canvas, self.bounds().inset(-1, 0), 6);
      drawPawn(canvas, self.bounds().inset(1), self.frame(), side);
    };
    pawns.push_back(&root.add(name, tallyPlace(side, index++), paint));
  }
}

Sticks::Sticks(Kit& kit) : root(kit.stage.add("sticks", kSticks).hidden()) {
  for (int index = 0; index < 4; ++index) {
    const Rect area = kSticks.square().moved((index - 1.5) * 44, 0);
    sticks[index] = &root.add(numbered("stick", index + 1), area);
    // A stick's frame picks which of its two faces shows, while the face's own frame goes to the
    // drawing as its design. Both faces take their angle from the root's frame, which must stay
    // within 1 to 8, the rows of `kLies`.
    for (const int face : {1, 2}) {
      const auto paint = [this, index, face](Canvas& canvas, const Element& self) {
        drawStick(canvas, self.bounds(), self.frame(), face == 2, kLies[root.frame() - 1][index]);
      };
      changeBatonnet_array.push_back(
          &sticks[index]->add(numbered("s", face), area, paint).onPage(face));
    }
  }
}

// `rand` and `next` share one place and both start hidden, so showing one calls for hiding the
// other.
MatchScreen::MatchScreen(Kit& kit)
    : plates{Plate(kit, Side::Player1), Plate(kit, Side::Player2)},
      tallies{Tally(kit, Side::Player1), Tally(kit, Side::Player2)},
      piratesTxt(plates.player1.root.addText("piratesTxt", {382, 84, 72, 30}, julian20C.in(kGold))),
      timer(kit.stage.add("timer", kTimer, showing(lettering(":", julian25C))).hidden()),
      minText(timer.addText("minText", kTimer.part(0, 0, 78, kTimer.h), julian25R)),
      secText(timer.addText("secText", kTimer.part(102, 0, 78, kTimer.h), julian25L)),
      hideNum(addControl(kit, "hideNum", {224, 594, 164, 72}, "numberCaseTxt", Tone::Plain)),
      sticks(kit),
      des(kit.stage.add("des", kDice).hidden()),
      dice(addDice(des)),
      rerand(kit.stage.add("rerand", kRethrow, pill()).hidden()),
      rand(addControl(kit, "rand", kMainButton, "batonnetsTxt", Tone::Gold)),
      next(addControl(kit, "next", kMainButton, "nextTxt", Tone::Gold)),
      cantMove(kit.stage.add("cantMove", {410, 524, 460, 44}, drawNotice).hidden()) {
  plates.player1.root.draw({}, [this](Canvas& canvas, const Element&) {
    if (!piratesTxt.text().empty()) drawIcon(canvas, "amulet", {406, 46, 24, 36});
  });
  rerand.draw(kRethrow.part(16, 22, 18, 28), showing(icon("amulet")));
  rerand.draw(kRethrow.part(34, 18, 32, 36), showing(lettering("–1", julian20C)));
  rerand.draw(kRethrow.part(68, 20, 32, 32), showing(icon("redo", kIvory)));
  // Bound to one page, the halo appears when the button's frame is `kMustPass` and goes with any
  // other frame.
  next.draw(kMainButton.inset(-8), drawHalo).onPage(kMustPass);
  kit.caption(cantMove, cantMove.bounds().inset(16, 4), julian20C, "cantMove");
}

// The icon is an element of its own because the root's frame is taken up by the clip.
BannerScreen::BannerScreen(Kit& kit)
    : root(kit.stage.add("hapyPower", kBanner, drawBanner).hidden()),
      crueInt(root.add("crueInt", kBanner.part(12, 10, 104, 104), drawBannerIcon)),
      def(root.addText("def", kBanner.part(130, 14, 440, 40), julian25C.in(kGold))),
      attaque(root.addText("attaque", kBanner.part(130, 52, 440, 50), julian30C)) {}

ResultScreen::ResultScreen(Kit& kit)
    : root(kit.screen("victoire", "victoireFond")),
      winP1Text(root.addText("winP1Text", {200, 18, 880, 80}, julian30C.scaled(1.7).in(kGold))),
      amulette(root.add("amulette", kReward, drawReward).hidden()),
      amW(root.addText("amW", kReward.part(64, 4, 226, 48), julian30C)) {
  constexpr Grid kLarge{{40, 172, 1200, 268}, 6, 3, 12};
  constexpr Grid kSmall{{60, 492, 1160, 102}, 6, 3, 0};
  root.draw({40, 456, 1200, 148}, card(Tone::Dim));
  kit.caption(root, {60, 466, 1160, 26}, julian15C.in(kGold), "result.others");
  int large = 0;
  int small = 0;
  // The two grids fill independently, so bosses of both kinds may be mixed in the array without
  // leaving holes; each grid has 18 cells. Counters are stored by boss number, not by cell, so the
  // numbers must lie within 1 to `kBossCount`.
  for (const BossEntry& boss : bossArray) {
    const Motif emblem = numberedMotif(drawBossEmblem, boss.number);
    const std::string name = numbered("boss.", boss.number);
    const std::string field(boss.resultField);
    if (boss.canBeFought()) {
      const Rect area = kLarge[large++];
      root.draw(area, cardWith(emblem, area.part(10, 11, 60, 60)));
      kit.caption(root, area.part(72, 7, 110, 36), julian15C, name);
      counters[boss.number - 1] =
          &root.addText(field, area.part(72, 40, 110, 36), julian25C.in(kGold));
    } else {
      const Rect area = kSmall[small++];
      counters[boss.number - 1] =
          &root.addText(field, area.part(0, 0, 36, area.h), julian15R.in(kGold));
      kit.caption(root, area.part(44, 0, 148, area.h), julian15L.light(), name);
    }
  }
  kit.button(root, "retour", kMiddleButton, "back", Tone::Gold).solid();
}

}  // namespace dovrel

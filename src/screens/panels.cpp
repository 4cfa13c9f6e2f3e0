/*
 * Draws the common surfaces, icons and samples of the interface, then wraps them for elements to
 * use. The draw functions work on a canvas directly; a Motif keeps its arguments and draws into an
 * area given later, and a Painter asks its element for bounds, frame or pressed state when it
 * draws. Panels and wells get their colours through stoneOf, which reads the canvas's skin, so the
 * skin must be set before they are drawn.
 */
#include "screens/panels.h"

#include <utility>

#include "art/backdrops.h"
#include "art/pawns.h"
#include "art/sticks.h"

namespace dovrel {
namespace {

struct Stone {
  Color top;
  Color bottom;
  Color edge;
};

constexpr Stone kLapisStone{kLapis, kNight, kGold};
constexpr Stone kPorphyry{0x5F2239, 0x34101F, kGold};
constexpr Stone kGoldLeaf{0xFBE29C, 0xC8952F, 0x7A5410};
constexpr Color kDullEdge = 0x737C99;

/// How far from its side a rounded shape has become straight.
constexpr double endOf(double radius) { return radius + 16; }

// Gold is the same in either skin. Dim is mixed from the skin's own stone and a near-black, so it
// still follows the skin.
Stone stoneOf(const Canvas& canvas, Tone tone) {
  const Stone skin = canvas.skin == kRomanSkin ? kPorphyry : kLapisStone;
  if (tone == Tone::Gold) return kGoldLeaf;
  if (tone == Tone::Plain) return skin;
  return {mix(skin.top, 0x1C1E28, 0.55), mix(skin.bottom, 0x12141C, 0.55), kDullEdge};
}

void drawSeal(Canvas& canvas, Rect card, const std::string& icon, Color disc) {
  const Rect seal = card.part(card.w - 42, 6, 36, 36);
  drawPlate(canvas, seal, 17, disc, kIvory);
  drawIcon(canvas, icon, seal.inset(7), kIvory);
}

}  // namespace

void drawPanel(Canvas& canvas, Rect area, double radius, Tone tone, bool pressed) {
  auto [top, bottom, edge] = stoneOf(canvas, tone);
  // Swapping the ends turns the gradient over while its middle stays the same. The names are bound
  // to a copy, so the shared stones keep their colours.
  if (pressed) {
    std::swap(top, bottom);
    edge = kIvory;
  }
  // The picture reaches 2 beyond the area at the left, top and right but 6 below it, as it starts
  // 2 higher and is 8 taller.
  canvas.stretched("kit/panel", area.part(-2, -2, area.w + 4, area.h + 8), endOf(radius),
                   {{"radius", radius},
                    {"top", top},
                    {"middle", mix(top, bottom, 0.5)},
                    {"bottom", bottom},
                    {"edge", edge},
                    {"line", pressed ? 4.0 : 2.0},
                    {"inlay", tone == Tone::Gold ? kWhite : edge}});
}

void drawPlate(Canvas& canvas, Rect area, double radius, Color face, Color edge) {
  canvas.stretched("kit/plate", area, endOf(radius),
                   {{"radius", radius}, {"face", face}, {"edge", edge}});
}

void drawPlinth(Canvas& canvas, Rect area, double radius) {
  drawPlate(canvas, area, radius, 0xE3D2A8, 0xA8843C);
}

void drawWell(Canvas& canvas, Rect area, double radius) {
  const Stone stone = stoneOf(canvas, Tone::Plain);
  drawPlate(canvas, area, radius, mix(stone.bottom, kBlack, 0.3), mix(stone.top, kGold, 0.3));
}

void drawRing(Canvas& canvas, Rect area, double radius, Color ink) {
  canvas.stretched("kit/ring", area, endOf(radius), {{"radius", radius}, {"ink", ink}});
}

void drawChosen(Canvas& canvas, Rect area) {
  drawRing(canvas, area.inset(-6), kCardRadius + 2, kTurquoise);
  drawOwned(canvas, area);
}

void drawIcon(Canvas& canvas, const std::string& icon, Rect area, Color ink) {
  canvas.picture("kit/" + icon, area, {{"ink", ink}});
}

void drawOwned(Canvas& canvas, Rect card) { drawSeal(canvas, card, "check", 0x14796C); }

void drawPrice(Canvas& canvas, Rect area, int price) {
  drawWell(canvas, area, area.h / 2 - 1);
  drawIcon(canvas, "amulet", area.part(12, 5, 18, area.h - 10));
  canvas.text(std::to_string(price), area.part(30, 0, area.w - 38, area.h), julian20C.in(kGold));
}

// The tighter of width and height sets the size. In an area of 180 x 120, the width is min(88,
// 93.3) = 88, so each pawn is 88 x 105.6 and stands 44 from the centre.
void drawPawnPair(Canvas& canvas, Rect area, int set) {
  drawPlinth(canvas, area, 8);
  const double width = std::min(area.w / 2 - 2, (area.h - 8) / 1.2);
  const Rect pawn = Rect::around(area.centre(), width, width * 1.2);
  drawPawn(canvas, pawn.moved(-width / 2, 0), set, Side::Player1);
  drawPawn(canvas, pawn.moved(width / 2, 0), set, Side::Player2);
}

// The sticks fan out evenly about the middle: fromMiddle runs -1.5, -0.5, 0.5, 1.5. With a square
// 160 wide they shift by -76.8, -25.6, 25.6 and 76.8, and so overlap.
void drawStickRow(Canvas& canvas, Rect area, int design, int marked) {
  const Rect stick = area.square();
  for (int index = 0; index < 4; ++index) {
    const double fromMiddle = index - 1.5;
    drawStick(canvas, stick.moved(fromMiddle * stick.w * 0.32, 0), design, index < marked,
              fromMiddle * 6);
  }
}

// Fixes the marked count, which leaves the signature that numberedMotif takes.
void drawStickSample(Canvas& canvas, Rect area, int design) {
  drawStickRow(canvas, area, design, 3);
}

// Lays out a little menu in full stage coordinates and lets the canvas scale it down, so the
// sample uses the same drawing code as real panels.
void drawSkinSample(Canvas& canvas, Rect area, int skin) {
  const Rect view = Rect::around(area.centre(), area.h * kStage.w / kStage.h, area.h);
  const auto drawMenu = [&] {
    // drawPanel takes its stone from the canvas, so the sample's skin is lent to it here and the
    // former one put back at the end. Otherwise whatever is drawn next would change skin too.
    const int around = std::exchange(canvas.skin, skin);
    drawBackdrop(canvas, skin, Hour::Sunset);
    drawCrest(canvas, {80, 90, 480, 80}, skin);
    drawPanel(canvas, {670, 128, 570, 104}, 52, Tone::Gold);
    for (int tile = 0; tile < 6; ++tile)
      drawPanel(canvas, Grid{{670, 258, 570, 380}, 3, 2, 18}[tile]);
    canvas.skin = around;
  };
  drawPlate(canvas, view.inset(-3), 3, kGold, kGold);
  canvas.clipped(view, [&] { canvas.scaled(kStage, view, drawMenu); });
}

Motif hieroglyph(char32_t sign) {
  return [=](Canvas& canvas, Rect area) { canvas.glyph(sign, area, kGold); };
}

Motif icon(std::string name, Color ink) {
  return [name = std::move(name), ink](Canvas& canvas, Rect area) {
    drawIcon(canvas, name, area, ink);
  };
}

Motif numberedMotif(void (*draw)(Canvas&, Rect, int), int number) {
  return [=](Canvas& canvas, Rect area) { draw(canvas, area, number); };
}

// The path is built now and kept, so the motif does not depend on the tongue afterwards.
Motif flag(const Tongue& tongue) {
  return [art = std::string("flags/") + tongue.code](Canvas& canvas, Rect area) {
    canvas.picture(art, area);
  };
}

Motif lettering(std::string text, TextFormat format) {
  return [text = std::move(text), format](Canvas& canvas, Rect area) {
    canvas.text(text, area, format);
  };
}

Painter showing(Motif motif) {
  return [motif = std::move(motif)](Canvas& canvas, const Element& self) {
    motif(canvas, self.bounds());
  };
}

Painter well() {
  return [](Canvas& canvas, const Element& self) { drawWell(canvas, self.bounds()); };
}

// Half the height as radius makes the ends round: 36 for a button 72 high.
Painter pill(Tone tone) {
  return [=](Canvas& canvas, const Element& self) {
    drawPanel(canvas, self.bounds(), self.bounds().h / 2, tone, self.isPressed());
  };
}

Painter card(Tone tone) {
  return [=](Canvas& canvas, const Element& self) {
    drawPanel(canvas, self.bounds(), kCardRadius, tone, self.isPressed());
  };
}

constexpr double kLockedMotifAlpha = 0.45;

// The place is handed to the motif as it is, so it must be in the same coordinates as the
// element's bounds. kLocked shares its value with kChosen and kOwned, so frame 2 draws a lock
// whatever the caller means by it.
Painter cardWith(Motif motif, Rect place) {
  return [motif = std::move(motif), place](Canvas& canvas, const Element& self) {
    const bool locked = self.frame() == kLocked;
    drawPanel(canvas, self.bounds(), kCardRadius, locked ? Tone::Dim : Tone::Plain,
              self.isPressed());
    // A locked look is seen, but plainly not yet to be had.
    canvas.faded(locked ? kLockedMotifAlpha : 1, [&] { motif(canvas, place); });
    if (locked) drawSeal(canvas, self.bounds(), "lock", kOchre);
  };
}

}  // namespace dovrel

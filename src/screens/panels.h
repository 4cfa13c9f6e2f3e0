#pragma once

#include <array>
#include <string>

#include "screens/formats.h"
#include "screens/signs.h"
#include "stage/element.h"

namespace dovrel {

// The drawings that every screen is made of. Their colours follow the canvas's skin.

/// One gold button per screen marks the next thing to do. What cannot be had is dim.
enum class Tone : std::uint8_t { Plain, Gold, Dim };

inline constexpr double kCardRadius = 14;

/// The frames of a button that can be chosen, an entry that can be locked, a badge and a trophy.
enum StateFrame : std::uint8_t {
  kPlain = 1,
  kChosen = 2,
  kOpen = 1,
  kLocked = 2,
  kForSale = 1,
  kOwned = 2,
  kNotEarned = 1,
  kEarned = 2,
};

void drawPanel(Canvas& canvas, Rect area, double radius = kCardRadius, Tone tone = Tone::Plain,
               bool pressed = false);
/// A flat shape with round corners.
void drawPlate(Canvas& canvas, Rect area, double radius, Color face, Color edge);
/// The pale ground on which the pawns of both sides stand out.
void drawPlinth(Canvas& canvas, Rect area, double radius);
/// A flat, dark field sunk into a panel.
void drawWell(Canvas& canvas, Rect area, double radius = kCardRadius);
/// A glowing outline, just inside the area.
void drawRing(Canvas& canvas, Rect area, double radius, Color ink);
/// The glow and the tick on what is chosen.
void drawChosen(Canvas& canvas, Rect area);
/// One of assets/art/kit.
void drawIcon(Canvas& canvas, const std::string& icon, Rect area, Color ink = kGold);
/// A tick in the top right corner of a card.
void drawOwned(Canvas& canvas, Rect card);
/// An amulet and a number, on a tag about 96 x 34.
void drawPrice(Canvas& canvas, Rect area, int price);
/// Both pawns of a set, side by side on an ivory plinth.
void drawPawnPair(Canvas& canvas, Rect area, int set);
/// Four sticks side by side, the first `marked` of them with their marked side up.
void drawStickRow(Canvas& canvas, Rect area, int design, int marked);
void drawStickSample(Canvas& canvas, Rect area, int design);
/// A small picture of an interface skin (16 wide to 9 high).
void drawSkinSample(Canvas& canvas, Rect area, int skin);

/// A language by its own name.
struct Tongue {
  const char* code;
  const char* name;
};
inline constexpr std::array<Tongue, 4> kTongues = {
    {{"fra", "Français"}, {"eng", "English"}, {"esp", "Español"}, {"cat", "Català"}}};

/// Draws something into an area.
using Motif = std::function<void(Canvas&, Rect)>;

Motif hieroglyph(char32_t sign);
Motif icon(std::string name, Color ink = kGold);
Motif flag(const Tongue& tongue);
/// One of a numbered family of drawings.
Motif numberedMotif(void (*draw)(Canvas&, Rect, int), int number);
/// Words that are the same in every language.
Motif lettering(std::string text, TextFormat format);

/// Draws the motif in the element's bounds.
Painter showing(Motif motif);
Painter well();
Painter pill(Tone tone = Tone::Plain);
Painter card(Tone tone = Tone::Plain);
/// A card with a motif in a part of it. On frame kLocked it is dim and bears a lock.
Painter cardWith(Motif motif, Rect place);

}  // namespace dovrel

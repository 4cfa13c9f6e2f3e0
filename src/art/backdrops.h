#pragma once

#include "stage/canvas.h"

namespace dovrel {

inline constexpr int kRomanSkin = 2;

/// The brilliant scene behind the menu, or the same scene by night, behind everything else.
enum class Hour : std::uint8_t { Sunset, Night };

/// Fills the stage, and sets the skin of the canvas. Skin 2 is Roman; any other number is the
/// Egyptian skin 1.
void drawBackdrop(Canvas& canvas, int skin, Hour hour);

/// What stands over the game's name: the winged sun, or the laurel (best 6 wide to 1 high).
void drawCrest(Canvas& canvas, Rect area, int skin);

/// The picture of campaign 1, 2 or 3, with rounded corners (4 wide to 3 high).
void drawCampaignScene(Canvas& canvas, Rect area, int campaign);

}  // namespace dovrel

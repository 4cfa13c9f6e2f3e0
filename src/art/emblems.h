#pragma once

#include "stage/canvas.h"

namespace dovrel {

// Each is a round medallion that fills a square area and still reads at 40 x 40.

/// The emblem of opponent 1 to 36.
void drawBossEmblem(Canvas& canvas, Rect area, int boss);

/// Trophy 1 to 87: bright once it is earned, dull stone before.
void drawTrophy(Canvas& canvas, Rect area, int trophy, bool earned);

/// The emblem of title 1 to 48.
void drawTitleEmblem(Canvas& canvas, Rect area, int title);

/// The icon of a power's banner. The number is its frame.
enum class PowerIcon : std::uint8_t { Flood = 1, Ammit, Resurrection, Other };
void drawPowerIcon(Canvas& canvas, Rect area, PowerIcon icon);

/// Any hieroglyph on a disc of the given colour, ringed with gold.
void drawMedallion(Canvas& canvas, Rect area, char32_t sign, Color disc);

}  // namespace dovrel

#pragma once

#include "stage/canvas.h"

namespace dovrel {

/// One throwing stick in the middle of a square area, nearly as long as the area is high, turned by
/// `degrees`. The marked side is the one that counts. Any design but 2 is drawn as design 1.
void drawStick(Canvas& canvas, Rect area, int design, bool marked, double degrees);

}  // namespace dovrel

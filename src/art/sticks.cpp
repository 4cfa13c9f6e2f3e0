/*
 * Builds a picture name such as sticks/lapis_marked from the design and side, passing the angle
 * on.
 */
#include "art/sticks.h"

#include <string>

namespace dovrel {

void drawStick(Canvas& canvas, Rect area, int design, bool marked, double degrees) {
  const std::string stick = design == 2 ? "sticks/lapis" : "sticks/wood";
  canvas.picture(stick + (marked ? "_marked" : "_plain"), area, {{"degrees", degrees}});
}

}  // namespace dovrel

#pragma once

#include <algorithm>

namespace dovrel {

/// A place on the stage, which is 1280 x 720 whatever the size of the window.
struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  static constexpr Rect around(Point centre, double w, double h) {
    return {centre.x - w / 2, centre.y - h / 2, w, h};
  }

  constexpr double right() const { return x + w; }
  constexpr double bottom() const { return y + h; }
  constexpr Point centre() const { return {x + w / 2, y + h / 2}; }
  constexpr bool contains(Point p) const {
    return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
  }

  constexpr Rect moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
  constexpr Rect inset(double dx, double dy) const {
    return {x + dx, y + dy, w - 2 * dx, h - 2 * dy};
  }
  constexpr Rect inset(double by) const { return inset(by, by); }
  /// A rectangle given from this one's top left corner.
  constexpr Rect part(double dx, double dy, double width, double height) const {
    return {x + dx, y + dy, width, height};
  }
  /// The band of full width that begins `dy` below the top.
  constexpr Rect band(double dy, double height) const { return part(0, dy, w, height); }
  /// The largest square that shares this rectangle's centre.
  constexpr Rect square() const { return around(centre(), std::min(w, h), std::min(w, h)); }

  constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Rect kStage{0, 0, 1280, 720};

/// An area cut into equal cells, which are numbered from 0, row by row.
struct Grid {
  Rect area;
  int columns = 1;
  int rows = 1;
  double gap = 0;

  constexpr Rect operator[](int cell) const {
    const double pitchX = (area.w + gap) / columns;
    const double pitchY = (area.h + gap) / rows;
    const int row = cell / columns;
    return area.part(pitchX * (cell % columns), pitchY * row, pitchX - gap, pitchY - gap);
  }
};

/// The rectangle `share` (0 to 1) of the way from one to the other.
constexpr Rect between(Rect from, Rect to, double share) {
  return from.moved((to.x - from.x) * share, (to.y - from.y) * share);
}

}  // namespace dovrel

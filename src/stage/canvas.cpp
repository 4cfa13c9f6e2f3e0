/*
 * Records drawing calls as a list of marks, later ones lying over earlier ones. The grouping calls
 * run the given drawing first and then alter just the marks that it appended.
 */
#include "stage/canvas.h"

namespace dovrel {

void Canvas::wash(Rect area, Color color, double alpha) {
  marks_.push_back({area, alpha, Mark::Wash{color}});
}

void Canvas::picture(std::string_view art, Rect area, Palette palette) {
  palette.insert(palette.end(), {{"w", area.w}, {"h", area.h}});
  marks_.push_back({area, 1, Mark::Picture{std::string(art), std::move(palette)}});
}

void Canvas::stretched(std::string_view art, Rect area, double end, Palette palette) {
  // The art is laid out at the width of its two ends only: for an area 300 wide and an end of 20,
  // its `{w}` is 40. The next line gives the mark its full 300 back.
  picture(art, area.part(0, 0, std::min(area.w, 2 * end), area.h), std::move(palette));
  marks_.back().area = area;
  std::get<Mark::Picture>(marks_.back().shape).stretched = true;
}

void Canvas::glyph(char32_t sign, Rect area, Color color) {
  marks_.push_back({area, 1, Mark::Glyph{sign, color}});
}

void Canvas::text(std::string_view text, Rect area, const TextFormat& format, bool caret) {
  if (text.empty() && !caret) return;
  marks_.push_back({area, 1, Mark::Text{std::string(text), format, caret}});
}

std::span<Mark> Canvas::marksOf(const std::function<void()>& draw) {
  // An index is kept rather than a pointer, since drawing may move the vector's storage. For the
  // same reason the span must be used before another mark is added.
  const std::size_t first = marks_.size();
  draw();
  return std::span(marks_).subspan(first);
}

void Canvas::clipped(Rect window, const std::function<void()>& draw) {
  for (Mark& mark : marksOf(draw)) mark.window = window;
}

void Canvas::faded(double alpha, const std::function<void()>& draw) {
  // Multiplied, so that nested fades combine: 0.5 inside 0.5 gives 0.25.
  for (Mark& mark : marksOf(draw)) mark.alpha *= alpha;
}

void Canvas::scaled(Rect from, Rect to, const std::function<void()>& draw) {
  const double scale = to.w / from.w;
  for (Mark& mark : marksOf(draw)) {
    // Distances from the centre shrink with the sizes: at a scale of 0.5, a mark starting 40 left
    // of the old centre starts 20 left of the new one.
    mark.area = {to.centre().x + (mark.area.x - from.centre().x) * scale,
                 to.centre().y + (mark.area.y - from.centre().y) * scale, mark.area.w * scale,
                 mark.area.h * scale};
    if (auto* text = std::get_if<Mark::Text>(&mark.shape)) text->format.size *= scale;
  }
}

}  // namespace dovrel

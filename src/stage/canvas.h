#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "stage/geometry.h"

namespace dovrel {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// `from`, moved `share` (0 to 1) of the way towards `to`.
constexpr Color mix(Color from, Color to, double share) {
  Color mixed = 0;
  for (const int shift : {16, 8, 0}) {
    const double channel = (from >> shift & 0xFF) * (1 - share) + (to >> shift & 0xFF) * share;
    mixed |= static_cast<Color>(channel) << shift;
  }
  return mixed;
}

/// What stands for `{name}` in an SVG file: a colour or a number.
struct Fill {
  std::string_view name;
  std::variant<Color, double> value;

  bool operator==(const Fill&) const = default;
};
using Palette = std::vector<Fill>;

enum class Face : std::uint8_t { Display, Reading };
enum class Align : std::uint8_t { Left, Centre, Right };

struct TextFormat {
  double size = 24;  ///< In stage units; a text that needs it is set smaller.
  Align align = Align::Centre;
  Color color = 0xF4EAD2;
  Face face = Face::Display;

  constexpr TextFormat in(Color other) const { return {size, align, other, face}; }
  constexpr TextFormat set(Align other) const { return {size, other, color, face}; }
  constexpr TextFormat scaled(double by) const { return {size * by, align, color, face}; }
  constexpr TextFormat light() const { return {size, align, color, Face::Reading}; }

  bool operator==(const TextFormat&) const = default;
};

/// One thing drawn. A picture of the stage is a list of marks, the lowest first.
struct Mark {
  struct Wash {
    Color color;
    bool operator==(const Wash&) const = default;
  };
  struct Picture {
    std::string art;
    Palette palette;
    bool stretched = false;
    bool operator==(const Picture&) const = default;
  };
  struct Glyph {
    char32_t sign;
    Color color;
    bool operator==(const Glyph&) const = default;
  };
  struct Text {
    std::string text;
    TextFormat format;
    bool caret;
    bool operator==(const Text&) const = default;
  };
  using Shape = std::variant<Wash, Picture, Glyph, Text>;

  Rect area;  ///< Nothing is drawn outside it.
  double alpha = 1;
  Shape shape;
  Rect window = kStage;  ///< The part of the stage in which it shows.

  bool operator==(const Mark&) const = default;
};

/// What the elements draw on. It only takes down marks; a backend turns them into pixels.
class Canvas {
 public:
  /// A plain colour.
  void wash(Rect area, Color color, double alpha = 1);

  /// The file assets/art/`art`.svg, as large as fits with its proportions kept, centred.
  /// In the file, `{name}` stands for an entry of the palette, and `{w}` and `{h}` for the size of
  /// the area; a number may be adjusted, as in `{w-4}` or `{h/2}`.
  void picture(std::string_view art, Rect area, Palette palette = {});

  /// A picture that is the same all along its middle, such as a panel. Only its two ends, each
  /// `end` wide, are rasterised, which is far cheaper; what lies between them is repeated.
  void stretched(std::string_view art, Rect area, double end, Palette palette);

  /// A hieroglyph, as large as fits, centred on its ink.
  void glyph(char32_t sign, Rect area, Color color);

  /// A text, wrapped and then shrunk to fit, in the middle of the area's height.
  void text(std::string_view text, Rect area, const TextFormat& format, bool caret = false);

  /// Runs `draw` with everything that it draws made fainter.
  void faded(double alpha, const std::function<void()>& draw);

  /// Runs `draw` with what it draws in `from` scaled to the width of `to` and centred there.
  void scaled(Rect from, Rect to, const std::function<void()>& draw);

  /// Runs `draw` with all that it draws outside `window` cut off.
  void clipped(Rect window, const std::function<void()>& draw);

  const std::vector<Mark>& marks() const { return marks_; }

  /// The interface skin in force: a backdrop sets it for all that is drawn over it.
  int skin = 1;
  /// Whether something drawn is in motion, so that the picture will soon be out of date.
  bool moving = false;

 private:
  /// The marks that `draw` adds.
  std::span<Mark> marksOf(const std::function<void()>& draw);

  std::vector<Mark> marks_;
};

}  // namespace dovrel

#pragma once

#include <SDL_ttf.h>

#include <array>
#include <string>
#include <vector>

#include "backends/sdl/handles.h"
#include "platform/assets.h"
#include "stage/canvas.h"

namespace dovrel {

/// A text broken into lines at the size at which it is set. Sizes are in stage units.
struct Paragraph {
  std::vector<std::string> lines;  ///< An empty one is the gap between two statements.
  double size = 0;
  double width = 0;
  double height = 0;
  bool fits = false;  ///< False when even the smallest readable size is too large.
};

/// Sets texts and hieroglyphs. Lines break alike at every size of the window.
class Typesetter {
 public:
  explicit Typesetter(const Assets& assets);

  /// Wraps the text, and shrinks it until it fits the area.
  Paragraph layOut(const Mark::Text& text, Rect area) const;
  /// Whether the font has every character of the mark's text, or its hieroglyph.
  bool hasGlyphsFor(const Mark& mark) const;

  /// The text on a surface the size of the area, at `scale` pixels a stage unit.
  Surface rasterise(const Mark::Text& text, Rect area, double scale);
  /// The ink of the sign alone, at most `width` x `height` pixels.
  Surface rasterise(const Mark::Glyph& glyph, int width, int height);

 private:
  using Font = Handle<TTF_Font, TTF_CloseFont>;

  /// One font opened twice: the ruler keeps its size, the pen takes the one that is needed.
  struct Typeface {
    Typeface(const Assets& assets, std::string_view name);
    TTF_Font* penAt(double pixels);

    Font ruler;
    Font pen;
    int penSize = 0;
  };

  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  TTF_Font* ruler(Face face) const { return faces_[static_cast<int>(face)].ruler.get(); }

  Library library_;
  std::array<Typeface, 2> faces_;
  Typeface hieroglyphs_;
};

}  // namespace dovrel

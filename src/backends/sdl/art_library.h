#pragma once

#include <map>
#include <string>
#include <vector>

#include "backends/sdl/handles.h"
#include "platform/assets.h"
#include "stage/canvas.h"

namespace dovrel {

/// A colour as "#rrggbb", a number in plain decimal.
std::string toSvg(const Fill& fill);

/// An SVG text in at most `width` x `height` pixels; see `Canvas::stretched` for `stretched`. It
/// keeps nothing between calls, so several threads may call it at once. Throws when SDL fails.
Surface rasteriseSvg(const std::string& svg, int width, int height, bool stretched,
                     const std::string& name);

/// The SVG files under assets/art, each read once, and their rasterising.
class ArtLibrary {
 public:
  explicit ArtLibrary(const Assets& assets) : assets_(assets) {}

  /// Equal for two pictures exactly when they are drawn alike: the palette's entries that the file
  /// does not use are left out.
  std::string keyOf(const Mark::Picture& picture);
  /// The file with its blanks filled in from the palette. Throws when the file is missing or names
  /// a blank that the palette does not fill.
  std::string svgOf(const Mark::Picture& picture);

  /// At most `width` x `height` pixels; throws as `svgOf` does.
  Surface rasterise(const Mark::Picture& picture, int width, int height) {
    return rasteriseSvg(svgOf(picture), width, height, picture.stretched, picture.art);
  }

 private:
  struct Art {
    std::string source;
    std::vector<std::string> blanks;  ///< The names that stand between braces.
  };

  const Art& artOf(const std::string& name);

  const Assets& assets_;
  std::map<std::string, Art, std::less<>> art_;
};

}  // namespace dovrel

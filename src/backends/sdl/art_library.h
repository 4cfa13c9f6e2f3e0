#pragma once

#include <map>
#include <string>

#include "backends/sdl/handles.h"
#include "platform/assets.h"
#include "stage/canvas.h"

namespace dovrel {

/// A colour as "#rrggbb", a number in plain decimal.
std::string toSvg(const Fill& fill);

/// The SVG files under assets/art, each read once, and their rasterising.
class ArtLibrary {
 public:
  explicit ArtLibrary(const Assets& assets) : assets_(assets) {}

  /// At most `width` x `height` pixels. Throws when the file is missing or names a blank that the
  /// palette does not fill.
  Surface rasterise(const Mark::Picture& picture, int width, int height);

 private:
  const Assets& assets_;
  std::map<std::string, std::string> sources_;
};

}  // namespace dovrel

#pragma once

#include <atomic>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/sdl/art_library.h"
#include "backends/sdl/typesetter.h"

namespace dovrel {

/// Where the stage lies in a surface: as large as fits, centred.
struct Viewport {
  Viewport(int width, int height);

  SDL_Rect toPixels(Rect area) const;
  Point toStage(double x, double y) const { return {(x - left) / scale, (y - top) / scale}; }

  double scale;
  double left;
  double top;
};

/// Turns marks into pixels. Each is rasterised at its real size and kept in a cache of bounded
/// bytes, and only the part of the surface whose marks changed is drawn again. The pictures that
/// the cache lacks are rasterised side by side, on a thread a core, within the same draw.
class Renderer {
 public:
  explicit Renderer(const Assets& assets) : art_(assets), typesetter_(assets) {}

  /// Brings `target`, which holds the last picture drawn, up to date. Returns what was redrawn.
  std::optional<SDL_Rect> draw(const Canvas& canvas, SDL_Surface& target);
  /// Makes the next draw a whole one, for a surface that lost its pixels.
  void invalidate() { drawn_.reset(); }

  /// Writes the picture as a PNG file, or throws.
  void savePng(const Canvas& canvas, int width, int height, const std::filesystem::path& file);

  const Typesetter& typesetter() const { return typesetter_; }

 private:
  struct Sprite {
    Surface surface;
    std::uint64_t lastUse = 0;
  };

  /// A mark that the region to redraw shows, with the key of its sprite (none for a wash).
  struct Shown {
    const Mark* mark;
    SDL_Rect window;
    std::string key;
  };

  /// A picture to rasterise, and where its pixels go.
  struct Job {
    std::string svg;
    SDL_Point size;
    bool stretched;
    std::string name;
    std::promise<Surface> pixels;
  };

  SDL_Rect damage(const std::vector<Mark>& marks, const Viewport& view) const;
  void drawMark(const Shown& shown, const Viewport& view, SDL_Surface& target);
  std::string keyOf(const Mark& mark, const Viewport& view);
  /// Begins to rasterise the pictures among the marks that the cache lacks. Returns whether any.
  bool startPictures(const std::vector<Shown>& shown, const Viewport& view);
  /// Rasterises the jobs that no thread has taken yet.
  void work();
  SDL_Surface& spriteOf(const Mark& mark, const std::string& key, const Viewport& view);
  Surface make(const std::string& key, const Mark& mark, const Viewport& view);
  void trimCache(std::size_t budget);

  ArtLibrary art_;
  Typesetter typesetter_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::unordered_map<std::string, std::future<Surface>> coming_;  ///< Pictures being rasterised.
  std::vector<Job> jobs_;
  std::atomic<std::size_t> nextJob_ = 0;
  std::vector<std::future<void>> workers_;  // last, so that they are joined before the jobs go
  std::size_t cachedBytes_ = 0;
  std::uint64_t uses_ = 0;
  std::optional<std::vector<Mark>> drawn_;
  SDL_Point drawnSize_{};
};

}  // namespace dovrel

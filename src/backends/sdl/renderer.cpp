/*
 * Paints a canvas into an SDL surface, repainting only the region where its marks differ from
 * those drawn last. `draw` finds that region, lists the marks that show in it, has `startPictures`
 * hand new pictures to threads, and then blends the marks in order, mostly from cached sprites.
 * `startPictures` has to come before the marks are drawn, because `make` collects the threads'
 * pixels from `coming_`. The remembered marks belong to one target, so `savePng` invalidates them
 * before and after its own drawing.
 */
#include "backends/sdl/renderer.h"

#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

namespace dovrel {
namespace {

/// What the sprites may take, or three screenfuls of a larger window: the busiest screen needs two
/// and a half.
constexpr std::size_t kCacheBytes = std::size_t{40} << 20;
constexpr std::size_t kCachedScreenfuls = 3;

int rounded(double value) { return static_cast<int>(std::lround(value)); }

std::size_t bytesOf(const SDL_Surface& surface) {
  return static_cast<std::size_t>(surface.pitch) * surface.h;
}

/// Gives back to the system what the rasterising threads freed, which their pools of memory keep.
void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

/// Blends a colour over a part of a surface of 8-bit channels, two channels at a time.
void wash(SDL_Surface& target, SDL_Rect place, Color color, double alpha) {
  // SDL's own blits obey the clip rectangle, but this writes straight into the pixels and has to
  // cut the place itself.
  if (!SDL_IntersectRect(&place, &target.clip_rect, &place)) return;
  constexpr Uint32 kEven = 0x00FF00FF;
  const Uint32 pixel =
      SDL_MapRGB(target.format, color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF);
  // Counts to 256, so that an alpha of 1 gives the colour exactly. At 0.5 the share is 128, and
  // 200 over 100 gives (100 * 128 + 200 * 128) >> 8 = 150.
  const Uint32 share = rounded(alpha * 256);
  // Each channel has eight free bits above it. The two shares total 256, so a sum is at most 255 *
  // 256 and cannot spill into the next channel.
  const Uint32 even = (pixel & kEven) * share;
  const Uint32 odd = (pixel >> 8 & kEven) * share;
  for (int y = place.y; y < place.y + place.h; ++y) {
    Uint32* row = rowOf(target, y) + place.x;
    std::transform(row, row + place.w, row, [=](Uint32 under) {
      return (((under & kEven) * (256 - share) + even) >> 8 & kEven) |
             (((under >> 8 & kEven) * (256 - share) + odd) & ~kEven);
    });
  }
}

}  // namespace

// The smaller scale lets the whole stage fit, and the space left over is split between both sides.
// Rounding down keeps the edge on a whole pixel: 101 spare pixels put `left` at 50.
Viewport::Viewport(int width, int height)
    : scale(std::min(width / kStage.w, height / kStage.h)),
      left(std::floor((width - kStage.w * scale) / 2)),
      top(std::floor((height - kStage.h * scale) / 2)) {}

// The size is rounded apart from the position, so equal areas get equal pixel sizes wherever they
// lie and can share a sprite.
SDL_Rect Viewport::toPixels(Rect area) const {
  return {rounded(left + area.x * scale), rounded(top + area.y * scale), rounded(area.w * scale),
          rounded(area.h * scale)};
}

std::optional<SDL_Rect> Renderer::draw(const Canvas& canvas, SDL_Surface& target) {
  const Viewport view(target.w, target.h);
  const bool whole = !drawn_ || drawnSize_.x != target.w || drawnSize_.y != target.h;
  const SDL_Rect stage = view.toPixels(kStage);
  const SDL_Rect changed = whole ? stage : damage(canvas.marks(), view);
  SDL_Rect region{};
  // With no mark changed the region is empty, and nothing is painted.
  if (!SDL_IntersectRect(&changed, &stage, &region)) return std::nullopt;

  std::vector<Shown> shown;
  for (const Mark& mark : canvas.marks()) {
    SDL_Rect window = view.toPixels(mark.window);
    const SDL_Rect place = view.toPixels(mark.area);
    if (!SDL_IntersectRect(&window, &region, &window) || !SDL_HasIntersection(&place, &window)) {
      continue;
    }
    const bool wash = std::holds_alternative<Mark::Wash>(mark.shape);
    shown.push_back({&mark, window, wash ? std::string() : keyOf(mark, view)});
  }
  const bool started = startPictures(shown, view);

  // SDL_FillRect obeys the clip rectangle, and an earlier drawing may have left a mark's window
  // there.
  SDL_SetClipRect(&target, nullptr);
  SDL_FillRect(&target, whole ? nullptr : &region, SDL_MapRGB(target.format, 8, 14, 30));
  for (const Shown& entry : shown) {
    SDL_SetClipRect(&target, &entry.window);
    drawMark(entry, view, target);
  }

  drawn_ = canvas.marks();
  drawnSize_ = {target.w, target.h};
  // Waits for the end of the drawing, so a crowded picture may exceed the budget for a while but
  // makes no sprite twice.
  trimCache(std::max(kCacheBytes, kCachedScreenfuls * bytesOf(target)));
  workers_.clear();  // each has found no job left by now
  if (started) returnFreedMemory();
  return whole ? SDL_Rect{0, 0, target.w, target.h} : region;
}

void Renderer::savePng(const Canvas& canvas, int width, int height,
                       const std::filesystem::path& file) {
  const Surface picture = makeSurface(width, height, SDL_PIXELFORMAT_RGB888);
  invalidate();
  draw(canvas, *picture);
  // `draw` has just remembered this picture's marks, though the next target does not hold them.
  invalidate();
  if (IMG_SavePNG(picture.get(), file.c_str()) != 0) throwSdlError(file.string());
}

/// The bounds of the marks that lie between what the two pictures begin and end with alike.
SDL_Rect Renderer::damage(const std::vector<Mark>& marks, const Viewport& view) const {
  // When A B C becomes A X C, only B and X count. The backward search stops where the forward one
  // ended, so the two cannot overlap: when A A becomes A, the second A is still found missing.
  const auto [oldFirst, newFirst] = std::ranges::mismatch(*drawn_, marks);
  const auto [oldLast, newLast] =
      std::mismatch(drawn_->rbegin(), std::make_reverse_iterator(oldFirst), marks.rbegin(),
                    std::make_reverse_iterator(newFirst));
  SDL_Rect region{};
  const auto include = [&](const Mark& mark) {
    const SDL_Rect place = view.toPixels(mark.area);
    SDL_UnionRect(&region, &place, &region);
  };
  // The old places need painting where a mark has gone, the new ones where a mark has come.
  std::for_each(oldFirst, oldLast.base(), include);
  std::for_each(newFirst, newLast.base(), include);
  return region;
}

void Renderer::drawMark(const Shown& shown, const Viewport& view, SDL_Surface& target) {
  const Mark& mark = *shown.mark;
  const SDL_Rect place = view.toPixels(mark.area);
  if (const auto* plain = std::get_if<Mark::Wash>(&mark.shape)) {
    return wash(target, place, plain->color, mark.alpha);
  }
  SDL_Surface& sprite = spriteOf(mark, shown.key, view);
  // A smaller sprite is centred: 40 pixels in a place of 100 begin 30 from its left. A larger one
  // loses its right and lower edges.
  const SDL_Rect from{0, 0, std::min(sprite.w, place.w), std::min(sprite.h, place.h)};
  SDL_Rect to{place.x + (place.w - from.w) / 2, place.y + (place.h - from.h) / 2};
  // Set at each use, because marks of different alpha share one sprite.
  SDL_SetSurfaceAlphaMod(&sprite, rounded(mark.alpha * SDL_ALPHA_OPAQUE));
  SDL_BlitSurface(&sprite, &from, &target, &to);
}

/// Equal for two marks exactly when one sprite serves both.
std::string Renderer::keyOf(const Mark& mark, const Viewport& view) {
  const Mark::Shape& shape = mark.shape;
  const SDL_Rect place = view.toPixels(mark.area);
  std::string key;
  const auto add = [&key](const auto&... values) {
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  };
  // Position and alpha are left out, so a mark that only moves or fades keeps its sprite.
  add(shape.index(), place.w, place.h);
  if (const auto* picture = std::get_if<Mark::Picture>(&shape)) {
    key += art_.keyOf(*picture);
  } else if (const auto* glyph = std::get_if<Mark::Glyph>(&shape)) {
    add(glyph->sign, glyph->color);
  } else if (const auto* text = std::get_if<Mark::Text>(&shape)) {
    const TextFormat& format = text->format;
    add(view.scale, format.size, format.align, format.color, format.face, text->caret);
    key += text->text;
  }
  return key;
}

// The SVG step is the slowest of a picture that is new, so the pictures that the cache lacks are
// shared out among a thread a core, while this one goes on drawing what lies under them.
bool Renderer::startPictures(const std::vector<Shown>& shown, const Viewport& view) {
  // Clearing these futures waits for their threads, which a drawing that threw may have left at
  // work on `jobs_`.
  workers_.clear();
  jobs_.clear();
  for (const Shown& entry : shown) {
    const auto* picture = std::get_if<Mark::Picture>(&entry.mark->shape);
    if (!picture || sprites_.contains(entry.key) || coming_.contains(entry.key)) continue;
    const SDL_Rect place = view.toPixels(entry.mark->area);
    // The text is filled in here because `svgOf` may change the library's map; the threads see
    // only finished text.
    Job& job = jobs_.emplace_back(
        Job{art_.svgOf(*picture), {place.w, place.h}, picture->stretched, picture->art, {}});
    coming_.emplace(entry.key, job.pixels.get_future());
  }
  if (jobs_.empty()) return false;

  nextJob_ = 0;
  const std::size_t threads =
      std::min<std::size_t>(jobs_.size(), std::max(1U, std::thread::hardware_concurrency()));
  try {
    while (workers_.size() < threads)
      workers_.push_back(std::async(std::launch::async, [this] { work(); }));
  } catch (const std::system_error&) {
    // A single thread that did start is enough, since it goes on until no job is left.
    if (workers_.empty()) work();  // with no thread to spare, all of them now
  }
  return true;
}

void Renderer::work() {
  // The threads share one counter, so a slow picture holds up only the thread that took it.
  for (std::size_t taken; (taken = nextJob_++) < jobs_.size();) {
    Job& job = jobs_[taken];
    try {
      job.pixels.set_value(rasteriseSvg(job.svg, job.size.x, job.size.y, job.stretched, job.name));
    } catch (...) {
      // The error surfaces again in `make`, on the drawing thread, and the other jobs go on.
      job.pixels.set_exception(std::current_exception());
    }
  }
}

SDL_Surface& Renderer::spriteOf(const Mark& mark, const std::string& key, const Viewport& view) {
  auto cached = sprites_.find(key);
  if (cached == sprites_.end()) {
    Surface made = make(key, mark, view);
    cachedBytes_ += bytesOf(*made);
    cached = sprites_.emplace(key, Sprite{std::move(made)}).first;
  }
  cached->second.lastUse = ++uses_;
  return *cached->second.surface;
}

Surface Renderer::make(const std::string& key, const Mark& mark, const Viewport& view) {
  const SDL_Rect place = view.toPixels(mark.area);
  if (const auto* picture = std::get_if<Mark::Picture>(&mark.shape)) {
    // A future gives its pixels only once, so it leaves the map here. `get` waits if the thread is
    // not done yet.
    auto coming = coming_.extract(key);
    return coming ? coming.mapped().get() : art_.rasterise(*picture, place.w, place.h);
  }
  if (const auto* glyph = std::get_if<Mark::Glyph>(&mark.shape)) {
    return typesetter_.rasterise(*glyph, place.w, place.h);
  }
  return typesetter_.rasterise(std::get<Mark::Text>(mark.shape), mark.area, view.scale);
}

void Renderer::trimCache(std::size_t budget) {
  // Relies on `cachedBytes_` being the exact sum over `sprites_`, so that the loop ends before the
  // map runs out.
  while (cachedBytes_ > budget) {
    const auto stalest = std::ranges::min_element(
        sprites_, {}, [](const auto& entry) { return entry.second.lastUse; });
    cachedBytes_ -= bytesOf(*stalest->second.surface);
    sprites_.erase(stalest);
  }
}

}  // namespace dovrel

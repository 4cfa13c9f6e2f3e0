#include "backends/sdl/art_library.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace dovrel {
namespace {

/// The value of what stands between braces: "name", "name+2", "name-2" or "name/2".
std::string evaluate(std::string_view blank, const Mark::Picture& picture) {
  const std::size_t sign = blank.find_first_of("+-/");
  const auto found = std::ranges::find(picture.palette, blank.substr(0, sign), &Fill::name);
  if (found == picture.palette.end()) {
    throw std::runtime_error(picture.art + ".svg: nothing fills {" + std::string(blank) + "}");
  }
  if (sign == std::string_view::npos) return toSvg(*found);

  double operand = 1;
  std::from_chars(blank.data() + sign + 1, blank.data() + blank.size(), operand);
  const double number = std::get<double>(found->value);
  if (blank[sign] == '/') return toSvg({{}, number / operand});
  return toSvg({{}, blank[sign] == '+' ? number + operand : number - operand});
}

std::string filledIn(std::string_view source, const Mark::Picture& picture) {
  std::string svg;
  for (std::size_t open = source.find('{'); open != std::string_view::npos;
       open = source.find('{')) {
    const std::size_t close = source.find('}', open);
    if (close == std::string_view::npos) break;
    svg += source.substr(0, open);
    svg += evaluate(source.substr(open + 1, close - open - 1), picture);
    source.remove_prefix(close + 1);
  }
  return svg += source;
}

/// The picture with its middle column repeated until it is `width` wide.
Surface widened(const SDL_Surface& narrow, int width) {
  Surface wide = makeSurface(width, narrow.h);
  const int half = narrow.w / 2;
  for (int y = 0; y < narrow.h; ++y) {
    const Uint32* from = rowOf(narrow, y);
    Uint32* to = std::copy_n(from, half, rowOf(*wide, y));
    to = std::fill_n(to, width - narrow.w, from[half]);
    std::copy(from + half, from + narrow.w, to);
  }
  return wide;
}

}  // namespace

std::string toSvg(const Fill& fill) {
  std::array<char, 32> text{};
  if (const auto* number = std::get_if<double>(&fill.value)) {
    std::to_chars(text.begin(), text.end() - 1, *number, std::chars_format::fixed, 2);
  } else {
    std::to_chars(text.begin(), text.end() - 1, std::get<Color>(fill.value) | 0x1000000, 16);
    text[0] = '#';  // in place of the 1 that kept the leading zeros
  }
  return text.data();
}

Surface ArtLibrary::rasterise(const Mark::Picture& picture, int width, int height) {
  std::string& source = sources_[picture.art];
  if (source.empty()) source = assets_.read("art/" + picture.art + ".svg");

  const std::string svg = filledIn(source, picture);
  const Handle<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  const Surface drawn(orThrow(IMG_LoadSizedSVG_RW(stream.get(), width, height), picture.art));
  Surface made(
      orThrow(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0), picture.art));
  return picture.stretched && made->w < width ? widened(*made, width) : std::move(made);
}

}  // namespace dovrel

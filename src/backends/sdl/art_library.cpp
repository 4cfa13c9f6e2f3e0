/*
 * Turns SVG files with named blanks into ARGB surfaces. `artOf` reads a file at its first use and
 * notes the names of its blanks; `keyOf` uses those names to pick the fills that matter, and
 * `svgOf` puts the values into the text. `rasteriseSvg` needs only that finished text, so it can
 * run on another thread, while the library's own methods may add to its map without a lock.
 */
#include "backends/sdl/art_library.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace dovrel {
namespace {

/// The value of what stands between braces: "name", "name+2", "name-2" or "name/2".
std::string evaluate(std::string_view blank, const Mark::Picture& picture) {
  // The name ends at the first sign, so a fill's name cannot itself contain `+`, `-` or `/`.
  // Without a sign, the whole blank is the name.
  const std::size_t sign = blank.find_first_of("+-/");
  const auto found = std::ranges::find(picture.palette, blank.substr(0, sign), &Fill::name);
  if (found == picture.palette.end()) {
    throw std::runtime_error(picture.art + ".svg: nothing fills {" + std::string(blank) + "}");
  }
  if (sign == std::string_view::npos) return toSvg(*found);

  double operand = 1;
  // An operand that cannot be read leaves the 1 in place.
  std::from_chars(blank.data() + sign + 1, blank.data() + blank.size(), operand);
  // Only numbers can be reckoned with; a colour makes `std::get` throw. With a fill of 8, `name/2`
  // gives `4.00`.
  const double number = std::get<double>(found->value);
  if (blank[sign] == '/') return toSvg({{}, number / operand});
  return toSvg({{}, blank[sign] == '+' ? number + operand : number - operand});
}

std::string filledIn(std::string_view source, const Mark::Picture& picture) {
  std::string svg;
  for (std::size_t open = source.find('{'); open != std::string_view::npos;
       open = source.find('{')) {
    const std::size_t close = source.find('}', open);
    // A brace that is never closed ends the filling, and the rest of the text is kept as it
    // stands.
    if (close == std::string_view::npos) break;
    svg += source.substr(0, open);
    svg += evaluate(source.substr(open + 1, close - open - 1), picture);
    source.remove_prefix(close + 1);
  }
  return svg += source;
}

/// The same pixels in the format that is drawn. SDL could convert them, but not from several
/// threads at once.
Surface inArgb(const SDL_Surface& drawn) {
  const SDL_PixelFormat& format = *drawn.format;
  if (format.BytesPerPixel != 4) throw std::runtime_error("SDL_image gave pixels of another size");
  Surface made = makeSurface(drawn.w, drawn.h);
  for (int y = 0; y < drawn.h; ++y) {
    const Uint32* from = rowOf(drawn, y);
    std::transform(from, from + drawn.w, rowOf(*made, y), [&format](Uint32 pixel) {
      // The shifts come from the surface's own format. With red lowest and alpha highest,
      // 0x80302010 becomes 0x80102030.
      const auto channel = [pixel](Uint8 shift) { return pixel >> shift & 0xFF; };
      return channel(format.Ashift) << 24 | channel(format.Rshift) << 16 |
             channel(format.Gshift) << 8 | channel(format.Bshift);
    });
  }
  return made;
}

/// The picture with its middle column repeated until it is `width` wide.
Surface widened(const SDL_Surface& narrow, int width) {
  Surface wide = makeSurface(width, narrow.h);
  // Needs a `width` no smaller than the picture's. From 5 columns to 9, `half` is 2: columns 0 and
  // 1 are copied, column 2 is written four times, and columns 2 to 4 follow.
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
  // Starts as zeros, and the last place is never written, so the text ends in a null.
  std::array<char, 32> text{};
  if (const auto* number = std::get_if<double>(&fill.value)) {
    std::to_chars(text.begin(), text.end() - 1, *number, std::chars_format::fixed, 2);
  } else {
    // A colour must fit in 24 bits: 0x00FF80 is written as `100ff80` and ends as `#00ff80`.
    std::to_chars(text.begin(), text.end() - 1, std::get<Color>(fill.value) | 0x1000000, 16);
    text[0] = '#';  // in place of the 1 that kept the leading zeros
  }
  return text.data();
}

Surface rasteriseSvg(const std::string& svg, int width, int height, bool stretched,
                     const std::string& name) {
  const Handle<SDL_RWops, SDL_RWclose> stream(
      SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  const Surface drawn(orThrow(IMG_LoadSizedSVG_RW(stream.get(), width, height), name));
  Surface made = inArgb(*drawn);
  return stretched && made->w < width ? widened(*made, width) : std::move(made);
}

const ArtLibrary::Art& ArtLibrary::artOf(const std::string& name) {
  const auto known = art_.find(name);
  if (known != art_.end()) return known->second;
  Art art{assets_.read("art/" + name + ".svg"), {}};
  for (std::size_t open = art.source.find('{'); open != std::string::npos;
       open = art.source.find('{', open + 1)) {
    // Stops at a sign as well, so `{name+2}` is noted as plain `name`, which is what `keyOf`
    // compares with the palette.
    const std::size_t end = art.source.find_first_of("+-/}", open);
    if (end == std::string::npos) break;
    std::string blank = art.source.substr(open + 1, end - open - 1);
    if (std::ranges::find(art.blanks, blank) == art.blanks.end()) art.blanks.push_back(blank);
  }
  // Elements of a std::map stay where they are, so the reference survives later insertions.
  return art_.emplace(name, std::move(art)).first->second;
}

std::string ArtLibrary::keyOf(const Mark::Picture& picture) {
  const Art& art = artOf(picture.art);
  std::string key = picture.art;
  key += picture.stretched ? '-' : '=';
  for (const Fill& fill : picture.palette) {
    if (std::ranges::find(art.blanks, fill.name) == art.blanks.end()) continue;
    (key += fill.name) += static_cast<char>(fill.value.index());
    // The raw bytes alone could be the same for a colour and a number; the variant's index before
    // them keeps the two apart.
    std::visit(
        [&key](auto value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); },
        fill.value);
  }
  return key;
}

std::string ArtLibrary::svgOf(const Mark::Picture& picture) {
  return filledIn(artOf(picture.art).source, picture);
}

}  // namespace dovrel

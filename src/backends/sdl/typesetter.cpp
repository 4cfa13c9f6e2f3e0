/*
 * Breaks texts into lines and turns texts and single signs into surfaces. Words are measured with
 * the ruler font, which keeps its size, so line breaks depend on the area and font size in stage
 * units and not on the scale of the window. A text is laid out first, then drawn by the pen font
 * at the scaled size. The pen keeps its last size between calls, which is why rasterising changes
 * the typesetter while laying out and looking up glyphs do not.
 */
#include "backends/sdl/typesetter.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/utf8.h"

namespace dovrel {
namespace {

constexpr int kRulerSize = 96;
constexpr double kSmallestSize = 13;
constexpr double kLeading = 1.18;
constexpr double kGap = 0.5;      // an empty line, in font sizes
constexpr double kSlack = 1.02;   // set text is rounded to pixels, and may run this much wider
constexpr unsigned kPenDpi = 18;  // the pen's size then counts quarter pixels

/// The width of a text set at size 1.
double widthOf(TTF_Font* ruler, const std::string& text) {
  // A word 192 pixels wide on the ruler counts 1.02 * 192 / 96 = 2.04, and so takes 40.8 stage
  // units at size 20.
  int width = 0;
  TTF_SizeUTF8(ruler, text.c_str(), &width, nullptr);
  return kSlack * width / kRulerSize;
}

struct Word {
  std::string text;
  double width;
};
using Statement = std::vector<Word>;

/// The words of each written line. A run of empty lines counts as one, and none at either end.
std::vector<Statement> measure(TTF_Font* ruler, const std::string& text) {
  std::vector<Statement> statements;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    Statement words;
    std::istringstream stream(line);
    for (std::string word; stream >> word;) words.push_back({word, widthOf(ruler, word)});
    // An empty line is kept only after one with words, so "\n\nA\n\n\nB\n\n" yields A, a gap, B
    // and a last gap.
    const bool afterWords = !statements.empty() && !statements.back().empty();
    if (afterWords || !words.empty()) statements.push_back(std::move(words));
  }
  // Gaps are never adjacent, so one removal is enough.
  if (!statements.empty() && statements.back().empty()) statements.pop_back();
  return statements;
}

// Fills each line greedily. Widths are for size 1 and are multiplied here, so a smaller size can
// be tried without measuring again.
Paragraph wrap(const std::vector<Statement>& statements, double space, double size, Rect area) {
  Paragraph paragraph{.size = size};
  for (const Statement& words : statements) {
    paragraph.lines.emplace_back();
    double width = 0;
    for (const Word& word : words) {
      // French sets these apart from their word, but never on the next line.
      const bool clings = word.text.find_first_not_of(":;!?") == std::string::npos;
      // With size 20, an area 100 wide, a line of 3, a space of 0.3 and a word of 2, 5.3 * 20 =
      // 106 breaks the line. The first word of a line stays even if it is too wide, and the
      // paragraph then does not fit.
      if (width > 0 && !clings && (width + space + word.width) * size > area.w) {
        paragraph.lines.emplace_back();
        width = 0;
      }
      paragraph.lines.back() += (width > 0 ? " " : "") + word.text;
      width += (width > 0 ? space : 0) + word.width;
      paragraph.width = std::max(paragraph.width, width * size);
    }
  }
  // Two lines and a gap at size 20 are (2 * 1.18 + 0.5) * 20 = 57.2 high.
  for (const auto& line : paragraph.lines) paragraph.height += line.empty() ? kGap : kLeading;
  paragraph.height *= size;
  paragraph.fits = paragraph.width <= area.w && paragraph.height <= area.h;
  return paragraph;
}

SDL_Color toSdl(Color color) {
  return {static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8),
          static_cast<Uint8>(color), SDL_ALPHA_OPAQUE};
}

// The smallest rectangle around the pixels whose top byte, the alpha, is not zero. It is empty
// when there are none, since a union with an empty rectangle gives the other one.
SDL_Rect inkOf(const SDL_Surface& surface) {
  SDL_Rect ink{};
  for (int y = 0; y < surface.h; ++y) {
    const Uint32* row = rowOf(surface, y);
    for (int x = 0; x < surface.w; ++x) {
      const SDL_Rect pixel{x, y, 1, 1};
      if (row[x] >> 24 != 0) SDL_UnionRect(&ink, &pixel, &ink);
    }
  }
  return ink;
}

int pixels(double length) { return static_cast<int>(std::lround(length)); }

}  // namespace

// Declared ahead of the typefaces in the class, so that the library starts before a font opens and
// quits after the last one closes.
Typesetter::Library::Library() {
  if (TTF_Init() != 0) throwSdlError("no text");
}

Typesetter::Typeface::Typeface(const Assets& assets, std::string_view name) {
  const std::string file = assets.path(name);
  for (Font* font : {&ruler, &pen}) {
    font->reset(orThrow(TTF_OpenFont(file.c_str(), kRulerSize), file));
    // Without hinting, glyph widths grow in proportion to the size, so what the ruler measures
    // holds for the pen.
    TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);
  }
}

TTF_Font* Typesetter::Typeface::penAt(double pixels) {
  // At 18 dots an inch a point is a quarter pixel: 20.3 pixels become size 81, which is 20.25. The
  // least size, 4, is one pixel.
  const int size = std::max(4, static_cast<int>(pixels * 72 / kPenDpi));
  if (size != penSize) TTF_SetFontSizeDPI(pen.get(), size, kPenDpi, kPenDpi);
  penSize = size;
  return pen.get();
}

Typesetter::Typesetter(const Assets& assets)
    : faces_{Typeface(assets, "fonts/ARJulian.otf"), Typeface(assets, "fonts/Reading.otf")},
      hieroglyphs_(assets, "fonts/Hieroglyphs.ttf") {}

Paragraph Typesetter::layOut(const Mark::Text& text, Rect area) const {
  TTF_Font* font = ruler(text.format.face);
  const auto statements = measure(font, text.text);
  const double space = widthOf(font, " ");
  Paragraph paragraph = wrap(statements, space, text.format.size, area);
  // Size 16 is followed by 15, 14 and 13 at the least. The result may still not fit, which the
  // caller learns from `fits`.
  while (!paragraph.fits && paragraph.size - 1 >= kSmallestSize) {
    paragraph = wrap(statements, space, paragraph.size - 1, area);
  }
  return paragraph;
}

bool Typesetter::hasGlyphsFor(const Mark& mark) const {
  if (const auto* glyph = std::get_if<Mark::Glyph>(&mark.shape)) {
    return TTF_GlyphIsProvided32(hieroglyphs_.ruler.get(), glyph->sign) != 0;
  }
  const auto* text = std::get_if<Mark::Text>(&mark.shape);
  return !text || std::ranges::all_of(decodeUtf8(text->text), [&](char32_t character) {
    // A newline only ends a line and needs no glyph.
    return character == '\n' || TTF_GlyphIsProvided32(ruler(text->format.face), character) != 0;
  });
}

Surface Typesetter::rasterise(const Mark::Text& text, Rect area, double scale) {
  const Paragraph paragraph = layOut(text, area);
  const double size = paragraph.size * scale;
  TTF_Font* pen = faces_[static_cast<int>(text.format.face)].penAt(size);
  Surface sheet = makeSurface(pixels(area.w * scale), pixels(area.h * scale));
  const auto leftFor = [&](int width) {
    // The alignment counts halves of the free room: for a line of 120 in a sheet of 200, 0 gives
    // 0, 1 gives 40 and 2 gives 80.
    return (sheet->w - width) * static_cast<int>(text.format.align) / 2;
  };

  double top = (sheet->h - paragraph.height * scale) / 2;
  int end = leftFor(0);
  for (const std::string& line : paragraph.lines) {
    if (const Surface set{TTF_RenderUTF8_Blended(pen, line.c_str(), toSdl(text.format.color))}) {
      SDL_Rect place{leftFor(set->w), pixels(top + (kLeading * size - set->h) / 2)};
      end = place.x + set->w;
      // Copies colour and alpha as they are, where blending would mix soft edges with the sheet.
      SDL_SetSurfaceBlendMode(set.get(), SDL_BLENDMODE_NONE);
      SDL_BlitSurface(set.get(), nullptr, sheet.get(), &place);
    }
    top += (line.empty() ? kGap : kLeading) * size;
  }
  if (text.caret) {
    // Wrapping drops a trailing space, so a wider gap stands for it: 8 pixels instead of 2 at a
    // size of 24.
    const int gap = pixels(text.text.ends_with(' ') ? size / 3 : size / 12);
    const SDL_Rect caret{end + gap, pixels((sheet->h - size) / 2), pixels(2 * scale), pixels(size)};
    SDL_FillRect(sheet.get(), &caret, 0xFF000000 | text.format.color);
  }
  return sheet;
}

Surface Typesetter::rasterise(const Mark::Glyph& glyph, int width, int height) {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  TTF_GlyphMetrics32(hieroglyphs_.ruler.get(), glyph.sign, &left, &right, &bottom, &top, nullptr);
  // A sign of 48 x 80 on the ruler, for 41 x 41 pixels, gets min(40 / 48, 40 / 80) = 0.5. The
  // pixel held back leaves room for rounding, and the lower bound of 1 avoids dividing by zero for
  // a sign without ink.
  const double scale = std::min((width - 1.0) / std::max(1, right - left),
                                (height - 1.0) / std::max(1, top - bottom));
  const Surface set(TTF_RenderGlyph32_Blended(hieroglyphs_.penAt(kRulerSize * scale), glyph.sign,
                                              toSdl(glyph.color)));
  if (!set) return makeSurface(0, 0);

  const SDL_Rect ink = inkOf(*set);
  Surface sheet = makeSurface(ink.w, ink.h);
  SDL_SetSurfaceBlendMode(set.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(set.get(), &ink, sheet.get(), nullptr);
  return sheet;
}

}  // namespace dovrel

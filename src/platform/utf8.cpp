/*
 * Converts between UTF-8 bytes and code points. Decoding takes one character at a time and
 * consumes a single byte on failure, so it resumes at the very next byte. Both directions share
 * the table of sequence lengths.
 */
#include "platform/utf8.h"

#include <array>
#include <bit>

namespace dovrel {
namespace {

/// By length in bytes, the first character that needs a sequence of that length.
constexpr std::array<char32_t, 5> kFirstOfLength = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: 0 for ASCII, 1 for a continuation byte, which cannot
  // start a character.
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4 || length - 1 > text.size()) return kReplacement;

  char32_t character = lead & (0xFF >> length);
  for (const char next : text.substr(0, length - 1)) {
    if ((next & 0xC0) != 0x80) return kReplacement;
    // For E2 82 AC the value goes from 2 to 0x82 to 0x20AC.
    character = character << 6 | (next & 0x3F);
  }
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // The first test rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes
  // require.
  if (character < kFirstOfLength[length] || character > 0x10FFFF || surrogate) return kReplacement;
  text.remove_prefix(length - 1);
  return character;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCharacter(text);
  return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    int length = 4;
    while (character < kFirstOfLength[length]) --length;
    // The cast below keeps only the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, which leaves
    // 0xE0.
    const int lead = length == 1 ? 0 : 0xFF00 >> length;
    text += static_cast<char>(lead | character >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
      text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
  }
  return text;
}

}  // namespace dovrel

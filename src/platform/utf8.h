#pragma once

#include <string>
#include <string_view>

namespace dovrel {

/// The characters of a text. A byte that is not part of a valid sequence reads as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace dovrel

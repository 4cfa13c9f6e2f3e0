/*
 * Draws numbers from one seeded generator, or from the scripted results while there are some left.
 */
#include "state/random.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace dovrel {

// Not a standard distribution: a seed must give the same game with every library.
int Random::below(std::size_t count) {
  // Scales a 32-bit draw to the range from 0 to count - 1: with a count of 6, a draw of 2^31 gives
  // 3.
  return static_cast<int>(std::uint64_t{generator_()} * count >> 32);
}

int Random::random(int min, int max) {
  if (scripted_.empty()) return min + below(max - min + 1);
  const int result = std::clamp(scripted_.front(), min, max);
  scripted_.pop_front();
  return result;
}

std::vector<int> Random::getRandomSequence(int min, int max) {
  if (min > max) throw std::invalid_argument("Max value should be greater than Min value!");
  std::vector<int> values(max - min + 1);
  std::iota(values.begin(), values.end(), min);
  std::vector<int> result;
  while (!values.empty()) {
    // Calls below directly, so a script neither steers the sequence nor is used up by it.
    const auto drawn = values.begin() + below(values.size());
    result.push_back(*drawn);
    values.erase(drawn);
  }
  return result;
}

}  // namespace dovrel

#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace dovrel {

/// All the chance in the app.
class Random {
 public:
  explicit Random(std::uint32_t seed) : generator_(seed) {}

  /// A whole number from `min` to `max`, both included.
  int random(int min, int max);

  /// Every number from `min` to `max` once, in random order. Throws when `min` is the greater.
  std::vector<int> getRandomSequence(int min, int max);

  /// Fixes the next results of `random`, each brought into the range that is asked for.
  void script(const std::vector<int>& results) { scripted_.assign(results.begin(), results.end()); }

 private:
  int below(std::size_t count);

  std::mt19937 generator_;
  std::deque<int> scripted_;
};

}  // namespace dovrel

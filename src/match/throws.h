#pragma once

#include <array>
#include <vector>

#include "state/random.h"

namespace dovrel {

/// The four sticks as they fell.
struct Throw {
  int pos = 1;                 ///< The way in which they lie.
  std::array<int, 4> marks{};  ///< 1 for each stick that counts.

  constexpr int randA() const { return marks[0] + marks[1] + marks[2] + marks[3]; }
  /// No mark at all counts five.
  constexpr int value() const { return randA() == 0 ? 5 : randA(); }
};

inline constexpr int kPersonsLies = 4;
inline constexpr int kComputersLies = 8;

inline Throw drawThrow(Random& random, int lies) {
  Throw sticks{.pos = random.random(1, lies)};
  for (int& mark : sticks.marks) mark = random.random(0, 1);
  return sticks;
}

/// The draw, from 1 to `faces`, by which Hapy floods and the Waters slow a throw.
inline bool waterRises(Random& random, int faces) {
  const int hapyRand = random.random(1, faces);
  return hapyRand == 3 || hapyRand == 5 || hapyRand == 7 || hapyRand == 8;
}

/// The one to three places that a flood strikes. Three are drawn whatever their number.
inline std::vector<int> drawFlooded(Random& random, int first, int last) {
  const int count = random.random(1, 3);
  std::vector<int> places(3);
  for (int& place : places) place = random.random(first, last);
  places.resize(count);
  return places;
}

/// The Primordial Waters, who act on both boards: four throws in ten become a 1.
inline int fnEaux(int thrown, Random& random) { return waterRises(random, 10) ? 1 : thrown; }

}  // namespace dovrel

/*
 * Defines the text formats shared by the screens, one for each pairing of four sizes with three
 * alignments. They are compile-time constants, and callers derive variants from them with calls
 * such as `in`, `scaled` and `light`.
 */
#pragma once

#include "art/colors.h"

namespace dovrel {

/// The display font at a size in points, in ivory.
constexpr TextFormat julian(double points, Align align) {
  // Points become stage units here: 15 gives 18, 20 gives 24, 25 gives 30 and 30 gives 36.
  constexpr double kUnitsPerPoint = 1.2;
  return {points * kUnitsPerPoint, align, kIvory, Face::Display};
}

inline constexpr TextFormat julian15L = julian(15, Align::Left);
inline constexpr TextFormat julian15R = julian(15, Align::Right);
inline constexpr TextFormat julian15C = julian(15, Align::Centre);
inline constexpr TextFormat julian20L = julian(20, Align::Left);
inline constexpr TextFormat julian20R = julian(20, Align::Right);
inline constexpr TextFormat julian20C = julian(20, Align::Centre);
inline constexpr TextFormat julian25L = julian(25, Align::Left);
inline constexpr TextFormat julian25R = julian(25, Align::Right);
inline constexpr TextFormat julian25C = julian(25, Align::Centre);
inline constexpr TextFormat julian30L = julian(30, Align::Left);
inline constexpr TextFormat julian30R = julian(30, Align::Right);
inline constexpr TextFormat julian30C = julian(30, Align::Centre);

}  // namespace dovrel

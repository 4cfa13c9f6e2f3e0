/*
 * Names the colours that drawing code shares. Each is written 0xRRGGBB: kGold has red 0xE6, green
 * 0xB9 and blue 0x55.
 */
#pragma once

#include "stage/canvas.h"

namespace dovrel {

inline constexpr Color kNight = 0x101F40;
inline constexpr Color kLapis = 0x1F3A6B;
inline constexpr Color kGold = 0xE6B955;
inline constexpr Color kIvory = 0xF4EAD2;
inline constexpr Color kTurquoise = 0x3FC1B0;
inline constexpr Color kOchre = 0xB8452E;
inline constexpr Color kInk = 0x2A1A05;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

}  // namespace dovrel

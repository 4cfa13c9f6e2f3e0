/*
 * Gives names to single characters of Unicode's Egyptian hieroglyphs, for use with drawing helpers
 * such as hieroglyph() on the shop's tiles.
 */
#pragma once

/// The hieroglyphs that serve as the interface's icons.
namespace dovrel::sign {

// These code points lie above U+FFFF, where one char16_t is too small, so each constant is a
// char32_t and its escape has eight digits.
inline constexpr char32_t kMan = U'\U00013000';
inline constexpr char32_t kWoman = U'\U00013050';
inline constexpr char32_t kEye = U'\U00013080';
inline constexpr char32_t kLion = U'\U000130EC';
inline constexpr char32_t kFalcon = U'\U00013143';
inline constexpr char32_t kChick = U'\U00013171';
inline constexpr char32_t kScarab = U'\U000131A3';
inline constexpr char32_t kLotus = U'\U000131B8';
inline constexpr char32_t kStar = U'\U000131FC';
inline constexpr char32_t kHorizon = U'\U0001320C';
inline constexpr char32_t kObelisk = U'\U00013276';
inline constexpr char32_t kBoat = U'\U0001329E';
inline constexpr char32_t kCollar = U'\U000132DE';
inline constexpr char32_t kScales = U'\U0001335D';
inline constexpr char32_t kJar = U'\U000133C1';
inline constexpr char32_t kScribe = U'\U000133DE';
inline constexpr char32_t kGameBoard = U'\U000133E0';

}  // namespace dovrel::sign

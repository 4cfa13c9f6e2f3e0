#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace dovrel {

/// The slots of `sp`. Those from 6 to 41 count the wins against one opponent each.
enum Slot : std::uint8_t {
  victoryCount = 0,
  pawnLook = 1,
  boardLook = 2,
  titleIndex = 4,
  playerForm = 5,
  firstWinSlot = 6,
  winsBoss1 = 7,
  lastWinSlot = 41,
  featTimer = 42,
  feat70 = 43,
  feat07 = 44,
  soundState = 45,
  isisOutP1 = 47,
  isisOutP2 = 48,
  ownPawnLook = 49,
  ownBoardLook = 50,
  uiLanguage = 51,
  powerBannerShown = 54,
  difficultyLevel = 55,
  reserved56 = 56,
  ratePromptDone = 59,
  reserved60 = 60,
  earnedAmulets = 61,
  migrationBonus = 62,
  stickLook = 63,
  interfaceLook = 64,
  reserved65 = 65,
  rethrowsUsed = 67,
};

/// The shop items that index `sp2`; a name that ends in a number begins a range.
enum ShopItem : std::uint8_t {
  ownsBoss1 = 0,
  ownsLangEng = 36,
  ownsLangFra = 37,
  ownsLangEsp = 38,
  ownsLangCat = 39,
  ownsPack1 = 48,
  ownsSticks2 = 63,
  ownsInterface2 = 68,
  ownsNoAds = 73,
  ownsItem74 = 74,
  ownsItem75 = 75,
};
inline constexpr int kShopItemCount = 80;

/// The items on the shop's shelves that everybody owns: they cost nothing and are never recorded.
constexpr bool isFree(int item) {
  return item == ownsBoss1 || item == ownsLangEng || item == ownsLangFra;
}

enum class Language : std::uint8_t { French = 1, English, Spanish, Catalan };
inline constexpr std::array kLanguages = {Language::French, Language::English, Language::Spanish,
                                          Language::Catalan};

constexpr int indexOf(Language language) { return static_cast<int>(language) - 1; }

enum class Difficulty : std::uint8_t { Easy = 1, Normal, Heroic };

/// The grammatical form in which titles are worded.
enum class Wording : std::uint8_t { Masculine, Feminine, Neutral };

inline constexpr std::size_t kNameLength = 10;

/// A sum brought back into the range of a slot, for counts that a store may hand back at its limit.
constexpr std::int32_t saturated(std::int64_t sum) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

/// All that the player has set, won and bought. A slot may hold any number, since some come from a
/// file; the accessors give the meaning of those that index a table.
struct Progress {
  using Vector = std::array<std::int32_t, 200>;

  Vector sp{};   ///< Settings, counters and feats, by Slot.
  Vector sp2{};  ///< 1 for each shop item that is owned.
  Vector sp3{};  ///< 1 for each trophy achievement that the games service holds unlocked.
  std::optional<std::string> nom1 = "Joueur 1";
  std::optional<std::string> nom2 = "Joueur 2";

  void raise(Slot counter) { sp[counter] = saturated(std::int64_t{sp[counter]} + 1); }
  bool owns(int item) const { return sp2[item] == 1; }
  std::string playerName() const { return nom1.value_or("Joueur 1"); }

  std::optional<Language> language() const {
    if (sp[uiLanguage] < 1 || sp[uiLanguage] > 4) return std::nullopt;
    return static_cast<Language>(sp[uiLanguage]);
  }

  /// Without a level chosen, the game plays and pays as normal.
  Difficulty difficulty() const {
    const int level = sp[difficultyLevel];
    return level < 1 || level > 3 ? Difficulty::Normal : static_cast<Difficulty>(level);
  }

  std::optional<Wording> wording() const {
    switch (sp[playerForm]) {
      case 1:
      case 3: return Wording::Masculine;
      case 2:
      case 4: return Wording::Feminine;
      case 5: return Wording::Neutral;
      default: return std::nullopt;
    }
  }
};

}  // namespace dovrel

#pragma once

#include <array>
#include <string_view>

#include "state/progress.h"

namespace dovrel {

// clang-format off
/// Who is played against. The same numbers serve both boards.
enum class Mode : std::uint8_t {
  None = 0,
  Solo = 1,
  TwoPersons = 2,
  // The arena of the gods
  Hapy = 4, Thot, Isis, Seth, Horus, Atoum,
  // The trials of the sun boat
  Sunset, Fields, Waters, Trial, Lakes, Sunrise,
  // The gods of the world
  Zeus, Quetzalcoalt, Toutatis, Odin, Enlil, Jupiter,
};
// clang-format on

inline constexpr int kBossCount = 36;
inline constexpr int kCampaignCount = 3;
inline constexpr int kArenaSlots = 6;

/// A campaign opponent. Only those with a key have an arena button and can be fought; the others
/// are shop items, counters and trophies. Their names are in the text table, by number.
struct BossEntry {
  int number;
  Slot winSlot;
  std::string_view resultField;
  std::string_view opponentKey = {};

  constexpr bool canBeFought() const { return !opponentKey.empty(); }
  constexpr int shopItem() const { return number - 1; }
  constexpr int bossSet() const { return 2 * number + 11; }
  constexpr int bossBoard() const { return number + 6; }
  /// The reason that a chooser gives while this opponent's looks are locked.
  constexpr int lockFrame() const { return number <= 2 ? winSlot : number + 5; }
  constexpr Mode bossMode() const {
    return canBeFought() ? static_cast<Mode>(number <= 12 ? number + 3 : number - 9) : Mode::None;
  }
};

inline constexpr std::array<BossEntry, kBossCount> bossArray = {{
    {1, Slot{7}, "hapyTxt", "hapy"},
    {2, Slot{6}, "maatTxt", "thot"},
    {3, Slot{8}, "isisTxt", "isis"},
    {4, Slot{9}, "sethTxt", "seth"},
    {5, Slot{10}, "horusTxt", "horus"},
    {6, Slot{11}, "assembleeTxt", "atoum"},
    {7, Slot{12}, "crepusculeTxt", "crepuscule"},
    {8, Slot{13}, "champsTxt", "champs"},
    {9, Slot{14}, "eauxTxt", "eaux"},
    {10, Slot{15}, "sokarTxt", "jugement"},
    {11, Slot{16}, "caverneTxt", "lac"},
    {12, Slot{17}, "reveilTxt", "aube"},
    {13, Slot{18}, "jugementTxt"},
    {14, Slot{19}, "sarcophagesTxt"},
    {15, Slot{20}, "offrandesTxt"},
    {16, Slot{21}, "abimeTxt"},
    {17, Slot{22}, "lacsTxt"},
    {18, Slot{23}, "aubeTxt"},
    {19, Slot{24}, "amonTxt"},
    {20, Slot{25}, "generalTxt"},
    {21, Slot{26}, "princessesTxt"},
    {22, Slot{27}, "nefertitiTxt"},
    {23, Slot{28}, "akhenatonTxt"},
    {24, Slot{29}, "atonTxt"},
    {25, Slot{30}, "poseidonTxt", "zeus"},
    {26, Slot{31}, "aresTxt", "quetzalcoalt"},
    {27, Slot{32}, "zeusTxt", "toutatis"},
    {28, Slot{33}, "titansTxt", "odin"},
    {29, Slot{38}, "itzamnaTxt", "enlil"},
    {30, Slot{39}, "intiTxt", "jupiter"},
    {31, Slot{40}, "fivesunsTxt"},
    {32, Slot{41}, "createursTxt"},
    {33, Slot{34}, "lokiTxt"},
    {34, Slot{35}, "thorTxt"},
    {35, Slot{36}, "odinTxt"},
    {36, Slot{37}, "ragnarokTxt"},
}};

constexpr const BossEntry& bossByNumber(int number) { return bossArray[number - 1]; }

/// The opponent at position 1 to 6 of arena page 1 to 3.
constexpr const BossEntry& bossInArena(int page, int slot) {
  return bossByNumber((page == 3 ? 24 : kArenaSlots * (page - 1)) + slot);
}

/// Null in a plain or a two-person game.
constexpr const BossEntry* bossByMode(Mode mode) {
  if (mode < Mode::Hapy) return nullptr;
  const int place = static_cast<int>(mode) - static_cast<int>(Mode::Hapy);
  return &bossInArena(place / kArenaSlots + 1, place % kArenaSlots + 1);
}

/// The daily challenger of a day of the month; null on the 31st.
constexpr const BossEntry* challengerOf(int day) {
  constexpr std::array chalArray = {1,  2,  3,  4, 5, 6, 7, 8, 9, 10, 11, 12, 25, 26, 27,
                                    28, 29, 30, 1, 3, 4, 5, 8, 9, 10, 11, 26, 28, 29, 30};
  return day >= 1 && day <= std::ssize(chalArray) ? &bossByNumber(chalArray[day - 1]) : nullptr;
}

}  // namespace dovrel

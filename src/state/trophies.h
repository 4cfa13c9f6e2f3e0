#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "state/bosses.h"

namespace dovrel {

inline constexpr std::array victoryTiers = {25, 50, 75, 100, 150, 200, 350, 500};
inline constexpr std::array kFeats = {featTimer, feat70, feat07};
inline constexpr int kWinsForSilver = 10;
inline constexpr int kWinsForGold = 25;

/// Opponents who, each beaten once, earn a set trophy and a group of titles.
struct BossGroup {
  int first;
  int last;
};
inline constexpr std::array<BossGroup, 4> kBossGroups = {{{1, 6}, {7, 18}, {19, 24}, {25, 36}}};

enum class TrophyKind : std::uint8_t { Tier, Feat, TenWins, TwentyFiveWins, Set };

struct TrophyEntry {
  TrophyKind kind;
  /// The opponent's number for a count of wins; otherwise the place, from 0, in victoryTiers,
  /// kFeats or kBossGroups.
  int number;
};

inline constexpr int kTrophyCount = 87;
inline constexpr int kFastWinTrophy = 9;

/// Trophy 1 to 87: the tiers, the feats, then each group's opponents followed by its set trophy.
constexpr TrophyEntry trophyEntry(int trophy) {
  int place = trophy - 1;
  if (place < std::ssize(victoryTiers)) return {TrophyKind::Tier, place};
  place -= victoryTiers.size();
  if (place < std::ssize(kFeats)) return {TrophyKind::Feat, place};
  place -= kFeats.size();
  for (int group = 0;; ++group) {
    const auto [first, last] = kBossGroups[group];
    const int pairs = 2 * (last - first + 1);
    if (place == pairs) return {TrophyKind::Set, group};
    if (place < pairs) {
      return {place % 2 == 0 ? TrophyKind::TenWins : TrophyKind::TwentyFiveWins, first + place / 2};
    }
    place -= pairs + 1;
  }
}

constexpr bool countsBossWins(TrophyEntry trophy) {
  return trophy.kind == TrophyKind::TenWins || trophy.kind == TrophyKind::TwentyFiveWins;
}

/// The count that earns a trophy which has a progress counter.
constexpr int winsNeeded(TrophyEntry trophy) {
  if (trophy.kind == TrophyKind::Tier) return victoryTiers[trophy.number];
  return trophy.kind == TrophyKind::TenWins ? kWinsForSilver : kWinsForGold;
}

/// The name of a trophy's icon on the achievements screen.
std::string iconName(TrophyEntry trophy);

/// The place in `sp3` and `hf2Array` of a trophy that the games service keeps a flag for.
std::optional<int> trophyFlag(TrophyEntry trophy);

/// The counter that a trophy is earned by, where it is a single one.
std::optional<Slot> progressCounter(TrophyEntry trophy);

/// Whether the counters and feats alone earn it.
bool isReached(TrophyEntry trophy, const Progress& progress);

/// Reached, or held unlocked by the games service.
bool isEarned(TrophyEntry trophy, const Progress& progress);

inline constexpr int kTitleCount = 48;
inline constexpr int kTitlesPerPage = 24;

// clang-format off
/// The badges of titles 1 to 48.
inline constexpr std::array<std::string_view, kTitleCount> kTitleBadges = {
    "tPaysan", "tArtisan", "tScribe", "tPretre", "tGrandPretre", "tVizir", "tPharaon", "tDieu",
    "tEternel", "tMaitre", "tEsclave", "tGardiendelOrdre", "tEspritduNil", "tDonneurdeVie",
    "tDestructeur", "tProtecteur", "tFleau", "tHeure1", "tHeure2", "tHeure3", "tHeure4", "tHeure5",
    "tHeure6", "tHeure7", "tHeure8", "tHeure9", "tHeure10", "tHeure11", "tHeure12", "tUsurpateur",
    "tGeneral", "tFilsduSoleil", "tRoideBeaute", "tHeretique", "tOmbreduSoleil", "tPoseidon",
    "tAres", "tZeus", "tTitans", "tItzamna", "tInti", "tFivesuns", "tCreateurs", "tLoki", "tThor",
    "tOdin", "tRagnarok", "tEtreSupreme"};
// clang-format on

/// A title opens when a trophy is reached; its lock pop-up has a frame for each such trophy.
struct TitleEntry {
  TrophyEntry rule;
  int lockFrame;
};

constexpr TitleEntry titleEntry(int title) {
  if (title <= 11) return {trophyEntry(title), title};
  const int group = title <= 17 ? 0 : title <= 29 ? 1 : title <= 35 ? 2 : 3;
  return {{TrophyKind::Set, group}, 12 + group};
}

}  // namespace dovrel

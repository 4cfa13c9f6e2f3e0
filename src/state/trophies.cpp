/*
 * Turns a trophy entry into its icon, its flag and its progress, and decides whether it has been
 * won. The counter that a trophy names also drives the test for it, while feats and sets, which
 * name none, are checked by their own rules. An unlock held by the games service counts as much as
 * the local numbers.
 */
#include "state/trophies.h"

#include <algorithm>

namespace dovrel {

std::string iconName(TrophyEntry trophy) {
  constexpr std::array kTiers = {"hfPaysan",      "hfArtisan", "hfScribe",  "hfPretre",
                                 "hfGrandPretre", "hfVizir",   "hfPharaon", "hfDieu"};
  constexpr std::array kFeatIcons = {"hfTimer", "hf70", "hf07"};
  constexpr std::array kSets = {"hfFleau", "hfEternel", "hfAstreSolaire", "hfEtreSupreme"};
  switch (trophy.kind) {
    case TrophyKind::Tier: return kTiers[trophy.number];
    case TrophyKind::Feat: return kFeatIcons[trophy.number];
    case TrophyKind::TenWins: return "hfBoss" + std::to_string(trophy.number) + "_10";
    case TrophyKind::TwentyFiveWins: return "hfBoss" + std::to_string(trophy.number) + "_25";
    case TrophyKind::Set: break;
  }
  return kSets[trophy.number];
}

std::optional<int> trophyFlag(TrophyEntry trophy) {
  if (trophy.kind == TrophyKind::Tier) return trophy.number;
  if (!countsBossWins(trophy) || trophy.number > kBossGroups[0].last) return std::nullopt;
  // The flags run on from the tiers' 0 to 7 in pairs: opponent 1 has 8 and 9, opponent 6 has 18
  // and 19.
  return 2 * trophy.number + (trophy.kind == TrophyKind::TenWins ? 6 : 7);
}

std::optional<Slot> progressCounter(TrophyEntry trophy) {
  if (trophy.kind == TrophyKind::Tier) return victoryCount;
  if (countsBossWins(trophy)) return bossByNumber(trophy.number).winSlot;
  return std::nullopt;
}

bool isReached(TrophyEntry trophy, const Progress& progress) {
  if (const auto counter = progressCounter(trophy))
    return progress.sp[*counter] >= winsNeeded(trophy);
  if (trophy.kind == TrophyKind::Feat) return progress.sp[kFeats[trophy.number]] == 1;
  const auto [first, last] = kBossGroups[trophy.number];
  // Opponents are numbered from 1 but the array from 0, so the group 7 to 18 covers places 6 to
  // 17.
  return std::all_of(bossArray.begin() + first - 1, bossArray.begin() + last,
                     [&](const BossEntry& boss) { return progress.sp[boss.winSlot] >= 1; });
}

bool isEarned(TrophyEntry trophy, const Progress& progress) {
  const auto flag = trophyFlag(trophy);
  // The flag is tested for presence, not value, since 0 is the first tier's place.
  return isReached(trophy, progress) || (flag && progress.sp3[*flag] == 1);
}

}  // namespace dovrel

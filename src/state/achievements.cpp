/*
 * Ties each achievement to a place in the progress vectors through one table, from which both the
 * definitions and the read-back are made. The step total tells the two kinds apart: a total of
 * kOutOfReach marks a counter, copied by its steps, and another total marks a flag, stored as 1.
 * The upload list is built separately, but with the same identifier functions, so its names agree
 * with the table.
 */
#include "state/achievements.h"

#include <algorithm>
#include <climits>

#include "platform/build_constants.h"
#include "state/trophies.h"

namespace dovrel {
namespace {

// A step total so high that the achievement serves as a plain counter. readBack also tests for it
// to know that the steps are the value.
constexpr int kOutOfReach = INT_MAX;

/// An achievement, and the place that it is read back into, if any.
struct Carrier {
  AchievementDefinition definition;
  Progress::Vector Progress::*vector = nullptr;
  int index = 0;
};

std::string identifier(std::string_view role, int number) {
  return std::string(kAchievementPrefix).append(role) + std::to_string(number);
}

// For slot 7 and 5 wins the name ends in "slot7.at5", next to the plain counter "slot7".
std::string winsAchievement(Slot slot, int wins) {
  return achievementOf(slot) + ".at" + std::to_string(wins);
}

std::vector<Carrier> carriers() {
  std::vector<Carrier> all;
  const auto addSlot = [&](Slot slot, std::string name, std::string description, int total) {
    all.push_back({{achievementOf(slot), std::move(name), std::move(description), total},
                   &Progress::sp,
                   slot});
  };
  addSlot(victoryCount, "Victories", "Games won", kOutOfReach);
  addSlot(rethrowsUsed, "Re-throws", "Paid re-throws used", kOutOfReach);
  addSlot(featTimer, "Fast win", "Won in under six minutes", 0);
  addSlot(feat70, "7-0", "Won before the opponent scored", 0);
  addSlot(feat07, "0-7", "Lost without scoring", 0);
  addSlot(migrationBonus, "Bonus", "Brought an older record along", 0);
  for (const BossEntry& boss : bossArray) {
    addSlot(boss.winSlot, "Opponent " + std::to_string(boss.number), "Fights won", kOutOfReach);
  }
  for (int index = 1; index <= kTrophyCount; ++index) {
    const TrophyEntry trophy = trophyEntry(index);
    const auto counter = progressCounter(trophy);
    // A trophy that no counter drives gets no achievement here.
    if (!counter) continue;
    const int wins = winsNeeded(trophy);
    const bool tier = trophy.kind == TrophyKind::Tier;
    const auto flag = trophyFlag(trophy);
    // A tier is unlocked in one go, so it has no steps. Without a flag the vector stays null, and
    // readBack passes the entry over.
    all.push_back({{tier ? tierAchievement(trophy.number) : winsAchievement(*counter, wins),
                    iconName(trophy), "A trophy", tier ? 0 : wins},
                   flag ? &Progress::sp3 : nullptr,
                   flag.value_or(0)});
  }
  for (int item = 0; item < kShopItemCount; ++item) {
    if (isFree(item)) continue;
    all.push_back({{itemAchievement(item), "Item " + std::to_string(item), "Bought in the shop"},
                   &Progress::sp2,
                   item});
  }
  return all;
}

}  // namespace

std::string achievementOf(Slot slot) { return identifier("slot", slot); }
std::string itemAchievement(int item) { return identifier("item", item); }
std::string tierAchievement(int tier) { return identifier("tier", tier); }

std::vector<CounterStep> counterSteps() {
  std::vector<CounterStep> steps = {{achievementOf(victoryCount), victoryCount}};
  // All opponents at silver come first, then all at gold, then the plain counters: 1 + 3 * 36 =
  // 109 entries.
  for (const int wins : {kWinsForSilver, kWinsForGold, kOutOfReach}) {
    for (int index = firstWinSlot; index <= lastWinSlot; ++index) {
      const auto slot = static_cast<Slot>(index);
      steps.push_back(
          {wins == kOutOfReach ? achievementOf(slot) : winsAchievement(slot, wins), slot});
    }
  }
  return steps;
}

std::vector<AchievementDefinition> achievementDefinitions() {
  std::vector<AchievementDefinition> definitions;
  for (Carrier& carrier : carriers()) definitions.push_back(std::move(carrier.definition));
  return definitions;
}

void readBack(const Achievements& list, Progress& progress) {
  for (const auto& [definition, vector, index] : carriers()) {
    const auto reported = std::ranges::find(list, definition.id, &Achievement::id);
    // An achievement that the list lacks leaves its slot as it was, rather than setting it to 0.
    if (!vector || reported == list.end()) continue;
    if (definition.totalSteps == kOutOfReach) {
      (progress.*vector)[index] = reported->steps;
    } else if (reported->unlocked) {
      (progress.*vector)[index] = 1;
    }
  }
}

}  // namespace dovrel

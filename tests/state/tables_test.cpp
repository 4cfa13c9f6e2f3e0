/*
 * Spot-checks the fixed tables of opponents, trophies, titles, looks and achievements, the rules
 * that judge a Progress by them, and the range of Random. The tests share nothing: each fills a
 * fresh Progress with just the counters it needs. The expected numbers are written out by hand, so
 * a row that is moved, added or dropped in a table shows up here.
 */
#include <gmock/gmock.h>

#include <set>

#include "state/achievements.h"
#include "state/catalogue.h"
#include "state/random.h"

namespace dovrel {
namespace {

TEST(Bosses, EveryCounterAndModeBelongsToOneOpponent) {
  std::set<int> slots;
  for (const BossEntry& boss : bossArray) {
    slots.insert(boss.winSlot);
    // Comparing addresses also catches two opponents with the same mode, since the lookup can
    // return only one of them. An opponent who cannot be fought must not be found at all.
    EXPECT_EQ(bossByMode(boss.bossMode()), boss.canBeFought() ? &boss : nullptr);
  }
  EXPECT_EQ(slots.size(), 36U);
  EXPECT_EQ(bossByMode(Mode::Enlil)->winSlot, 38);
  EXPECT_EQ(challengerOf(26)->opponentKey, "lac");
  EXPECT_EQ(challengerOf(31), nullptr);
}

TEST(Trophies, StandInTheirOrderAndAreEarnedIndependently) {
  for (const auto& [trophy, name] : {std::pair{8, "hfDieu"},
                                     {11, "hf07"},
                                     {12, "hfBoss1_10"},
                                     {24, "hfFleau"},
                                     {48, "hfBoss18_25"},
                                     {50, "hfBoss19_10"},
                                     {71, "hfBoss29_10"},
                                     {87, "hfEtreSupreme"}}) {
    EXPECT_EQ(iconName(trophyEntry(trophy)), name);
  }
  Progress progress;
  progress.sp[victoryCount] = 49;
  progress.sp[6] = 25;
  progress.sp[7] = 9;
  progress.sp3[3] = progress.sp3[9] = 1;
  for (int slot = 24; slot <= 29; ++slot) progress.sp[slot] = 1;
  std::vector<int> earned;
  // Tries all trophies in order, so the list below shows both which ones light up and that no
  // others do.
  for (int trophy = 1; trophy <= kTrophyCount; ++trophy) {
    if (isEarned(trophyEntry(trophy), progress)) earned.push_back(trophy);
  }
  EXPECT_THAT(earned, testing::ElementsAre(1, 4, 13, 14, 15, 62));
  // Trophy 4 is in the list above, yet the title of the same number is not reached with the same
  // progress.
  EXPECT_FALSE(isReached(titleEntry(4).rule, progress)) << "a flag lights a trophy, not a title";
  EXPECT_TRUE(isReached(titleEntry(30).rule, progress));
}

TEST(Catalogue, NumbersItsLooks) {
  const auto pawns = pawnCatalogue();
  const auto boards = boardCatalogue();
  EXPECT_EQ(pawns.size(), 68U);
  EXPECT_EQ(boards.size(), 34U);
  const auto row = [](const auto& catalogue, const char* name) {
    // The name must be in the catalogue, as the result of the search is used unchecked.
    const LookEntry& entry = *std::ranges::find(catalogue, name, &LookEntry::name);
    return std::array{entry.look, entry.page, entry.position, entry.rule.needed};
  };
  // Pawns fill pages of 12 and boards pages of 6. Look 68 is 5 * 12 + 8, so page 6, position 8;
  // board look 54 is 8 * 6 + 6, so page 9, position 6. The number in a name can differ from the
  // look: "set101" is look 105.
  EXPECT_EQ(row(pawns, "set11"), (std::array{11, 1, 11, 150}));
  EXPECT_EQ(row(pawns, "set68"), (std::array{68, 6, 8, 10}));
  EXPECT_EQ(row(pawns, "set101"), (std::array{105, 9, 9, 0}));
  EXPECT_EQ(row(boards, "board35"), (std::array{35, 6, 5, 25}));
  EXPECT_EQ(row(boards, "board52"), (std::array{54, 9, 6, 0}));
}

TEST(Balance, CountsAllThatIsOwnedEvenIfNotSold) {
  Progress progress;
  progress.sp[earnedAmulets] = 990;
  progress.sp[rethrowsUsed] = 7;
  for (const int item : {0, 36, 37, 74, 79, 3, 57}) progress.sp2[item] = 1;
  // Of the 990 earned, the 7 rethrows and the owned items together take 882. Item 45 then takes
  // 1000, which may push the balance below zero, and the bonus adds 2000.
  EXPECT_EQ(amuletBalance(progress), 108);
  progress.sp2[45] = 1;
  EXPECT_EQ(amuletBalance(progress), -892);
  progress.sp[migrationBonus] = 1;
  EXPECT_EQ(amuletBalance(progress), 1108);
}

TEST(Achievements, OnlyTheCounterAchievementIsReadBackIntoACounter) {
  const auto steps = counterSteps();
  ASSERT_EQ(steps.size(), 109U);
  Progress progress;
  progress.sp[7] = 30;
  progress.sp[feat70] = 1;
  readBack({{.id = steps[2].achievement, .unlocked = true, .steps = 10},
            {.id = steps[74].achievement, .steps = 12},
            {.id = steps[38].achievement, .steps = 20},
            {.id = achievementOf(feat70)},
            {.id = "unknown", .unlocked = true}},
           progress);
  // The service's 12 replaces the local 30 although it is lower. Elsewhere an unlocked achievement
  // sets a flag, steps alone do not, and a flag already set, like feat70, is not cleared. An
  // unknown id is passed over.
  EXPECT_EQ(progress.sp[7], 12);
  EXPECT_EQ(progress.sp3[8], 1);
  EXPECT_EQ(progress.sp3[9], 0);
  EXPECT_EQ(progress.sp[feat70], 1);
}

TEST(Random, CoversItsRangeAndNoMore) {
  Random random(7);
  std::set<int> seen;
  for (int draw = 0; draw < 200; ++draw) seen.insert(random.random(1, 4));
  // Both ends belong to the range. With 200 even draws, missing one of four numbers is practically
  // impossible.
  EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(random.getRandomSequence(24, 28), testing::UnorderedElementsAre(24, 25, 26, 27, 28));
  EXPECT_THROW(random.getRandomSequence(5, 4), std::invalid_argument);
}

}  // namespace
}  // namespace dovrel

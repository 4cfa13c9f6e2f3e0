/*
 * Tests the rules as plain functions on small boards, without screens or timers. The first part
 * covers single moves, rebirth and start layouts, the second the computer's choice of move and the
 * odds of its throws, and the last the powers of both boards and Talvik's bonus. Most cases are
 * tables or before-and-after positions, where boardWith and tracksWith take player 1's pawns first
 * and player 2's second.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "ai/choice.h"
#include "campaigns/power_rules.h"
#include "support/player.h"

namespace dovrel {
namespace {

using enum Move::Kind;

TEST(MoveRule, DecidesEveryKindOfMoveForBothSides) {
  struct Case {
    int from;
    int thrown;
    std::vector<int> friends;
    std::vector<int> enemies;
    Move::Kind kind;
  };
  // A lone enemy is exchanged, but two side by side are guarded: from 1 with 3, an enemy on 4
  // alone gives Exchange, and enemies on 3 and 4 give Refused. From 26 on, an enemy is captured
  // instead. A pawn bears off at exactly 31, as 28 + 3 does, while 28 + 4 is refused, and so is 27
  // + 4.
  const std::vector<Case> cases = {
      {1, 4, {}, {2, 3, 4}, Plain},   {1, 2, {3}, {}, Refused},
      {1, 3, {3, 5}, {4}, Exchange},  {1, 1, {}, {2, 3}, Refused},
      {1, 3, {}, {3, 4}, Refused},    {20, 5, {}, {25, 26}, Refused},
      {22, 4, {}, {}, Plain},         {22, 5, {}, {}, Refused},
      {25, 1, {}, {26}, Exchange},    {25, 1, {}, {26, 27}, Refused},
      {26, 1, {}, {}, Drown},         {26, 1, {}, {27}, Stuck},
      {26, 2, {}, {27, 28}, Capture}, {26, 2, {}, {28, 29}, Refused},
      {26, 3, {}, {28, 29}, Refused}, {26, 4, {29}, {30}, Capture},
      {26, 4, {}, {}, Plain},         {26, 5, {}, {28, 29, 30}, BearOff},
      {27, 4, {}, {}, Refused},       {28, 1, {}, {}, Refused},
      {28, 1, {}, {29}, Capture},     {28, 2, {}, {29, 30}, Refused},
      {28, 3, {}, {}, BearOff},       {28, 4, {}, {}, Refused},
      {29, 1, {}, {28, 30}, Capture}, {29, 2, {}, {}, BearOff},
      {30, 1, {}, {}, BearOff},       {30, 2, {}, {}, Refused},
  };
  for (auto [from, thrown, friends, enemies, kind] : cases) {
    // The case is copied by the loop, so the moving pawn can be added here and the table stays as
    // written. The lists are then swapped to try the other side.
    friends.push_back(from);
    SCOPED_TRACE(testing::Message() << "from " << from << " with " << thrown);
    EXPECT_EQ(resolveMove(boardWith(friends, enemies), from, thrown).kind, kind);
    EXPECT_EQ(resolveMove(boardWith(enemies, friends), from, thrown).kind, kind);
  }
}

TEST(MoveRule, AnExchangeSwapsAndACaptureRemoves) {
  EXPECT_EQ(afterMove(boardWith({3}, {5}), {Exchange, 3, 5}), boardWith({5}, {3}));
  EXPECT_EQ(afterMove(boardWith({26}, {28}), {Capture, 26, 28}), boardWith({28}));
  // A drowned pawn leaves the board and nothing takes square 27.
  EXPECT_EQ(afterMove(boardWith({26}), {Drown, 26, 27}), Board{});
}

TEST(MoveRule, RebirthGoesBackFromFifteenThenOnToTwenty) {
  Board board;
  for (const int expected :
       {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 16, 17, 18, 19, 20}) {
    ASSERT_EQ(rebirthSquare(board), expected);
    // Filling each square makes the next call look further. With 1 to 20 all taken there is no
    // square left.
    board.put(expected, Cell::Player2);
  }
  EXPECT_EQ(rebirthSquare(board), std::nullopt);
}

TEST(MoveRule, StartLayouts) {
  EXPECT_EQ(startLayout(Mode::Solo), boardWith({1, 3, 5, 7, 9, 11, 13}, {2, 4, 6, 8, 10, 12, 14}));
  EXPECT_EQ(startLayout(Mode::Thot), boardWith({1, 3, 5, 7, 9}, {2, 4, 6, 8, 10}));
  EXPECT_EQ(startLayout(Mode::Horus), boardWith({10, 12, 14, 16, 18, 20, 22}, {1}));
  EXPECT_EQ(startLayout(Mode::Atoum), Board{});
}

TEST(ComputersChoice, FollowsItsPriorities) {
  struct Case {
    int thrown;
    std::vector<int> person;
    std::vector<int> computer;
    std::optional<Move> move;
  };
  // Each row offers rival moves to show the order. With 3, bearing off 28 beats capturing on 29;
  // with 2, capturing on 28 beats an exchange on 5; an exchange from 1 beats a plain move from 22.
  // Between equal kinds the pawn further on moves, 12 rather than 5.
  const std::vector<Case> cases = {
      {3, {29}, {26, 28}, Move{BearOff, 28, 31}},
      {2, {28, 5}, {26, 3}, Move{Capture, 26, 28}},
      {2, {30}, {26, 28}, Move{Capture, 28, 30}},
      {4, {7}, {3, 26}, Move{Plain, 26, 30}},
      {2, {3}, {1, 22}, Move{Exchange, 1, 3}},
      {3, {8, 15}, {5, 12}, Move{Exchange, 12, 15}},
      {1, {}, {4, 20}, Move{Plain, 20, 21}},
      {3, {26, 27}, {23}, Move{Exchange, 23, 26}},  // It does not see the guard in the water,
      {1, {}, {26}, std::nullopt},                  // never steps in,
      {4, {}, {27}, std::nullopt},                  // and never moves a pawn out.
      {2, {28, 29}, {25, 26, 30}, std::nullopt},
  };
  for (const auto& [thrown, person, computer, move] : cases) {
    EXPECT_EQ(chooseMove(boardWith(person, computer), thrown), move) << "with " << thrown;
  }
}

TEST(ComputersChoice, EachLevelHasItsOdds) {
  // Every fall of the sticks, twelve times: each draw that a level may make comes equally often.
  const std::map<Difficulty, std::array<int, 5>> expected = {
      {Difficulty::Easy, {52, 80, 56, 4, 0}},
      {Difficulty::Normal, {48, 78, 54, 6, 6}},
      {Difficulty::Heroic, {48, 72, 48, 12, 12}}};
  Random random(1);
  for (const auto& [level, odds] : expected) {
    std::array<int, 5> seen{};
    for (int round = 0; round < 12 * 16; ++round) {
      // The low four bits of round are the sticks, so each of the 16 falls comes twelve times.
      const Throw sticks{1, {round & 1, round >> 1 & 1, round >> 2 & 1, round >> 3 & 1}};
      const bool easy = level == Difficulty::Easy;
      // Twelve divides evenly by 3 and by 4, so each draw is equally frequent. Easy draws 1 to 3
      // or 2 to 4, depending on the first stick, and the other levels 2 to 5.
      random.script({(easy && sticks.randA() == 0 ? 1 : 2) + round / 16 % (easy ? 3 : 4)});
      ++seen[computersThrow(sticks, level, random) - 1];
    }
    EXPECT_EQ(seen, odds);
  }
}

TEST(PowerRules, KeepEveryPawn) {
  std::vector<Square> order(30);
  std::iota(order.begin(), order.end(), 1);
  EXPECT_EQ(chaos(boardWith({20, 21}, {5, 6, 30}), order), boardWith({2, 3}, {9, 10, 11}));
  EXPECT_EQ(deluge(boardWith({20, 21}, {5, 6, 30})), boardWith({1, 3}, {2, 4, 6}));
  // Pawns step forward one square if it is free, those in front first: 29 goes to 30, and then 28
  // can take 29.
  EXPECT_EQ(berserk(boardWith({25, 26, 29}, {3, 30})), boardWith({26, 27, 29}, {4, 30}));
  EXPECT_EQ(berserk(boardWith({28}, {29})), boardWith({29}, {30}));
  EXPECT_EQ(legion(boardWith({1}, {3, 9}), Side::Player2), boardWith({1}, {26, 9}));
  EXPECT_EQ(legion(boardWith({26}, {3}), Side::Player2), boardWith({26}, {3}));
  EXPECT_EQ(thunder(boardWith({5}, {9}), 9), boardWith({5}, {1}));
  // A struck pawn goes to square 1, so with 1 occupied there is no result.
  EXPECT_EQ(thunder(boardWith({1}, {9}), 9), std::nullopt);
}

TEST(TalvikRules, FloodsAndShuffles) {
  // Both sides have a pawn on 9, but one draw of 9 moves player 1's alone. In the next rows the
  // pawns from 3 and 2 stop at hole 1.
  EXPECT_EQ(flooded(tracksWith({9}, {9}), std::array{9}), tracksWith({6}, {9}));
  EXPECT_EQ(flooded(tracksWith({3}, {12}), std::array{12, 3}), tracksWith({1}, {7}));
  EXPECT_EQ(flooded(tracksWith({12}, {2}), std::array{12, 2, 2}), tracksWith({1}, {1}));
  // Pawns at home take new holes in the given order, player 1's first: 29 and 28, then 27 and 26.
  // The pawn on 4 is not at home and stays.
  EXPECT_EQ(reshuffled(tracksWith({4, 25, 26}, {25, 27}), std::array{29, 28, 27, 26, 25}),
            tracksWith({4, 29, 28}, {26, 27}));
  EXPECT_EQ(withoutFirstHome(tracksWith({3, 27, 29}).player1), tracksWith({3, 29}).player1);
}

TEST(TalvikRules, TheBonusIsBarredUntilItsHoldersNextEntryAndRunsOut) {
  Stake stake;
  EXPECT_TRUE(stake.take(Side::Player2));
  stake.onEntry(Side::Player1);
  // Player 1's own entry does not lift the bar set by player 2; only player 2's next entry does.
  EXPECT_FALSE(stake.take(Side::Player1));
  stake.onEntry(Side::Player2);
  for (int entry = 0; entry < 9; ++entry) {
    stake.take(Side::Player1);
    stake.onEntry(Side::Player1);
  }
  // Nine more takes, each followed by the holder's entry, leave stakeVal at 5, so it has an upper
  // end.
  EXPECT_EQ(stake.stakeVal, 5);
}

}  // namespace
}  // namespace dovrel

#pragma once

#include "platform/device.h"
#include "platform/services.h"
#include "shop/purse.h"
#include "texts/texts.h"

namespace dovrel {

struct LeaderboardNeeds {
  Progress& progress;
  const Situation& situation;
  Texts& texts;
  Purse& purse;
  GamesService& games;
  Screens& screens;
  Log log;
};

/// The amulets that each player has earned: the store of the player's own total, and the ranking.
class Leaderboard : LeaderboardNeeds {
 public:
  explicit Leaderboard(LeaderboardNeeds needs);

  /// The answer fills the ranking, sets `earnedAmulets` and computes the balance.
  void requestScores();

  /// Notes the total as a game starts.
  void noteTotal() { tempSP = progress.sp[earnedAmulets]; }
  /// Adds a reward to the highest total known, submits the sum and reads it back.
  void submitReward(int reward);

  void fnClassementsRetour();

 private:
  void onScoresLoaded(const Scores& scores);
  void fnLB6();
  /// Shows the page of the whole list that begins at an entry.
  void showAllFrom(std::size_t first);

  int tempSP = 0;
  int sc = 0;  ///< The total last submitted.
  Scores all_;
  std::size_t firstShown_ = 0;
};

}  // namespace dovrel

#pragma once

#include "match/game_clock.h"
#include "match/turn.h"
#include "progress/monitor.h"
#include "progress/progress_store.h"

namespace dovrel {

struct OutcomeNeeds {
  Progress& progress;
  const Situation& situation;
  SaveFile& save;
  Texts& texts;
  Turn& turn;
  GameClock& clock;
  Monitor& monitor;
  ProgressStore& store;
  TrophyRoom& trophies;
  Leaderboard& leaderboard;
  Purse& purse;
  ResultScreen& victoire;
};

/// The end of a game on either board: its booking, its reward and the result panel.
class Outcome : OutcomeNeeds {
 public:
  explicit Outcome(OutcomeNeeds needs) : OutcomeNeeds(needs) {}

  /// The person has beaten the computer. The win is counted only while the network is reachable,
  /// but always rewarded. In a whitewash the loser brought no pawn home.
  void win(bool whitewash);
  void lose(bool whitewash);
  /// One of two persons has won: nothing is counted and nothing paid.
  void winBetweenPersons(Side winner);

  void clearReward();
  /// Fills the panel's wins against each opponent.
  void fnVictoireTexte();

 private:
  void book(Millis timePassed, bool whitewash);
  void showPanel(std::string_view headline, TextTable::Values values = {});
  void fnSc();
};

}  // namespace dovrel

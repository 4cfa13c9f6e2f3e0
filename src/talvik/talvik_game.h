#pragma once

#include "talvik/race.h"

namespace dovrel {

struct TalvikGameNeeds {
  const Situation& situation;
  Random& random;
  Sound& sound;
  Turn& turn;
  Race& race;
  TalvikScreen& screen;
  MatchScreen& controls;
  Element& plateauFond2;
};

/// The turns of Talvik: the person's taps, and the computer, which has no choice to make since a
/// side has one pawn under way at a time. Only hole 10 gives another throw.
class TalvikGame final : public Game, TalvikGameNeeds {
 public:
  explicit TalvikGame(TalvikGameNeeds needs);

  ActiveBoard kind() const override { return ActiveBoard::Talvik; }
  void open() override;
  void close() override;
  void fnDepart() override;
  void onThrow() override;
  void afterThrow() override { race.afterThrow(); }
  void playComputer() override { fnAgressiveAITK(); }

 private:
  void fn0();
  void fnCases(Side row, Hole hole);
  void afterLanding(Hole landing);
  /// The throw is used, and the turn passes by itself or waits for the pass button.
  void pass();
  void awaitPass();

  void fnAgressiveAITK();
  void fnAI();
  void handBack();
};

}  // namespace dovrel

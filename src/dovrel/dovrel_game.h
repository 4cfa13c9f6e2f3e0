#pragma once

#include "dovrel/pawns.h"
#include "dovrel/power_hooks.h"

namespace dovrel {

struct DovrelGameNeeds {
  Sound& sound;
  Turn& turn;
  Pawns& pawns;
  Score& score;
  PowerHooks& powers;
  DovrelScreen& screen;
  MatchScreen& controls;
  Element& plateauFond;
  Action computersTurn;
};

/// Dovrel as a person plays it: by tapping the pawn that is to use the throw.
class DovrelGame final : public Game, DovrelGameNeeds {
 public:
  explicit DovrelGame(DovrelGameNeeds needs);

  ActiveBoard kind() const override { return ActiveBoard::Dovrel; }
  void open() override;
  void close() override;
  void fnDepart() override;
  void onThrow() override { powers.onThrow(); }
  void afterThrow() override;
  void playComputer() override { computersTurn(); }
  void onEnd() override { pawns.fnDelayedHideTween(); }

 private:
  void fnBtn(Square square);
  void tryMove(Square square);
  void endTurn(Move move);
};

}  // namespace dovrel

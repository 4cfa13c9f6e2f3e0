#pragma once

#include "campaigns/profile.h"
#include "match/banner.h"
#include "match/outcome.h"

namespace dovrel {

struct GameSetupNeeds {
  Progress& progress;
  const Situation& situation;
  SaveFile& save;
  Random& random;
  Sound& sound;
  Texts& texts;
  TitleLists& titles;
  Looks& looks;
  Purse& purse;
  Leaderboard& leaderboard;
  Turn& turn;
  GameClock& clock;
  Outcome& outcome;
  Banner& banner;
  Profile& profile;
  Game& dovrel;
  Game& talvik;
  Screens& screens;
};

/// Starts games on either board, and leaves them.
class GameSetup : GameSetupNeeds {
 public:
  explicit GameSetup(GameSetupNeeds needs);

  /// A plain game against the computer, in the player's own looks.
  void fnSolo(Game& game);
  /// A plain game turned into the fight against an opponent, in that opponent's looks.
  void startFight(Game& game, const BossEntry& boss);

  /// Asks whether to leave the game.
  void fnSoloRetour();
  void fnUIP2Retour();

 private:
  /// What every start does.
  void start(Game& game, Mode mode);
  void fnNomAdversaire();
  void fnMulti();
  void fnUIP2();
  void fnMulti2();
  void fnConfirmationOui();
};

}  // namespace dovrel

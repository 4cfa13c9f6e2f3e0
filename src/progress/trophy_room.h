#pragma once

#include "platform/services.h"
#include "sound/sound.h"
#include "texts/texts.h"

namespace dovrel {

/// The phrase that says how a trophy is earned.
std::string howToEarn(TrophyEntry trophy, Texts& texts);

struct TrophyRoomNeeds {
  const Progress& progress;
  const Situation& situation;
  Sound& sound;
  Texts& texts;
  GamesService& games;
  TrophiesScreen& hfUI;
  MainMenu& gameMode;
};

/// The achievements screen. An icon once lit stays lit for the rest of the run.
class TrophyRoom : TrophyRoomNeeds {
 public:
  explicit TrophyRoom(TrophyRoomNeeds needs);

  /// Lights what is earned and, in online mode, unlocks the victory tiers among it on the service.
  void fnHaveTrophy();
  void light(int trophy) { hfUI.hf_array[trophy]->gotoFrame(kEarned); }

  /// Closes the zoom if that is open, and the screen otherwise.
  void onBackKey();

 private:
  void fnProgression();
  void turnPage(int steps);
  void close();
  void fnHF(int trophy);
};

}  // namespace dovrel

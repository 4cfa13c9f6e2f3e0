#pragma once

#include "campaigns/game_setup.h"

namespace dovrel {

struct CampaignsNeeds {
  const Progress& progress;
  SaveFile& save;
  Sound& sound;
  Texts& texts;
  GameSetup& setup;
  Game& game;
  CampaignList& list;
  Arena& arena;
  Element& opener;
  Element& gameMode;
  Element& maj1;
};

/// One board's list of campaigns, and the arena that lies over it. A list that is hidden or
/// covered is on its first page.
class Campaigns : CampaignsNeeds {
 public:
  explicit Campaigns(CampaignsNeeds needs);

  void fnCampagneRetour();
  void fnAreneRetour();
  void showLocks();

 private:
  void fnCampagne();
  void fnCampagneNext();
  void fnEnterCampagne();
  void challenge(int slot);
  bool isOpen(int slot) const;
  /// Turns the list, and with it the arena unless that is shown.
  void showPage(int page);
};

}  // namespace dovrel

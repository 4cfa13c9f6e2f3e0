#pragma once

#include "screens/board_screens.h"
#include "screens/campaign_screens.h"
#include "screens/look_screens.h"
#include "screens/match_screens.h"
#include "screens/menu_screens.h"
#include "screens/progress_screens.h"
#include "screens/rules_screen.h"
#include "screens/shop_screens.h"

namespace dovrel {

/// Every screen and dialog, from the bottom of the stage to its top. Of them only the splash, the
/// menu beneath it and the sound switch are shown at first.
struct Screens {
  static constexpr int kSoundOn = 1;
  static constexpr int kSoundOff = 2;

  Screens(Element& stage, Links links);

  Kit kit;

  Grounds grounds{kit};
  DovrelScreen dovrel{kit};
  TalvikScreen talvik{kit};
  MatchScreen match{kit};
  BannerScreen hapyPower{kit};

  MainMenu gameMode{kit};

  Notice menu1Player{
      kit, "menu1Player", "retour", sign::kMan, {"onePlayer", "splash.slogan", "back"}};
  TwoPersonScreen uiP2{kit};
  CampaignList campagnes{kit, "campagnes"};
  CampaignList campagnes2{kit, "campagnes2"};
  TrophiesScreen hfUI{kit};
  RankingScreen classements{kit};
  OtherAppsScreen autresapps{kit};

  CustomiseHub recompensesUI{kit};
  ChooserScreen changePionUI{kit, ChooserScreen::Of::Pawns};
  ChooserScreen changePlateauUI{kit, ChooserScreen::Of::Boards};
  TitlesScreen changeTitreUI{kit};
  DesignChooserScreen changeBatonnetsUI{kit, DesignChooserScreen::Of::Sticks};
  DesignChooserScreen changeInterfacesUI{kit, DesignChooserScreen::Of::Interfaces};
  RulesScreen regles{kit, ActiveBoard::Dovrel};
  RulesScreen regles2{kit, ActiveBoard::Talvik};
  Arena arene{kit, "arene"};
  Arena arene2{kit, "arene2"};
  Element& maj1 =
      kit.caption(kit.stage, {284, 620, 712, 72}, julian20C, "campaign.update", "maj1").hidden();
  GetMoreScreen getMore{kit};

  LanguageDialog langUI{kit};
  ShopScreens shop{kit};
  Question gotoBoutique{kit, kit.stage, "gotoBoutique"};
  ScenarioPanel scenario{kit};
  ResultScreen victoire{kit};
  RatePrompt rateIt{kit};
  ProfileDialog sexe{kit};
  DifficultyDialog chooseDifficulty{kit};
  // Above the dialogs that a game may start with, which the back key does not close.
  Question confirmation{kit, kit.stage, "confirmation"};
  AllScoresScreen allScores{kit};
  LoadingScreen loadingScreen{kit};
  Notice offline{kit,
                 "offline",
                 "goOffline",
                 sign::kBoat,
                 {"offline.title", "offline.text", "splash.offline"}};
  Splash splash{kit};
  Notice interstitial{
      kit, "interstitial", "close", sign::kLotus, {"card.title", "card.text", "close"}};
  Element& volume;
};

}  // namespace dovrel

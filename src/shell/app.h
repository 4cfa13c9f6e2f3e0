#pragma once

#include "ai/computer.h"
#include "campaigns/campaigns.h"
#include "campaigns/powers.h"
#include "dovrel/dovrel_game.h"
#include "match/persons_throw.h"
#include "progress/title_picker.h"
#include "shell/menus.h"
#include "shell/roads.h"
#include "shop/choosers.h"
#include "shop/shop.h"
#include "stage/stage.h"
#include "talvik/talvik_game.h"
#include "texts/language_chooser.h"

namespace dovrel {

/// All that lies outside the app. It must outlive it.
struct Platform {
  Stage& stage;
  Random& random;
  const Assets& assets;
  Device& device;
  Audio& audio;
  Storage& storage;
  GamesService& games;
  AdService& ads;
  Probe& probe;
  Log log;
  Links links;
};

/// The application: one object for each concern, each of which wires its own controls. Making it
/// runs the start-up, which leaves the splash over the main menu; from then on everything runs
/// from taps, delays and the services' answers.
class App {
 public:
  explicit App(const Platform& platform);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App() = default;

  // Public so that the driver can look at them, and set up a position.
  Progress progress;
  Situation situation;
  Screens screens;
  SaveFile save;

  Sound sound;
  Texts texts;
  TitleLists titles;
  LanguageChooser languages;

  Purse purse;
  Looks looks;
  Shop shop;
  LookChooser pawnChooser;
  LookChooser boardChooser;
  DesignChooser stickChooser;
  DesignChooser skinChooser;

  Leaderboard leaderboard;
  TrophyRoom trophies;
  TitlePicker titlePicker;
  ProgressStore store;
  Monitor monitor;
  Exit exit;

  Turn turn;
  PersonsThrow personsThrow;
  GameClock clock;
  Banner banner;
  Outcome outcome;
  Rating rating;

  Score score;
  Pawns pawns;
  Powers powers;
  Computer computer;
  DovrelGame dovrelGame;
  Race race;
  TalvikGame talvikGame;

  Profile profile;
  GameSetup setup;
  Campaigns dovrelCampaigns;
  Campaigns talvikCampaigns;

  Menus menus;
  Roads roads;

 private:
  ChooserNeeds chooserNeeds();
  void startUp(const Platform& platform);
  /// Brings every lock up to date with what is owned.
  void showLocks();
  void fnMenu();
  void fl_onKeyDown();
};

}  // namespace dovrel

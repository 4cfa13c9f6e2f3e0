/*
 * Drives the app through its shell: start-up, sound, links, the back key, the rules pages and the
 * player's profile. A Player taps controls by their path, and a tap on something covered or hidden
 * throws, so each tap also checks that its control can be reached. What a test stores is seen
 * again after a restart, which begins at the splash with the same folder. The checks then read
 * texts, frames and visibility from the stage, and the outside effects, such as music, opened
 * links and quitting, from the player's world.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/player.h"

namespace dovrel {
namespace {

TEST(StartUp, SpeaksEnglishAtFirstAndTheStoredLanguageLater) {
  Player player;
  EXPECT_THROW(player.tap("gameMode.jouer"), std::runtime_error) << "the splash covers the menu";
  player.tap("splash.barre.offline");
  // A first start has no record and takes English without asking, unlike a record whose language
  // is unknown.
  EXPECT_FALSE(player->shown("langUI"));
  EXPECT_EQ(player->text("gameMode.t4"), "ranking unavailable");
  player.tap("gameMode.langBtn", "langUI.fraBtn");

  // The language was chosen offline, so the French texts below can come only from what was stored
  // on the device.
  player.restart();
  player.tap("splash.barre.offline");
  EXPECT_EQ(player->text("gameMode.t7"), "se connecter");
  EXPECT_EQ(player->text("gameMode.macaron.macaronTxt"), "offline");
  player.tap("gameMode.jouer");
  EXPECT_EQ(player->text("gameMode.t8"), "");
  EXPECT_EQ(player->text("gameMode.t9b"), "1 joueur");
}

TEST(StartUp, ARecordWithoutALanguageItSpeaksAsksForOneAtEveryRefresh) {
  for (const int stored : {0, 5, 9, -1}) {
    SCOPED_TRACE(testing::Message() << "language " << stored);
    Player player;
    player.sp(uiLanguage) = stored;
    // Written directly, because no button would store such a language.
    player.app().save.writeObject();
    player.restart();
    player.tap("splash.barre.offline");
    EXPECT_TRUE(player->shown("langUI"));
    // Leaves the dialog without an answer. The next tap refreshes the menu, and the question must
    // come back.
    player->back();
    player.tap("gameMode.jouer");
    EXPECT_TRUE(player->shown("langUI"));
    player.tap("langUI.fraBtn");
    EXPECT_EQ(player->text("gameMode.t9b"), "1 joueur");
  }
}

// Nothing can be made beneath a file, not even by the system's administrator.
TEST(StartUp, APrivateFolderThatCannotBeWrittenToLeavesOfflinePlay) {
  Player player;
  player.folder.write("file", "");
  // The parent of this folder is a plain file, so creating the folder fails.
  player.options.folder = player.folder.path() / "file" / "dovrel";
  player.restart();
  player.tap("splash.barre.next");
  player->wait(3s);
  // The wait gives a sign-in time to succeed; the splash still standing after it shows that none
  // did.
  EXPECT_TRUE(player->shown("splash.barre.offline")) << "nobody can sign in";
  player.tap("splash.barre.offline");
  player.introduce();
  player.tap("volume");
  player.start(Mode::Solo);
  EXPECT_EQ(player->text("player1.nom"), "Amina") << "what could not be stored is still known";
  player.win();
  EXPECT_TRUE(player->shown("victoire"));
}

TEST(StartUp, NoStoredValueBreaksAnything) {
  for (const int wild : {-5, 9, 9999, INT32_MAX, INT32_MIN}) {
    // The second value is a language the game speaks. With it the other wild values are met
    // without the question about the language coming first.
    for (const int language : {wild, 2}) {
      Player player;
      for (const Slot slot : {pawnLook, boardLook, ownPawnLook, ownBoardLook, stickLook,
                              interfaceLook, titleIndex, difficultyLevel}) {
        // In the round of 9 only the difficulty takes the 9 itself, and the looks and the title
        // get 52. In the other rounds all of these slots take the wild value.
        player.sp(slot) = wild == 9 && slot != difficultyLevel ? 52 : wild;
      }
      player.sp(playerForm) = language == 2 ? 1 : wild;
      player.sp(uiLanguage) = language;
      // An absent name is part of the test: the game must then show the default, "Joueur 1".
      player.app().progress.nom1.reset();
      player.app().save.writeObject();
      player.restart();
      player.tap("splash.barre.offline");
      // The game does not speak a wild language, and asks for one.
      EXPECT_EQ(player->shown("langUI"), language == wild);
      if (language == wild) player.tap("langUI.engBtn");
      player.tap("gameMode.recompenses");
      for (const std::string chooser : {"Pion", "Plateau", "Titre", "Batonnet", "Interface"}) {
        player.tap("recompensesUI.change" + chooser + "Btn");
        // Painting is the check here: a wild look that led to a missing drawing would fail at this
        // point and not on the tap that opens the chooser.
        player->stage.paint();
        player->back();
      }
      player->back();
      player.start(Mode::Solo);
      // A board that does not exist falls back to the first frame, and below, a title that does
      // not exist to an empty text.
      EXPECT_EQ(player->frame("plateauFond"), 1);
      EXPECT_EQ(player->text("player1.nom"), "Joueur 1");
      EXPECT_EQ(player->text("player1.titre"), "");
      player.win();
      // The reward is the usual one whatever difficulty was stored.
      EXPECT_EQ(player->text("victoire.amW"), "+ 4");
    }
  }
}

TEST(Sound, FollowsTheSwitchAndTheFocusWithOneLoopAtMost) {
  Player player;
  const Surroundings& world = player->world;
  player.tap("volume", "splash.barre.offline");
  EXPECT_FALSE(world.musicPlays) << "it does not start under the splash";
  player->stage.onActivate();
  // A second activation without a loss of focus between them must not start a second loop over the
  // first, hence the single start expected next.
  player->stage.onActivate();
  EXPECT_EQ(world.musicStarts, 1);
  player->stage.onDeactivate();
  EXPECT_FALSE(world.musicPlays);
  player->stage.onActivate();
  EXPECT_TRUE(world.musicPlays);

  EXPECT_EQ(world.clicks, 0);
  player.tap("volume", "gameMode.recompenses");
  // Regaining the focus must not bring the music back once the sound is switched off.
  player->stage.onActivate();
  EXPECT_EQ(world.clicks, 1) << "turning it off is the last click";
  EXPECT_FALSE(world.musicPlays);
}

TEST(Links, AreThereOnlyWhenTheBuildGivesAnAddress) {
  Player player;
  player.options.links = {"", "", "", "", "", {}, {}};
  player.restart();
  EXPECT_FALSE(player->shown("splash.patchEn"));
  EXPECT_FALSE(player->shown("gameMode.site"));
  EXPECT_FALSE(player->shown("gameMode.logoTxt"));

  // Each address is a different word, so that the list of opened links tells which button used
  // which. The second video is left empty on purpose.
  player.options.links = {"social",
                          "talvik",
                          "en",
                          "fr",
                          "rate",
                          {"v1", "", "v3", "v4", "v5", "v6"},
                          {{"Other", "An app", "other"}}};
  player.restart();
  player.tap("splash.patchEn", "splash.patchFr", "splash.talvikApp", "splash.barre.offline",
             "gameMode.site", "gameMode.fbBtn", "gameMode.menuBtn", "gameMode.autres",
             "autresapps.app2");
  player->back();
  player.tap("gameMode.recompenses", "recompensesUI.changePlateauBtn", "changePlateauUI.gotoYT",
             "changePlateauUI.next");
  // The second board has no video. Its empty entry keeps its place, so two boards further on the
  // button opens v4; if the gap were closed up, it would open v5.
  EXPECT_FALSE(player->shown("changePlateauUI.gotoYT"));
  player.tap("changePlateauUI.next", "changePlateauUI.next", "changePlateauUI.gotoYT");
  EXPECT_THAT(player->world.opened,
              testing::ElementsAre("en", "fr", "talvik", "social", "social", "other", "v1", "v4"));
}

TEST(BackKey, LeadsFromEveryScreenToWhereItShould) {
  // After the taps, so many presses; then what must be gone, what must be reachable, and the pages
  // that screens must show. "win" ends the game in play, and "lose the network" does what it says.
  struct Case {
    // Taken in order from the home page of a signed-in player who already has a profile.
    std::vector<std::string> taps;
    std::vector<std::string> gone;
    // Stricter than being shown: a control that lies under a dialog does not count.
    std::string reachable;
    int presses = 1;
    std::vector<std::pair<std::string, int>> pages;
  };
  const std::string play = "gameMode.jouer";
  const std::string hub = "gameMode.recompenses";
  const std::string shop = "gameMode.boutique";
  const std::pair<std::string, int> home{"gameMode", 1};
  // A press undoes one layer. From page 3 of the campaigns it leads to page 2, and from the second
  // page of the campaign shop three presses lead to the first page, the shop and the home page. An
  // error message or an enlarged picture goes before the screen beneath it. The rules are
  // different: one press closes them from any page, and they are back on page 1. In a game the
  // press asks for confirmation, and a second press leaves the question standing.
  const std::vector<Case> cases = {
      {{}, {}, play},
      {{play}, {"gameMode.solo"}, play},
      {{"gameMode.menuBtn"}, {"gameMode.autres"}, play},
      {{play, "gameMode.solo"}, {"gameMode"}, "confirmation.oui", 1, {home}},
      {{play, "gameMode.solo"}, {"gameMode"}, "confirmation.oui", 2},
      {{play, "gameMode.solo2"}, {"gameMode"}, "confirmation.oui"},
      {{play, "gameMode.multi", "uiP2.continuer", "win"}, {}, "confirmation.oui"},
      {{play, "gameMode.campagne"}, {"campagnes"}, play},
      {{play, "gameMode.campagne", "campagnes.next", "campagnes.next"},
       {"gameMode"},
       "campagnes.next",
       1,
       {home, {"campagnes", 2}}},
      {{play, "gameMode.campagne2", "campagnes2.next"}, {"gameMode"}, "campagnes2.next"},
      {{play, "gameMode.campagne", "campagnes.next", "campagnes.campagnesBtn"},
       {"arene", "campagnes"},
       play},
      {{play, "gameMode.campagne2", "campagnes2.campagnesBtn"}, {"arene2", "campagnes2"}, play},
      {{play, "gameMode.campagne", "campagnes.campagnesBtn", "arene.hapyBtn"},
       {"scenario"},
       "confirmation.non"},
      {{play, "gameMode.regles", "regles.next"}, {"regles"}, play},
      {{play, "gameMode.regles2", "regles2.next", "regles2.next"},
       {"regles2"},
       play,
       1,
       {{"regles2", 1}}},
      {{play, "gameMode.multi"}, {"uiP2"}, play},
      {{"gameMode.progression", "hfUI.hfNext"}, {"hfUI"}, play, 1, {{"hfUI", 1}}},
      {{"gameMode.progression", "hfUI.hf70"}, {"hfUI.hfZoomEng"}, "hfUI.hfNext"},
      {{"gameMode.progression", "hfUI.hfNext", "hfUI.hfBoss1_10"}, {"hfUI"}, play, 2},
      {{hub}, {"recompensesUI"}, play},
      {{hub, "recompensesUI.changePionBtn", "changePionUI.next"},
       {"changePionUI"},
       "recompensesUI.retour",
       1,
       {{"changePionUI", 1}}},
      {{hub, "recompensesUI.changePionBtn", "changePionUI.next"}, {"recompensesUI"}, play, 2},
      {{hub, "recompensesUI.changePionBtn", "changePionUI.set3"},
       {"changePionUI.erreurEng"},
       "changePionUI.next"},
      {{hub, "recompensesUI.changePionBtn", "changePionUI.set3"},
       {"changePionUI"},
       "recompensesUI.retour",
       2},
      {{hub, "recompensesUI.changePlateauBtn", "changePlateauUI.next"},
       {"changePlateauUI"},
       "recompensesUI.retour",
       1,
       {{"changePlateauUI", 1}}},
      {{hub, "recompensesUI.changeTitreBtn", "changeTitreUI.next"},
       {"changeTitreUI"},
       "recompensesUI.retour",
       1,
       {{"changeTitreUI", 1}}},
      {{hub, "recompensesUI.changeTitreBtn", "changeTitreUI.tDieu"},
       {"changeTitreUI.erreurEng"},
       "changeTitreUI.next"},
      {{hub, "recompensesUI.changeBatonnetBtn"}, {"changeBatonnetsUI"}, "recompensesUI.retour"},
      {{hub, "recompensesUI.changeInterfaceBtn"}, {"changeInterfacesUI"}, "recompensesUI.retour"},
      {{"gameMode.langBtn"}, {"langUI"}, play},
      {{"gameMode.langBtn", "langUI.espBtn"}, {"langUI"}, "gotoBoutique.non"},
      {{"gameMode.menuBtn", "gameMode.autres"}, {"autresapps"}, play},
      {{"gameMode.classementsBtn"}, {"classements"}, play},
      {{"gameMode.classementsBtn", "classements.b6"}, {"allScores"}, "classements.b6"},
      {{shop}, {"boutique"}, play},
      {{shop, "boutique.campagnes"}, {"campagnesBuy"}, "boutique.retour"},
      {{shop, "boutique.campagnes", "campagnesBuy.suivant"},
       {"campagnesBuy.boss36"},
       "campagnesBuy.boss1"},
      {{shop, "boutique.campagnes", "campagnesBuy.suivant"}, {"boutique"}, play, 3},
      {{shop, "boutique.lots"}, {"lotsBuy"}, "boutique.retour"},
      {{shop, "boutique.batonnets"}, {"sticksBuy"}, "boutique.retour"},
      {{shop, "boutique.langues"}, {"languesBuy"}, "boutique.retour"},
      {{shop, "boutique.interfaces"}, {"interfacesBuy"}, "boutique.retour"},
      {{"gameMode.getMore"}, {"boutique"}, "getMore.retour"},
      {{"gameMode.menuBtn", "gameMode.sexeBtn"}, {"gameMode.autres"}, "sexe.valider"},
      {{"gameMode.menuBtn", "gameMode.changeDifficulty"},
       {"gameMode.autres"},
       "chooseDifficulty.enregistrer"},
      {{"lose the network"}, {}, "offline.goOffline"},
  };
  Player player;
  player.goOnline();
  // The profile is stored once for all the cases. Without it the dialogs for a new player would
  // open over each game that a case starts.
  player.introduce();
  for (const auto& [taps, gone, reachable, presses, pages] : cases) {
    SCOPED_TRACE(taps.empty() ? "the home page" : taps.back());
    // Starts each case from the splash, so that no open screen or turned page is carried over from
    // the one before.
    player.restart();
    player.goOnline();
    for (const std::string& path : taps) {
      if (path == "win") {
        player.win();
      } else if (path == "lose the network") {
        player->world.networkUp = false;
        // Gives the monitor time to notice the loss and raise the panel.
        player->wait(3s);
      } else {
        player.tap(path);
      }
    }
    // Lets whatever the last tap made due run before the key is pressed.
    player->wait(0ms);
    for (int press = 0; press < presses; ++press) player->back();
    for (const std::string& path : gone) EXPECT_FALSE(player->shown(path)) << path;
    EXPECT_TRUE(player->stage.isReachable(player->at(reachable))) << reachable;
    for (const auto& [screen, page] : pages) EXPECT_EQ(player->frame(screen), page) << screen;
    // None of these presses may leave the app, not even the one on the bare home page.
    EXPECT_FALSE(player->world.hasQuit);
  }
}

TEST(BackKey, LeavesTheSplashAndAGameThatItHasSentHomeAsTheyShould) {
  Player player;
  player->back();
  // On the splash the key changes nothing: the player can still go on from there.
  EXPECT_TRUE(player->stage.isReachable(player->at("splash.barre.next")));
  player.goOnline();
  player.introduce();
  player.tap("gameMode.jouer", "gameMode.solo");
  player->back();
  player.tap("confirmation.oui");
  // The game was started from the page of modes, but confirming leads to the first page, where the
  // play button is.
  EXPECT_TRUE(player->stage.isReachable(player->at("gameMode.jouer"))) << "the home page";
}

// A new player's game starts under the profile dialog, and then the difficulty dialog.
TEST(BackKey, AsksToQuitAboveTheDialogsThatAGameStartsWith) {
  for (const std::string dialog : {"sexe", "chooseDifficulty"}) {
    SCOPED_TRACE(dialog);
    Player player;
    player.goOnline();
    player.tap("gameMode.jouer", "gameMode.solo");
    // The difficulty is asked only after the profile is complete, so that round fills the profile
    // in first.
    if (dialog == "chooseDifficulty") player.tap("sexe.sexeF", "sexe.valider");
    // Stops the round here, as the steps below mean nothing without the dialog.
    ASSERT_TRUE(player->shown(dialog));
    player->back();
    // The tap succeeds only if the question lies above the dialog; beneath it, the button would be
    // covered.
    player.tap("confirmation.non");
    EXPECT_TRUE(player->shown(dialog)) << "the dialog is left where it was";
    EXPECT_TRUE(player->shown("s_tiles"));
    player->back();
    player.tap("confirmation.oui");
    EXPECT_FALSE(player->shown("s_tiles"));
    EXPECT_TRUE(player->shown("gameMode"));
  }
}

TEST(Rules, ExamplesDrawOnlyWhileTheirScreenIsShown) {
  Player player;
  player.tap("splash.barre.offline", "gameMode.jouer", "gameMode.regles2");
  // A copy of the marks, since the canvas they come from is gone at the end of this line.
  const auto before = player->stage.paint().marks();
  player->wait(1300ms);
  EXPECT_NE(player->stage.paint().marks(), before);
  player.tap("regles2.retour");
  // With the rules closed, the stage must no longer report that anything on it moves.
  EXPECT_FALSE(player->stage.paint().moving);
}

TEST(Rules, HaveThreePagesEachWithItsOwnText) {
  Player player;
  player.tap("splash.barre.offline", "gameMode.jouer");
  for (const std::string rules : {"regles", "regles2"}) {
    SCOPED_TRACE(rules);
    player.tap("gameMode." + rules);
    std::set<std::string> pages;
    // One tap more than there are pages: on the third the button still says "next" but leads
    // nowhere, so the frames seen are 1, 2, 3 and 3.
    for (int page = 1; page <= 4; ++page) {
      EXPECT_EQ(player->frame(rules), std::min(page, 3));
      EXPECT_EQ(player->text(rules + ".bBasDroite"), "next");
      pages.insert(player->text(rules + ".reglesTxt"));
      player.tap(rules + ".next");
    }
    // The third page is read twice and the set keeps it once, so three texts mean that no two
    // pages share one.
    EXPECT_EQ(pages.size(), 3U);
    // Unlike the back key, this button goes back page by page, from 3 to 2 to 1, and closes the
    // rules only from the first.
    for (int page = 3; page >= 1; --page) {
      EXPECT_TRUE(player->shown(rules)) << page;
      player.tap(rules + ".retour");
    }
    EXPECT_FALSE(player->shown(rules));
  }
}

TEST(Profile, KeepsTheNameThroughARefreshAndShowsItAtOnce) {
  Player player;
  player.tap("splash.barre.offline", "gameMode.jouer");
  player.challenge(Mode::Hapy, "");
  EXPECT_EQ(player->text("sexe.player1"), "Joueur 1");
  player->type("sexe.player1", "Néfertitié-II");
  // The last tap comes before a difficulty is chosen, so it stores nothing yet and the dialog asks
  // for one.
  player.tap("sexe.sexeA", "sexe.sexeAutre.sexeN", "sexe.valider", "chooseDifficulty.enregistrer");
  EXPECT_EQ(player->text("chooseDifficulty.currentTxt"), "Difficulty?");
  player.tap("chooseDifficulty.hard", "chooseDifficulty.enregistrer");
  // Kept are 10 of the 13 characters typed. Each é takes two bytes, so a cut at 10 bytes would
  // have left "Néfertiti".
  EXPECT_EQ(player->text("player1.nom"), "Néfertitié");
  EXPECT_EQ(player->frame("changeTitreUI.tDieu"), 6);

  player.restart();
  // Read while the splash is still up: the stored profile is there from the start, without signing
  // in or choosing offline play.
  EXPECT_EQ(player.app().progress.nom1, "Néfertitié");
  EXPECT_EQ(player.sp(playerForm), 5);
  EXPECT_EQ(player.sp(difficultyLevel), 3);
}

TEST(Profile, RefusesANameWithoutAFormOfAddress) {
  Player player;
  player.tap("splash.barre.offline", "gameMode.jouer", "gameMode.solo", "sexe.valider");
  // Confirming without choosing a form of address does not give the player a name, so the game
  // beneath still shows the question mark.
  EXPECT_EQ(player->text("player1.nom"), "?");
}

}  // namespace
}  // namespace dovrel

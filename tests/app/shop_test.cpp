/*
 * Plays the shop and reward pages by tapping named screen elements, then reads texts, frames and
 * stored values to see what was paid for, unlocked or put to use. Tests on Store begin from the
 * shared menu fixture, while the plain TEST cases build their own Player and go online with a
 * chosen number. A purchase is followed to the page it opens, and some tests restart and go online
 * again to show that the result was kept.
 */
#include <algorithm>
#include <map>

#include "support/at_the_menu.h"

namespace dovrel {
namespace {

using Store = AtTheMenu;

TEST_F(Store, PurchasesCannotOverdrawOrBePaidTwice) {
  player.tap("gameMode.boutique", "boutique.lots", "lotsBuy.pack11", "lotsBuy.pack1");
  // pack1 has been tapped once already. Its marker is put back to for sale by hand, so the next
  // tap shows that more than the marker prevents a second payment.
  player->at("lotsBuy.pb1").gotoFrame(kForSale);
  player.tap("lotsBuy.pack1", "lotsBuy.pack2", "lotsBuy.pack3");
  EXPECT_EQ(player->text("lotsBuy.piratesTxt"), "250");
  // With 250 left, pack3 stays for sale: a price above the balance changes neither the money nor
  // the marker.
  EXPECT_EQ(player->frame("lotsBuy.pb3"), kForSale);
  player.tap("lotsBuy.retour", "boutique.batonnets", "sticksBuy.b2");
  player->wait(0ms);
  // The b2 sticks take the last 250, so a price equal to the balance is accepted and leaves
  // exactly 0.
  EXPECT_EQ(player->text("sticksBuy.piratesTxt"), "0");
}

TEST(Shop, DoesNotSellWhatIsFreeToAFirstTimeVisitor) {
  Player player;
  player.goOnline(1000);
  player.tap("gameMode.boutique");
  EXPECT_EQ(player->frame("languesBuy.pb1"), kOwned);
}

TEST_F(Store, ABoughtPackUnlocksUnderTheShopAndOutlivesTheRun) {
  player.tap("gameMode.recompenses", "recompensesUI.changePionBtn");
  for (int page = 0; page < 5; ++page) player.tap("changePionUI.next");
  EXPECT_EQ(player->frame("changePionUI.set101"), kLocked);
  // A tap on the locked set offers the way to the shop. Leaving the shop must return to the same
  // page of sets, since set101 is read next without paging again.
  player.tap("changePionUI.set101", "gotoBoutique.oui", "boutique.lots", "lotsBuy.pack9",
             "lotsBuy.retour", "boutique.retour");
  EXPECT_EQ(player->frame("changePionUI.set101"), kOpen);
  player.tap("changePionUI.set101");
  EXPECT_EQ(player->frame("changePionUI.selectionPion9"), 9);
  player.tap("changePionUI.menuBtn");

  player.restart();
  player.goOnline();
  EXPECT_EQ(player->text("gameMode.pirateTxt"), "625");
  player.start(Mode::Solo, ActiveBoard::Talvik);
  EXPECT_EQ(player->frame("s_tiles2.case0.a"), 105);
}

TEST(Shop, WhatIsBoughtOpensItsOpponentLanguageAndLooksForGood) {
  Player player;
  player.goOnline(3000);
  player.tap("gameMode.boutique", "boutique.campagnes", "campagnesBuy.boss2", "campagnesBuy.retour",
             "boutique.langues", "languesBuy.cat", "languesBuy.retour", "boutique.batonnets",
             "sticksBuy.b2", "sticksBuy.retour", "boutique.interfaces", "interfacesBuy.b2",
             "interfacesBuy.retour", "boutique.retour");
  player.restart();
  player.goOnline();
  // Four purchases from 3000 leave 875, so together they cost 2125.
  EXPECT_EQ(player->text("gameMode.pirateTxt"), "875");
  for (const char* opened : {"arene.maatBtn", "arene2.maatBtn", "langUI.catBtn",
                             "changeBatonnetsUI.stick2", "changeInterfacesUI.ui2"}) {
    EXPECT_EQ(player->frame(opened), kOpen) << opened;
  }
  player.tap("gameMode.recompenses", "recompensesUI.changeBatonnetBtn", "changeBatonnetsUI.stick2",
             "changeBatonnetsUI.retour", "recompensesUI.changeInterfaceBtn",
             "changeInterfacesUI.ui2");
  EXPECT_FALSE(player->shown("gotoBoutique"));
  EXPECT_EQ(player.sp(stickLook), 2);
  EXPECT_EQ(player->frame("changeInterfacesUI.interfacesFond"), 2);
}

TEST_F(Store, ALanguageNeedsItsPack) {
  player.tap("gameMode.langBtn", "langUI.catBtn");
  EXPECT_EQ(player->frame("langUI.catBtn"), kLocked);
  player.tap("gotoBoutique.oui", "boutique.langues", "languesBuy.cat", "languesBuy.retour",
             "boutique.retour", "langUI.catBtn");
  // The Catalan word on the menu and frame 11 on a title page this test has not opened show that
  // the choice reaches closed screens too.
  EXPECT_EQ(player->text("gameMode.t13"), "botiga");
  EXPECT_EQ(player->frame("changeTitreUI.tVizir"), 11);
}

TEST_F(Store, TheSecondSkinShowsAtOnceExceptOnTalviksRules) {
  player.tap("gameMode.recompenses", "recompensesUI.changeInterfaceBtn", "changeInterfacesUI.ui2",
             "gotoBoutique.oui", "boutique.interfaces", "interfacesBuy.b2", "interfacesBuy.retour",
             "boutique.retour", "changeInterfacesUI.ui2");
  EXPECT_EQ(player->frame("changeInterfacesUI.interfacesFond"), 2);
  EXPECT_EQ(player->frame("regles.reglesFond"), 2);
  EXPECT_EQ(player->frame("regles2.reglesFond"), 1);
}

TEST_F(Store, ALockedLookGivesItsReasonUntilItIsEarned) {
  // The look needs 25 wins: 24 gives the message and leaves boardLook at 0, one more opens it.
  player.sp(winsBoss1) = 24;
  player.tap("gameMode.recompenses", "recompensesUI.changePlateauBtn", "changePlateauUI.next",
             "changePlateauUI.board7");
  EXPECT_EQ(player->frame("changePlateauUI.erreurEng"), 7);
  EXPECT_EQ(player.sp(boardLook), 0);
  player.sp(winsBoss1) = 25;
  player.tap("changePlateauUI.erreurEng", "changePlateauUI.board7", "changePlateauUI.retour");
  EXPECT_EQ(player->frame("changePlateauUI.board7"), kOpen);
  EXPECT_EQ(player.sp(ownBoardLook), 7);
}

TEST_F(Store, QuittingDuringAFightDoesNotGiveAwayItsLooks) {
  player.start(Mode::Hapy);
  player.restart();
  // The test above finds ownBoardLook set after the retour tap, so this one leaves the page the
  // same way to see that a look worn in the fight is not stored by it.
  player.tap("splash.barre.offline", "gameMode.recompenses", "recompensesUI.changePlateauBtn",
             "changePlateauUI.retour");
  EXPECT_EQ(player.sp(ownPawnLook), 0);
  EXPECT_EQ(player.sp(ownBoardLook), 0);
}

TEST_F(Store, ATitleIsWordedForThePlayerAndMarkedOnItsPage) {
  player.tap("gameMode.recompenses", "recompensesUI.changeTitreBtn");
  EXPECT_FALSE(player->shown("changeTitreUI.selectionTitre1"));
  player.sp(victoryCount) = 499;
  player.tap("changeTitreUI.tDieu");
  EXPECT_EQ(player->frame("changeTitreUI.erreurEng"), 8);
  player.sp(victoryCount) = 500;
  player.tap("changeTitreUI.erreurRetour", "changeTitreUI.tDieu");
  EXPECT_EQ(player->text("player1.titre"), "Goddess");
  EXPECT_EQ(player->frame("changeTitreUI.selectionTitre1"), 8);
  player.tap("changeTitreUI.next");
  EXPECT_FALSE(player->shown("changeTitreUI.selectionTitre1"));
}

TEST_F(Store, ATierTrophyShowsItsCountAndIsKeptByTheService) {
  player.sp(victoryCount) = 25;
  player.tap("gameMode.progression", "hfUI.hfArtisan");
  EXPECT_EQ(player->text("hfUI.hfZoomEng.progresTxt"), "Currently : 25");
  player.tap("hfUI.hfRetour", "hfUI.hfTimer");
  // Opening a trophy without a count must clear the 25 left by the one before.
  EXPECT_EQ(player->text("hfUI.hfZoomEng.progresTxt"), "");
  player.restart();
  player.goOnline();
  EXPECT_EQ(player->frame("hfUI.hfPaysan"), kEarned);
  EXPECT_EQ(player->frame("hfUI.hfArtisan"), kNotEarned);
}

TEST_F(Store, EveryTrophyHasOnePlaceAndThePlaceholderNone) {
  player.tap("gameMode.progression");
  std::map<int, int> pages;
  for (std::size_t page = 0; page < TrophiesScreen::kPages.size(); ++page) {
    EXPECT_FALSE(player->shown("hfUI.btnempty"));
    for (int trophy = 1; trophy <= kTrophyCount; ++trophy) {
      if (player->shown("hfUI." + iconName(trophyEntry(trophy)))) ++pages[trophy];
    }
    player.tap("hfUI.hfNext");
  }
  // A trophy enters the map only when its icon is seen. One without a place makes the map too
  // small, and one shown on two pages has a count of 2 and fails the next check.
  EXPECT_EQ(pages.size(), std::size_t{kTrophyCount});
  EXPECT_TRUE(std::ranges::all_of(pages, [](auto placed) { return placed.second == 1; }));
}

TEST_F(Store, TheCampaignShopSellsTheFoughtOpponentsFirst) {
  player.tap("gameMode.boutique", "boutique.campagnes");
  for (const int page : {1, 2}) {
    for (const BossEntry& boss : bossArray) {
      // Page 1 must show exactly the opponents that can be fought and page 2 exactly the others,
      // so none is missing or listed twice.
      EXPECT_EQ(player->shown(numbered("campagnesBuy.boss", boss.number)),
                boss.canBeFought() == (page == 1))
          << "opponent " << boss.number << " on page " << page;
    }
    if (page == 1) player.tap("campagnesBuy.suivant");
  }
}

TEST_F(Store, TheOtherFormsOfAddressAreOfferedInTheLanguage) {
  EXPECT_EQ(player->text("sexe.sexeATxt"), "other");
  EXPECT_EQ(player->text("sexe.sexeAutre.autreNTxt"), "neutral");
  player.tap("gameMode.langBtn", "langUI.fraBtn");
  EXPECT_EQ(player->text("sexe.sexeATxt"), "autre");
  EXPECT_EQ(player->text("sexe.sexeAutre.autreNTxt"), "neutre");
}

}  // namespace
}  // namespace dovrel

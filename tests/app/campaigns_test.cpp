/*
 * Plays the opponents' modes through taps and forced throws, and checks that each one's special
 * rule shows on the board, on the plates or in the result. A typical case starts a mode, lays out
 * a few pawns, throws, and lets time pass until a delayed effect has taken place. The first cases
 * go through the menus instead, to check what the arena, the shop and the campaign list keep when
 * one is opened from another.
 */
#include "support/at_the_menu.h"

namespace dovrel {
namespace {

using Fight = AtTheMenu;

// The locked button leads to the shop by way of a question. After the purchase the same arena page
// must still carry its own names, and the button must have changed from locked to open without the
// arena being entered anew.
TEST_F(Fight, AnArenaKeepsItsOwnTextsThroughAVisitToTheShop) {
  player.tap("gameMode.jouer", "gameMode.campagne", "campagnes.next", "campagnes.next",
             "campagnes.campagnesBtn", "arene.horusBtn");
  EXPECT_EQ(player->frame("arene.horusBtn"), kLocked);
  player.tap("arene.gotoBoutique.oui", "boutique.campagnes", "campagnesBuy.boss29",
             "campagnesBuy.retour", "boutique.retour");
  EXPECT_EQ(player->text("arene.boss5"), "enlil");
  EXPECT_EQ(player->frame("arene.horusBtn"), kOpen);

  player.tap("arene.horusBtn");
  EXPECT_EQ(player->frame("mode"), 20);
  EXPECT_EQ(player->text("scenario.power"), "power: flood");
  EXPECT_EQ(player->text("player2.titre"), "-Babylonian God-");
  EXPECT_EQ(player->frame("s_tiles.btn1.a"), 69);
  player.tap("scenario.masquer");
  player.win();
  EXPECT_EQ(player->text("victoire.itzamnaTxt"), "1");
  // The reward is two amulets a level, here 2 x 2 at level 2. The day's challenger would pay three
  // times that, 12.
  EXPECT_EQ(player->text("victoire.amW"), "+ 4") << "he is not today's challenger";
  player.tap("victoire");
  EXPECT_EQ(player->frame("plateauFond"), 1);
}

// Entering a campaign hands the page to the arena, which stays at frame 3, while the list behind
// it goes back to frame 1. Leaving the arena must therefore show the first campaign's logo and
// story.
TEST_F(Fight, TheListTurnsItsPagesAndTheArenaKeepsTheCampaignEntered) {
  player.tap("gameMode.jouer", "gameMode.campagne", "campagnes.next", "campagnes.next",
             "campagnes.next");
  EXPECT_EQ(player->frame("campagnes"), 3);
  EXPECT_EQ(player->frame("campagnes.logosEng"), 3);
  EXPECT_FALSE(player->shown("campagnes.logos"));
  player.tap("campagnes.campagnesBtn");
  EXPECT_EQ(player->frame("arene"), 3);
  EXPECT_EQ(player->text("arene.boss1"), "zeus");
  EXPECT_EQ(player->frame("campagnes"), 1);
  player.tap("arene.retour");
  EXPECT_TRUE(player->shown("campagnes"));
  EXPECT_EQ(player->frame("campagnes.logosEng"), 1);
  EXPECT_TRUE(player->text("campagnes.campagneTxt").starts_with("Somewhere in the Egyptian"))
      << "closing the arena brings back the first campaign's story";

  // French uses the other set of logos, so exactly one of the two clips may be visible after the
  // change of language.
  player.tap("campagnes.retour", "gameMode.jouerRetour2", "gameMode.langBtn", "langUI.fraBtn",
             "gameMode.jouer", "gameMode.campagne");
  EXPECT_TRUE(player->shown("campagnes.logos"));
  EXPECT_FALSE(player->shown("campagnes.logosEng"));
  player.tap("campagnes.campagnesBtn", "arene.maatBtn");
  EXPECT_TRUE(player->shown("arene.gotoBoutique"));
  player.tap("arene.gotoBoutique.non", "arene.hapyBtn");
  EXPECT_EQ(player->frame("mode"), 4) << "Hapy asks for no purchase";
}

// The flood takes the pawns on 3 and 4 off at once and spares the one on 9. Within three seconds
// they are back on 15 and 14, and the banner has gone. The second flood starts its banner at frame
// 49 instead of 1, which skips the long opening.
TEST_F(Fight, HapyFloodsAndOnlyTheFirstBannerIsLong) {
  player.start(Mode::Hapy);
  setBoard(boardWith({3, 9}, {4}));
  player.throwA(1, {5, 2, 2, 3, 8});
  EXPECT_EQ(board(), boardWith({9}));
  EXPECT_EQ(player->text("hapyPower.attaque"), "flood of the nile");
  EXPECT_EQ(player->frame("hapyPower"), 1);
  player->wait(3s);
  EXPECT_EQ(board(), boardWith({9, 15}, {14}));
  EXPECT_FALSE(player->shown("hapyPower"));
  player.nextThrow(1, {8, 1, 29, 29, 29});
  player.tap("rerand");
  EXPECT_EQ(player->frame("hapyPower"), 49);
}

// The counters stand one frame ahead of the pawns borne off, with frame 1 for none. The first exit
// finds no enemy pawn to return, so no banner shows. For the second, two are entered by hand as
// out: one comes back on 15, and the enemy's counter reads frame 2, a single pawn.
TEST_F(Fight, IsisGivesBackOnlyPawnsThatHaveLeft) {
  player.start(Mode::Isis);
  player.bearOff({}, 2);
  EXPECT_FALSE(player->shown("hapyPower"));
  player.sp(isisOutP2) = 2;
  player.bearOff({}, 3);
  player->wait(1s);
  EXPECT_EQ(board(), boardWith({}, {15}));
  EXPECT_EQ(player->frame("winP1"), 3);
  EXPECT_EQ(player->frame("winP2"), 2);
}

// A pawn that leaves 26 with a 1 is off the board for a moment before it comes back. The power
// strikes in that interval, and the totals of 2 and 1 afterwards show that the waiting pawn was
// not added twice.
TEST_F(Fight, SethDoesNotDoubleAPawnThatAwaitsItsRebirth) {
  player.start(Mode::Seth);
  setBoard(boardWith({1, 26}, {2}));
  player.throwA(1, {1});
  player.tap("s_tiles.btn26");
  player.throwA(1, {6});
  EXPECT_TRUE(player->shown("hapyPower"));
  player->wait(1s);
  EXPECT_EQ(board().count(Side::Player1), 2);
  EXPECT_EQ(board().count(Side::Player2), 1);
}

// The eighth round is the edge: the count for each side must stay at 7.
TEST_F(Fight, AtoumCreatesOnATwoOrThreeSevenTimes) {
  player.start(Mode::Atoum);
  for (int round = 1; round <= 8; ++round) {
    passTheRound();
    for (const Side side : kSides) EXPECT_EQ(board().count(side), std::min(round, 7));
  }
}

// The plate counts from 4 down to 0 over five rounds in which the board stays as it was laid out.
// The sixth round is the first to change it.
TEST_F(Fight, TheComputerSitsOutFiveTurnsAtSunset) {
  player.start(Mode::Sunset);
  for (int left = 4; left >= 0; --left) {
    passTheRound();
    EXPECT_EQ(player->text("player2.titre"), std::to_string(left));
    EXPECT_EQ(board(), startLayout(Mode::Solo));
  }
  passTheRound();
  EXPECT_NE(board(), startLayout(Mode::Solo));
}

// An alpha of 0.1 marks a hidden pawn. The exchange of 1 and 2 carries the enemy pawn to square 1,
// so the dimming must move with it. Giving up the game must restore full alpha, or the next mode
// would inherit faint pawns.
TEST_F(Fight, TheFieldsHideTheComputersPawnsForThatFightOnly) {
  player.start(Mode::Fields);
  EXPECT_EQ(player->at("s_tiles.btn2").alpha(), 0.1);
  player.throwA(1);
  player.tap("s_tiles.btn1");
  EXPECT_EQ(player->at("s_tiles.btn1").alpha(), 0.1);
  EXPECT_EQ(player->at("s_tiles.btn2").alpha(), 1);
  player.tap("s_tiles.retour", "confirmation.oui");
  EXPECT_EQ(player->at("s_tiles.btn1").alpha(), 1);
}

// The 4 that is thrown must read as 1 on the dice. Each pass ends by leaving the game, so that the
// second board starts from the menu.
TEST_F(Fight, TheWatersSlowAThrowOnEitherBoard) {
  for (const ActiveBoard game : {ActiveBoard::Dovrel, ActiveBoard::Talvik}) {
    player.start(Mode::Waters, game);
    player.throwA(4, {7});
    EXPECT_EQ(player->text("des.dice"), "1");
    player->back();
    player.tap("confirmation.oui");
  }
}

// Each run moves one pawn per step and sees the plate climb from 0/5 to 4/5. With six enemy pawns
// already off, one more decides the game. While the enemy pawn stands on 2 a full heart changes
// nothing and the count starts again at 0; with the pawn on 3 the second run ends in a loss.
TEST_F(Fight, AmmitCountsOnlyAPawnThatSheFinds) {
  player.start(Mode::Trial);
  const auto fillTheHeart = [&](int enemy) {
    for (int square = 10; square < 15; ++square) {
      EXPECT_EQ(player->text("player1.titre"), numbered("Heart = ", square - 10) + "/5");
      setBoard(boardWith({square}, {enemy}));
      player.throwA(1);
      if (player->shown("victoire")) return;
      player.tap(squarePath(square));
      player->wait(200ms);
    }
  };
  player.app().score.setBorneOff(Side::Player2, 6);
  fillTheHeart(2);
  EXPECT_FALSE(player->shown("hapyPower"));
  fillTheHeart(3);
  EXPECT_EQ(player->text("victoire.winP1Text"), " You lost!");
  EXPECT_FALSE(player->shown("next"));
}

// A new player gets the profile dialog on top of a game that has already begun. Saving it must not
// replace the heart counts with ordinary titles.
TEST(Trial, KeepsTheHeartsOnThePlateWhenTheProfileIsSavedAtTheStart) {
  Player player;
  player.goOnline();
  player.tap("gameMode.jouer");
  player.challenge(Mode::Trial, "");
  ASSERT_TRUE(player->shown("sexe"));
  player.tap("sexe.sexeF", "sexe.valider", "chooseDifficulty.easy", "chooseDifficulty.enregistrer");
  EXPECT_EQ(player->text("player1.titre"), "Heart = 0/5");
  EXPECT_EQ(player->text("player2.titre"), "Heart = 0/5");
}

// The refusal shows its banner but adds nothing to the error count, unlike a refused tap in the
// Solo mode.
TEST_F(Fight, TheLakesHoldThePersonAtTheGateInSilence) {
  player.start(Mode::Lakes);
  setBoard(boardWith({26}));
  player.throwA(4);
  player.tap("s_tiles.btn26");
  EXPECT_TRUE(player->shown("cantMove"));
  EXPECT_EQ(player->world.errors, 0);
  EXPECT_EQ(board(), boardWith({26}));
}

// On an empty board nobody can bear off, so the score entered by hand stands until the 25th round.
// At 0 to 0 the person loses; a single pawn is enough to win.
TEST_F(Fight, SunriseGivesATieToTheComputer) {
  for (const auto& [borneOff, headline] : {std::pair{0, " You lost!"}, {1, "1 Victories!"}}) {
    player.start(Mode::Sunrise);
    EXPECT_EQ(player->text("player2.titre"), "dawn:  25turns");
    setBoard({});
    player.app().score.setBorneOff(Side::Player1, borneOff);
    for (int round = 0; round < 25; ++round) passTheRound();
    EXPECT_EQ(player->text("victoire.winP1Text"), headline);
    player.tap("victoire");
  }
}

// Zeus sends the pawn on 20 back to 1 after one round. Enlil counts down: after nine rounds one
// turn is left, and the tenth brings the pawns from 20, 25 and 21 to 1, 2 and 3, the sides
// alternating.
TEST_F(Fight, ZeusAndEnlilActWhenTheTurnComesBack) {
  player.start(Mode::Zeus);
  setBoard(boardWith({20}));
  passTheRound({19});
  EXPECT_EQ(board(), boardWith({1}));
  player.tap("s_tiles.retour", "confirmation.oui");

  player.start(Mode::Enlil);
  setBoard(boardWith({20, 21}, {25}));
  for (int round = 0; round < 9; ++round) passTheRound();
  EXPECT_EQ(player->text("player2.titre"), "Flood in 1 turns.");
  passTheRound();
  EXPECT_EQ(board(), boardWith({1, 3}, {2}));
}

// The sacrificed pawn is back on 15, and the button goes once it is used. Over six rounds the
// enemy pawn gets only from 2 to 4, since five of them pass without a move.
TEST_F(Fight, ASacrificeBuysFiveTurns) {
  player.start(Mode::Quetzalcoalt);
  player.bearOff(boardWith({}, {2}));
  player.tap("s_tiles.sacrificeBtn");
  EXPECT_FALSE(player->shown("s_tiles.sacrificeBtn"));
  for (int round = 0; round < 6; ++round) passTheRound();
  EXPECT_EQ(board(), boardWith({15}, {4}));
}

// From the same position Toutatis sends the pawn on 20 back to 15, Odin moves every pawn one
// square on, and Jupiter takes the pawn from 3 to 26.
TEST_F(Fight, ThreeGodsAnswerABearOff) {
  for (const auto& [mode, after] : {std::pair{Mode::Toutatis, boardWith({5}, {3, 15})},
                                    {Mode::Odin, boardWith({6}, {4, 21})},
                                    {Mode::Jupiter, boardWith({5}, {20, 26})}}) {
    player.start(mode);
    player.bearOff(boardWith({5}, {3, 20}));
    player->wait(1s);
    EXPECT_EQ(board(), after);
    player.tap("s_tiles.retour", "confirmation.oui");
  }
}

}  // namespace
}  // namespace dovrel

/*
 * Plays games on the Talvik board from prepared positions with chosen throws and compares both
 * sides' tracks, the stake and the buttons afterwards. A person's move is a throw followed by a
 * tap on a hole, while the computer's throw is set with nextThrow and played out by waiting. The
 * waits matter, since arrivals and the computer's turn take time. The last tests look at the notes
 * about powers and at what a game leaves behind when it is quit.
 */
#include <gmock/gmock.h>

#include "support/at_the_menu.h"

namespace dovrel {
namespace {

struct Talvik : AtTheMenu {
  void start(Mode mode, const Tracks& position = {}) {
    player.start(mode, ActiveBoard::Talvik);
    // The position is set after the start, because a new game begins with tracks of its own.
    player.app().race.setUp(position);
  }
  const Tracks& tracks() { return player.app().race.tracks(); }
  void move(int hole, int thrown, std::vector<int> draws = {}) {
    player.throwA(thrown, std::move(draws));
    player.tap(holePath(hole));
  }
};

TEST_F(Talvik, OnlyThePersonsFiveJumpsOnEntryAndIsPlayedAgain) {
  start(Mode::Solo);
  player.throwA(5);
  player.tap("s_tiles2.case0");
  EXPECT_EQ(tracks(), tracksWith({20}));
  // The entry with 5 has jumped to 20 and the same throw is played again, 20 + 5 = 25. The
  // computer's 5 just enters on 5.
  player.tap(holePath(20));
  player.nextThrow(5);
  player->wait(500ms);
  EXPECT_EQ(tracks(), tracksWith({25}, {5}));

  player.throwA(3);
  player.tap("s_tiles2.case0");
  EXPECT_EQ(tracks(), tracksWith({25}, {5})) << "the arrival is not counted yet";
  player->wait(1s);
  player.tap("s_tiles2.case0");
  player->wait(5s);
  EXPECT_EQ(tracks(), tracksWith({3, 25}, {5}));
  EXPECT_EQ(player->frame("next"), MatchScreen::kMustPass);
}

TEST_F(Talvik, HolesJumpReplayAndGiveTheBonus) {
  start(Mode::Solo, tracksWith({6}, {6}));
  // 6 + 4 = 10 gives another throw, then 10 + 5 = 15 takes the bonus and lets the same 5 be played
  // on to 20.
  move(6, 4);
  move(10, 5);
  EXPECT_EQ(player->text("s_tiles2.stakeTxt"), "1");
  player.tap(holePath(15));
  player.nextThrow(4);
  player->wait(2s);
  EXPECT_EQ(tracks(), tracksWith({20}, {10}));
  EXPECT_EQ(sideToPlay(), 2);
  // The computer has landed on 10 and throws again, so it meets the new position first: 4 + 3 = 7
  // ends on 9. Then the person's 2 + 3 = 5 ends on 20.
  player.app().race.setUp(tracksWith({2}, {4}));
  player.nextThrow(3);
  player->wait(3500ms);
  move(2, 3);
  EXPECT_EQ(tracks(), tracksWith({20}, {9}));
}

TEST_F(Talvik, TheComputerBarsTheBonusAndWaitsForAFreeHoleAtHome) {
  start(Mode::Solo, tracksWith({}, {12}));
  player.throwA(1);
  player.tap("next");
  player.nextThrow(3);
  player->wait(2s);
  EXPECT_EQ(tracks(), tracksWith({}, {15}));
  EXPECT_EQ(player->text("s_tiles2.stakeTxt"), "0");
  EXPECT_EQ(sideToPlay(), 1);

  player.app().race.setUp(tracksWith({13}, {15}));
  move(13, 2);
  EXPECT_EQ(player->frame("next"), MatchScreen::kMustPass) << "the computer holds the bonus";
  // With the bonus barred, hole 15 gives no second move, so this tap changes nothing.
  player.tap(holePath(15));
  EXPECT_EQ(tracks(), tracksWith({15}, {15}));

  // 24 + 1 = 25 is taken by the computer's own pawn, so it stays put and the turn returns to the
  // person.
  player.app().race.setUp(tracksWith({}, {24, 25}));
  player.tap("next");
  player.nextThrow(1);
  player->wait(2s);
  EXPECT_EQ(tracks(), tracksWith({}, {24, 25}));
  EXPECT_TRUE(player->shown("rand"));
}

TEST_F(Talvik, ATakenHoleAtHomeRefusesTheMove) {
  start(Mode::Solo, tracksWith({24, 26}));
  move(24, 2);
  EXPECT_TRUE(player->shown("cantMove"));
  EXPECT_EQ(tracks(), tracksWith({24, 26}));
}

TEST_F(Talvik, TheFirstCampaignsGodsBendItsRules) {
  const auto leave = [&] { player.tap("s_tiles2.retour", "confirmation.oui"); };
  start(Mode::Hapy, tracksWith({12}));
  player.throwA(1, {8, 1, 12, 1, 1});
  EXPECT_EQ(tracks(), tracksWith({9}));
  leave();

  start(Mode::Horus, tracksWith({6}));
  move(6, 4, {2, 1});
  // The move reaches 10, the power takes the pawn on to 24, and the extra throw of hole 10 still
  // counts.
  EXPECT_EQ(tracks(), tracksWith({24}));
  EXPECT_TRUE(player->shown("rand")) << "it had landed on the replay hole";
  leave();

  start(Mode::Atoum);
  player.throwA(4);
  player.tap("s_tiles2.case0");
  player->wait(500ms);
  EXPECT_EQ(tracks(), tracksWith({1}, {1}));
  leave();

  start(Mode::Isis, tracksWith({24}, {3, 26, 28}));
  move(24, 1);
  player.nextThrow(1, {1});
  player->wait(1500ms);
  // The pawn on 26, the first one at home, is lost, while 3 and 28 stay.
  EXPECT_EQ(tracks(), tracksWith({25}, {3, 28}));
  leave();

  // Three pawns at home, on 25, 28 and 29, are enough to win this fight.
  start(Mode::Thot, tracksWith({24, 28, 29}));
  move(24, 1);
  player->wait(1500ms);
  EXPECT_EQ(player->text("victoire.maatTxt"), "1");
}

TEST_F(Talvik, AmmitStaysAwayAndTheFightEnds) {
  start(Mode::Trial, tracksWith({}, {24, 26, 27, 28, 29}));
  EXPECT_NE(player->text("scenario.note"), "");
  // Each 2 would take the pawn from 24 to the occupied 26, so the fight stands still for five
  // rounds. The later 1 fills 25 and ends it.
  for (int odd = 0; odd < 5; ++odd) {
    player.throwA(1);
    player.tap("next");
    player.nextThrow(2);
    player->wait(2s);
  }
  EXPECT_EQ(player->text("player1.titre"), "Traveller") << "no heart is weighed";
  EXPECT_EQ(player->text("player2.titre"), "-Tribunal-");
  EXPECT_EQ(player->frame("winP2"), 1);
  EXPECT_FALSE(player->shown("victoire"));
  player.throwA(1);
  player.tap("next");
  player.nextThrow(1);
  player->wait(2s);
  EXPECT_EQ(player->text("victoire.winP1Text"), " You lost!");
  EXPECT_EQ(player.sp(feat07), 1);
  EXPECT_FALSE(player->shown("rand"));
}

TEST_F(Talvik, ItsArenaAndIntroductionsTellWhichPowersDoNotActThere) {
  constexpr std::string_view kIdle = "This power does not act in Talvik.";
  // Gives one character for each slot, so "xx.xxx" means that the third slot alone lacks the idle
  // note.
  const auto notes = [&](const std::string& arena) {
    std::string shown;
    for (int slot = 1; slot <= kArenaSlots; ++slot)
      shown += player->text(numbered(arena + ".note", slot)) == kIdle ? "x" : ".";
    return shown;
  };
  player.tap("gameMode.jouer", "gameMode.campagne2");
  for (const auto& [page, expected] : {std::pair{1, "......"}, {2, "xx.xxx"}, {3, "xxxxxx"}}) {
    player.tap("campagnes2.campagnesBtn");
    EXPECT_EQ(notes("arene2"), expected) << "page " << page;
    player.tap("arene2.retour");
    // The turns count from the first campaign: one after page 1, two after page 2.
    for (int turn = 0; turn < page % kCampaignCount; ++turn) player.tap("campagnes2.next");
  }
  player->back();
  player.tap("gameMode.jouer", "gameMode.campagne", "campagnes.next", "campagnes.campagnesBtn");
  EXPECT_EQ(notes("arene"), "......");
  player->back();

  player.start(Mode::Hapy, ActiveBoard::Talvik);
  EXPECT_THAT(player->text("scenario.explications"), testing::HasSubstr("10 holes"));
  EXPECT_EQ(player->text("scenario.note"), "");
  player.tap("s_tiles2.retour", "confirmation.oui");
  for (const auto& [board, note] :
       {std::pair{ActiveBoard::Talvik, kIdle}, {ActiveBoard::Dovrel, ""}}) {
    player.start(Mode::Sunset, board);
    EXPECT_EQ(player->text("scenario.note"), note);
    player->back();
    player.tap("confirmation.oui");
  }
}

TEST_F(Talvik, APowersBannerGoesWithItsGame) {
  start(Mode::Seth);
  player.throwA(1, {6});
  EXPECT_TRUE(player->shown("hapyPower"));
  player.tap("s_tiles2.retour", "confirmation.oui", "gameMode.solo");
  EXPECT_FALSE(player->shown("hapyPower"));
}

// A game left with its counts and the computer's moves still to come, on the way to the other
// board and back.
TEST_F(Talvik, LeavesNothingBehindOnEitherBoard) {
  start(Mode::Solo, tracksWith({12, 25, 26, 27}, {6}));
  move(12, 3);
  EXPECT_EQ(player->text("s_tiles2.stakeTxt"), "1");
  player.app().race.setUp(tracksWith({24, 25, 26, 28, 29}, {6}));
  // The 3 that reached 15 is still to be played on, and 24 + 3 = 27 fills the last of five holes
  // at home, so the game is left with a win on its way.
  player.tap(holePath(24));
  player.nextThrow(4);
  player->wait(600ms);
  EXPECT_EQ(sideToPlay(), 2);
  player.tap("s_tiles2.retour", "confirmation.oui", "gameMode.solo");
  // Ten seconds give a timer left over from the Talvik game the chance to act on the new one.
  player->wait(10s);
  EXPECT_FALSE(player->shown("victoire"));
  EXPECT_EQ(player.sp(victoryCount), 0);
  EXPECT_EQ(board(), startLayout(Mode::Solo));
  EXPECT_EQ(sideToPlay(), 1);
  EXPECT_TRUE(player->shown("rand"));
  EXPECT_FALSE(player->shown("sticks"));
  for (const char* talvik : {"s_tiles2", "plateauFond2"}) EXPECT_FALSE(player->shown(talvik));

  player.tap("s_tiles.retour", "confirmation.oui");
  // Now the other way round: a Trial is left after a throw, and nothing of it may show on Talvik.
  player.start(Mode::Trial);
  player.throwA(1);
  player.tap("s_tiles.retour", "confirmation.oui", "gameMode.solo2");
  EXPECT_EQ(player->text("player1.titre"), "Traveller");
  EXPECT_EQ(player->text("s_tiles2.stakeTxt"), "0");
  EXPECT_EQ(tracks(), Tracks{});
  EXPECT_EQ(player->frame("s_tiles2.case0"), static_cast<int>(Cell::Player1));
  for (const char* dovrel : {"s_tiles", "plateauFond", "next", "sticks"}) {
    EXPECT_FALSE(player->shown(dovrel)) << dovrel;
  }
  EXPECT_EQ(player->text("des.dice"), "");
  player.throwA(3);
  player.tap("s_tiles2.case0");
  EXPECT_EQ(tracks(), tracksWith({3}));
}

}  // namespace
}  // namespace dovrel

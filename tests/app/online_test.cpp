/*
 * Plays the app as a signed-in player against a games service that can be made to fail or stay
 * silent, and checks what is stored, what is paid and when the app falls back to offline play. The
 * tests share one fixture: its faults steer the service while the app runs, so a test sets them
 * just before the step that should meet them. Waiting moves the app's clock, and a restart shows
 * what was stored, as it keeps the folder.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "backends/local/http_probe.h"
#include "support/flaky_games.h"
#include "support/loopback_server.h"
#include "support/player.h"

namespace dovrel {
namespace {

using namespace std::string_literals;

struct Online : testing::Test {
  Online() {
    // The wrapper is one of the options that the app starts with, so it takes effect with the
    // restart.
    player.options.wrapGames = flakyWith(faults);
    player.restart();
  }

  // Declared before the player and so destroyed after it, because the player's service goes on
  // reading these faults.
  Faults faults;
  Player player;
};

TEST_F(Online, AWinItsRewardAndARethrowOutliveTheRun) {
  player.goOnline(10);
  player.introduce("easy");
  EXPECT_EQ(player->text("gameMode.macaron.macaronTxt"), "Hapi");
  player.start(Mode::Hapy);
  player.throwA(1, {1});
  player.nextThrow(1, {1});
  player.tap("rerand");
  EXPECT_EQ(player->text("player1.piratesTxt"), "9");
  player.tap("s_tiles.btn13");
  player->wait(200ms);
  player.win();
  EXPECT_EQ(player->text("victoire.amW"), "+ 2 x 3 = 6!");
  EXPECT_EQ(player->text("victoire.winP1Text"), "1 Victories!");

  // The first run is still alive, as if killed: what the second sees is what was on disk.
  Harness second(player.options);
  second.tap("splash.barre.next");
  second.wait(250ms);
  // 10 at first, less 1 for the rethrow, plus the 6 won is 15. The total checked next leaves the
  // spending out: 10 + 6 = 16.
  EXPECT_EQ(second.text("gameMode.pirateTxt"), "15");
  EXPECT_EQ(second.text("classements.s11"), "16");
  EXPECT_EQ(second.text("classements.j2"), "");
  EXPECT_EQ(second.app.progress.sp[winsBoss1], 1);
  EXPECT_EQ(second.frame("hfUI.hf70"), kEarned);
}

TEST_F(Online, OneAmuletBuysOneRethrow) {
  player.goOnline(1);
  player.introduce();
  player.start(Mode::Solo);
  // The first round pays with the only amulet, and the 1 becomes a 4. In the second nothing is
  // left to pay with, so the same tap leaves the 1.
  for (const int expected : {4, 1}) {
    player.throwA(1);
    player.nextThrow(4);
    player.tap("rerand");
    EXPECT_EQ(player.app().turn.randP1, expected);
    player.tap("s_tiles.btn13");
    player->wait(200ms);
    EXPECT_EQ(player->text("player1.piratesTxt"), "0");
  }
}

TEST_F(Online, ARewardIsAddedToTheHighestTotalKnown) {
  player.goOnline(100);
  player.introduce();
  player.start(Mode::Solo);
  player.win();
  player.sp(earnedAmulets) = 100;  // as if the scores had not come back yet
  faults.failing = true;
  player.tap("victoire", "gameMode.solo");
  faults.failing = false;
  player.win();
  // The first win raised the total to 100 + 4 = 104 and the second adds 4 to that. Counting on
  // from the 100 set by hand would give 104.
  EXPECT_EQ(player.sp(earnedAmulets), 108);
}

TEST_F(Online, AFailedSignInIsAskedOnceAndLeavesTheSplashUsable) {
  // Replacing the whole struct also restarts the count of requests.
  faults = {.failing = true};
  player.restart();
  player.goOnline();
  player->wait(1min);
  EXPECT_EQ(faults.requests, 2) << "one at start-up, one on the road";
  EXPECT_NE(player->text("splash.infoTxt"), "");
  faults.failing = false;
  player.goOnline();
  EXPECT_EQ(player->text("gameMode.t7"), "you are online");
  player.tap("gameMode.jouer");
}

TEST_F(Online, AchievementsThatFailOrNeverComeLeadToOfflineMode) {
  player->wait(0ms);
  faults.failing = true;
  player.goOnline();
  EXPECT_EQ(player->text("gameMode.t7"), "log in");

  faults = {.silent = true};
  player.tap("gameMode.deco");
  // The silence is borne for 10 s: after 9999 ms the loading screen still stands, and one more
  // millisecond ends it.
  player->wait(9999ms);
  EXPECT_TRUE(player->shown("loadingScreen"));
  player->wait(1ms);
  EXPECT_EQ(player->text("gameMode.t7"), "log in");

  faults = {};
  player.tap("gameMode.deco");
  // Longer than those 10 s, so a time limit that outlived its answer would show here.
  player->wait(1min);
  EXPECT_EQ(player->text("gameMode.t7"), "you are online");
}

TEST_F(Online, AnOlderRecordIsConvertedOnceItsCountersAreSafe) {
  std::ofstream(player.folder.path() / "score1.kolva")
      << "\x0A\x0B\x01\x0Bvalue\x04\x1E\x0Dvalue8\x04\x04\x0Fvalue50\x04\x02\x01"s;
  player.restart();
  player->wait(0ms);
  faults.failing = true;
  player.goOnline();
  faults.failing = false;
  // The second run starts from what the first one stored, so counters added twice would show as 60
  // and 8.
  for (int run = 0; run < 2; ++run) {
    player.restart();
    player.goOnline();
    EXPECT_EQ(player.sp(victoryCount), 30);
    EXPECT_EQ(player.sp(winsBoss1), 4);
    EXPECT_EQ(player->text("gameMode.pirateTxt"), "2000");
  }
  EXPECT_FALSE(player.app().save.readOldObject());
}

TEST_F(Online, OfflineWinsStayInMemory) {
  player.tap("splash.barre.offline");
  player.introduce();
  player.sp(victoryCount) = 30;
  // Start-up may already have asked the service; from here on nothing may.
  faults.requests = 0;
  player.start(Mode::Hapy);
  player.win();
  player.tap("rateIt.never", "victoire");
  EXPECT_EQ(player.sp(winsBoss1), 1);
  EXPECT_EQ(player.sp(featTimer), 1);
  EXPECT_EQ(faults.requests, 0);
}

TEST_F(Online, AWinWithoutTheNetworkIsPaidButNotCounted) {
  player.goOnline();
  player.introduce();
  player.start(Mode::Solo);
  // Leaves one last pawn, so that a single throw of 1 wins.
  player.app().score.setBorneOff(Side::Player1, 6);
  player.app().pawns.setBoard(boardWith({30}));
  player->wait(2s);
  player.throwA(1);
  player.tap("s_tiles.btn30");
  // The network goes after the winning move but before the victory is shown.
  player->world.networkUp = false;
  player->wait(1500ms);
  EXPECT_TRUE(player->shown("offline"));
  EXPECT_EQ(player->text("victoire.winP1Text"), "0 Victories!");
  EXPECT_EQ(player.sp(earnedAmulets), 4);
}

TEST_F(Online, OneMonitorServesEveryRoadAndIsSilentOffline) {
  player.goOnline();
  player->world.networkUp = false;
  player->wait(3s);
  player.tap("offline.goOffline");
  player->wait(3s);
  EXPECT_FALSE(player->shown("offline"));
  player.tap("gameMode.deco");
  EXPECT_TRUE(player->shown("offline"));
  player->wait(3s);
  // Counted over both stays online, so a second monitor, or one still probing offline, would raise
  // it.
  EXPECT_EQ(player->world.probes, 4);
}

TEST_F(Online, ThePanelFollowsARealServer) {
  Scheduler serversClock;
  LoopbackServer server(serversClock);
  player.options.makeProbe = [&](Scheduler& clock) {
    return std::make_unique<HttpProbe>(server.address(), clock, [](std::string_view) {});
  };
  player.restart();
  player.goOnline();
  const auto panelAfterAWhile = [&] {
    // Both clocks advance in turns of 10 ms, since the server can answer only when its own clock
    // moves.
    for (Millis passed = 0ms; passed < 7s; passed += 10ms) {
      player->wait(10ms);
      serversClock.advanceTo(serversClock.now() + 10ms);
    }
    return player->shown("offline");
  };
  EXPECT_FALSE(panelAfterAWhile());
  server.stop();
  EXPECT_TRUE(panelAfterAWhile());
  server.start();
  EXPECT_FALSE(panelAfterAWhile());
}

TEST_F(Online, TheExitShowsTheCardUnlessItsRemovalWasBought) {
  player.goOnline(1500);
  player.tap("gameMode.exitBtn");
  EXPECT_FALSE(player->world.hasQuit);
  player.tap("interstitial.close");
  player->wait(0ms);
  EXPECT_TRUE(player->world.hasQuit);

  player.restart();
  player.goOnline();
  player.tap("gameMode.boutique", "boutique.pubs", "boutique.retour", "gameMode.exitBtn");
  EXPECT_TRUE(player->world.hasQuit);
}

}  // namespace
}  // namespace dovrel

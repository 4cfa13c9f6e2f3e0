/*
 * Plays turns of the board game on a clock that the tests advance themselves, to fix when each
 * step happens and what outlives a turn or a game. Throws are set beforehand, so the result of a
 * tap is known. Where timing matters, one wait stops a millisecond short of the moment and the
 * next completes it, which catches a step that comes early as well as one that comes late. Later
 * cases cover leaving a game, the rewards and the settings kept between games.
 */
#include "ai/choice.h"
#include "support/at_the_menu.h"

namespace dovrel {
namespace {

using Dovrel = AtTheMenu;

// The board changes at the tap, while on the screen a clip carries the pawn from 3 to 5 and the
// square itself stays hidden until the clip is over.
TEST_F(Dovrel, ATurnKeepsItsTimes) {
  player.start(Mode::Solo);
  setBoard(boardWith({3}, {5, 20}));
  player.throwA(2);
  player->wait(200ms);
  player.tap("s_tiles.btn3");
  EXPECT_EQ(board(), boardWith({5}, {3, 20}));
  EXPECT_TRUE(player->shown("a_3_2"));
  EXPECT_FALSE(player->shown("s_tiles.btn5"));
  player->wait(199ms);
  EXPECT_EQ(player->frame("a_3_2"), DovrelScreen::kDisplacing.last) << "the pawn has arrived";
  player.nextThrow(1);
  player->wait(300ms);
  EXPECT_TRUE(player->shown("s_tiles.btn5"));
  EXPECT_EQ(sideToPlay(), 1);
  // The waits since the tap, 199 + 300 + 1, make 500 ms. At that moment the computer takes its
  // turn and its 1 moves the pawn from 20 to 21.
  player->wait(1ms);
  EXPECT_EQ(board(), boardWith({5}, {3, 21}));

  // A 1 earns another throw. Just before two seconds have passed the dice still show the 1; the 3
  // then takes the pawn from 21 to 24. The turn comes back 1999 + 1500 + 1 = 3500 ms after the
  // first throw.
  player.nextThrow(3);
  player->wait(1999ms);
  EXPECT_EQ(player->text("des.dice"), "1");
  player->wait(1500ms);
  EXPECT_EQ(board(), boardWith({5}, {3, 24}));
  EXPECT_FALSE(player->shown("rand"));
  player->wait(1ms);
  EXPECT_TRUE(player->shown("rand"));
  // All the waits together make 4200 ms, which the timer shows as 04.
  EXPECT_EQ(player->text("timer.secText"), "04");
}

// Tapping 2 is no refusal and costs nothing. Tapping 1 is one: it adds an error and takes the
// rethrow away, yet the same 4 can still be played from 13 to 17, and it earns the next throw as
// usual.
TEST_F(Dovrel, ARefusalKeepsTheThrowButWithdrawsTheRethrow) {
  player.start(Mode::Solo);
  player.throwA(4);
  player.tap("s_tiles.btn2");
  EXPECT_TRUE(player->shown("rerand"));
  player.tap("s_tiles.btn1");
  EXPECT_TRUE(player->shown("cantMove"));
  EXPECT_FALSE(player->shown("rerand"));
  EXPECT_EQ(player->world.errors, 1);
  player.tap("s_tiles.btn13");
  EXPECT_EQ(board()[17], Cell::Player1);
  EXPECT_TRUE(player->shown("rand"));
}

// After the pass button neither a pawn nor a rethrow may respond, and the plate must still read
// 1000.
TEST_F(Dovrel, NothingMovesDuringAPass) {
  player.start(Mode::Solo);
  player.throwA(2);
  player.tap("next", "s_tiles.btn13", "rerand");
  EXPECT_EQ(board(), startLayout(Mode::Solo));
  EXPECT_EQ(player->text("player1.piratesTxt"), "1000");
}

// From 26 a 1 leads into the water, and the pawn is back on 15 within a second. A 1 normally earns
// another throw, but the capture on 30 ends the turn. The captured pawn comes back on 14 while 15
// is taken.
TEST_F(Dovrel, TheLastRowEndsTurnsInItsOwnWays) {
  player.start(Mode::Solo);
  setBoard(boardWith({26, 28, 29}, {30}));
  player.throwA(1);
  player.tap("s_tiles.btn26");
  player->wait(1s);
  EXPECT_EQ(board(), boardWith({15, 28, 29}, {30}));

  player.throwA(1);
  player.tap("s_tiles.btn29");
  EXPECT_EQ(sideToPlay(), 2) << "this capture ends the turn, and at once";
  player.nextThrow(2);
  player->wait(2s);
  EXPECT_EQ(board(), boardWith({15, 28, 30}, {14}));

  player.throwA(3);
  player.tap("s_tiles.btn28");
  player->wait(5s);
  EXPECT_EQ(player->frame("winP1"), 2);
  EXPECT_TRUE(player->shown("next")) << "an exit with a 3 waits for the pass button";
}

TEST_F(Dovrel, TwoPersonsTakeTurnsAndNothingIsBooked) {
  player.tap("gameMode.jouer", "gameMode.multi");
  player->type("uiP2.p2Text", "Bo");
  player.tap("uiP2.continuer");
  setBoard(boardWith({29}, {2}));
  player.throwA(2);
  player.tap("s_tiles.btn29", "next");
  player->wait(500ms);
  player.throwA(3);
  EXPECT_FALSE(player->shown("rerand"));
  player.tap("s_tiles.btn2");
  player->wait(5s);
  EXPECT_EQ(player->frame("winP1"), 2) << "the count goes to the side that bore off";
  EXPECT_EQ(sideToPlay(), 2) << "the second person passes by hand";

  // Two passes return the turn to the second person, for whom six pawns are entered as off, so
  // that the next exit wins. The win is announced by name but adds neither an amulet nor a
  // victory.
  player.tap("next");
  player->wait(500ms);
  player.throwA(2);
  player.tap("next");
  player->wait(500ms);
  player.app().score.setBorneOff(Side::Player2, 6);
  player.bearOff();
  EXPECT_EQ(player->text("victoire.winP1Text"), "Bo wins the game!");
  EXPECT_FALSE(player->shown("victoire.amulette"));
  EXPECT_EQ(player.sp(victoryCount), 0);
}

// The exit from 30, the return of the pawn from 26 and the pass all still have delayed work when
// the game is given up. Ten seconds into the next game the layout, the counter at frame 1 and the
// pawn on 30 must show no trace of it.
TEST_F(Dovrel, DelaysEndWithTheirGame) {
  player.start(Mode::Solo);
  setBoard(boardWith({26, 30}));
  for (const int square : {30, 26}) {
    player.throwA(1);
    player.tap(squarePath(square));
  }
  player.throwA(2);
  player.tap("next", "s_tiles.retour", "confirmation.oui", "gameMode.solo");
  player->wait(10s);
  EXPECT_EQ(board(), startLayout(Mode::Solo));
  EXPECT_EQ(player->frame("winP1"), 1);
  EXPECT_TRUE(player->shown("s_tiles.btn30"));
}

// The game is left 600 ms after the pass, when the computer has begun its turn. In the new game
// the person throws a 1 and waits: a leftover step would use up the throw or pass the turn. The
// final tap, which exchanges 13 and 14, shows that the throw still works.
TEST_F(Dovrel, AComputersTurnLeftOnEitherBoardDoesNotReachTheNextGame) {
  for (const auto& [left, giveUp] : {std::pair{ActiveBoard::Dovrel, "s_tiles.retour"},
                                     std::pair{ActiveBoard::Talvik, "s_tiles2.retour"}}) {
    SCOPED_TRACE(testing::Message() << "board " << static_cast<int>(left));
    player.start(Mode::Solo, left);
    if (left == ActiveBoard::Talvik) player.app().race.setUp(tracksWith({}, {3}));
    player.throwA(2);
    player.tap("next");
    player.nextThrow(1);  // The computer plays on after the game is left.
    player->wait(600ms);
    player.tap(giveUp, "confirmation.oui", "gameMode.solo");
    player.throwA(1);
    player->wait(10s);
    EXPECT_EQ(sideToPlay(), 1);
    EXPECT_EQ(player->text("des.dice"), "1") << "the throw is still to be played";
    player.tap("s_tiles.btn13");
    EXPECT_EQ(board(), afterMove(startLayout(Mode::Solo), {Move::Kind::Exchange, 13, 14}));
    player.tap("s_tiles.retour", "confirmation.oui");
  }
}

// The computer's 1 takes its pawn from 30 off as the seventh. The same 1 would earn another throw,
// but the pawn on 5 must stay where it is, because the game is over.
TEST_F(Dovrel, ALossStopsTheComputer) {
  player.start(Mode::Solo);
  player.app().score.setBorneOff(Side::Player2, 6);
  setBoard(boardWith({1}, {5, 30}));
  player.throwA(2);
  player.tap("next");
  player.nextThrow(1);
  player->wait(10s);
  EXPECT_EQ(player->text("victoire.winP1Text"), " You lost!");
  EXPECT_EQ(board(), boardWith({1}, {5}));
  EXPECT_FALSE(player->shown("rand"));
  EXPECT_EQ(player.sp(feat07), 1);
}

TEST_F(Dovrel, AThrowThatTheComputerCannotUseEndsItsTurnEvenIfItWouldThrowAgain) {
  struct Case {
    int thrown;
    int computersPawn;
    std::vector<int> drawsAfterTheSticks;  ///< What the normal level makes of all or no sticks.
  };
  for (const auto& [thrown, computersPawn, draws] :
       {Case{1, 26, {}}, Case{4, 28, {4}}, Case{5, 29, {5}}}) {
    SCOPED_TRACE(testing::Message() << "a throw of " << thrown);
    const Board position = boardWith({1}, {computersPawn});
    // Checks first that the position really leaves the computer no move, since the rest of the
    // case depends on it.
    ASSERT_EQ(chooseMove(position, thrown), std::nullopt);
    player.start(Mode::Solo);
    setBoard(position);
    player.throwA(2);
    player.tap("next");
    player.nextThrow(thrown, draws);
    player->wait(500ms);
    EXPECT_EQ(player->text("des.dice"), std::to_string(thrown));
    // Counted from the pass, 500 + 1499 + 1 makes 2000 ms, so the turn comes back 1500 ms after
    // the throw is seen.
    player->wait(1499ms);
    EXPECT_FALSE(player->shown("rand"));
    player->wait(1ms);
    EXPECT_TRUE(player->shown("rand")) << "the turn is handed back without another throw";
    EXPECT_EQ(sideToPlay(), 1);
    EXPECT_EQ(board(), position);
    player.tap("s_tiles.retour", "confirmation.oui");
  }
}

// The win must come in under six minutes: exactly 6 is too long, 5 min 58 s is enough. After 61
// minutes the display has wrapped round to 01, so a check of the shown minutes would wrongly count
// as fast.
TEST_F(Dovrel, TheFastWinGoesByTheRealTime) {
  for (const auto& [played, feat] :
       {std::pair<Millis, int>{61min, 0}, {6min, 0}, {5min + 58s, 1}}) {
    player.start(Mode::Solo);
    player->wait(played);
    EXPECT_EQ(player->text("timer.minText"), numbered("0", static_cast<int>(played / 1min % 60)));
    player.win();
    EXPECT_EQ(player.sp(featTimer), feat);
    player.tap("victoire.retour");
  }
}

// Starts from a player without a profile, whose first game shows the numbers. The switch must hold
// in the next game, and a second tap on it brings them back.
TEST(BoardScreen, ShowsTheSquareNumbersUntilTheyAreSwitchedOffForGood) {
  Player player;
  player.goOnline();
  EXPECT_FALSE(player->shown("maj1"));
  EXPECT_FALSE(player->shown("menu1Player"));
  player.tap("gameMode.jouer", "gameMode.solo");
  EXPECT_TRUE(player->shown("sexe"));
  EXPECT_FALSE(player->shown("sexe.sexeAutre"));
  EXPECT_TRUE(player->shown("caseNum"));
  player.tap("sexe.sexeM", "sexe.valider", "chooseDifficulty.easy", "chooseDifficulty.enregistrer",
             "hideNum");
  EXPECT_FALSE(player->shown("caseNum"));
  player.tap("s_tiles.retour", "confirmation.oui", "gameMode.solo");
  EXPECT_FALSE(player->shown("caseNum")) << "the switch holds from one game to the next";
  player.tap("hideNum");
  EXPECT_TRUE(player->shown("caseNum"));
}

// Levels 0, -1 and 4 are stored in the save before the game starts. Both sides of the fallback are
// checked: how the computer throws, and the reward, 2 x 2 = 4 amulets as for level 2.
TEST_F(Dovrel, ALevelOutsideTheThreePlaysAndPaysAsNormal) {
  for (const int level : {0, -1, 4}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    player.sp(difficultyLevel) = level;
    player.app().save.writeObject();
    player.start(Mode::Solo);
    player.throwA(2);
    player.tap("next");
    player.nextThrow(5, {1});  // No mark: a 2 at normal, where the easy level would make a 1.
    player->wait(500ms);
    EXPECT_EQ(player->text("des.dice"), "2");
    player->wait(1500ms);
    EXPECT_TRUE(player->shown("rand")) << "the computer has handed the turn back";
    player.win();
    EXPECT_EQ(player->text("victoire.amW"), "+ 4");
    player.tap("victoire");
  }
}

// The answers belong to seven wins in a row, and the empty ones stand where no prompt is expected.
// It first comes at the fifth win, returns at the sixth after "notyet", and stays away at the
// seventh after "letsgo".
TEST_F(Dovrel, TheRatePromptComesAfterFourWinsUntilItIsAnswered) {
  std::string asked;
  for (const char* answer : {"", "", "", "", "rateIt.notyet", "rateIt.letsgo", ""}) {
    player.start(Mode::Solo);
    player.win();
    asked += player->shown("rateIt") ? "y" : "n";
    if (player->shown("rateIt")) player.tap(answer);
    player.tap("victoire");
  }
  EXPECT_EQ(asked, "nnnnyyn");
}

}  // namespace
}  // namespace dovrel

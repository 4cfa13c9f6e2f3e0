#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "ai/choice.h"
#include "support/flaky_games.h"
#include "support/player.h"

namespace dovrel {
namespace {

/// In a game that goes on, no pawn has been gained or lost.
testing::AssertionResult keepsItsPawns(const App& app) {
  if (!app.turn.game()) return testing::AssertionSuccess();
  for (const Side side : kSides) {
    if (app.situation.activeBoard == ActiveBoard::Talvik) {
      const Track& track = app.race.tracks()[side];
      if (track.count(side) - pawnsHome(track) <= (app.race.isUnderWay(side) ? 1 : 0)) continue;
      return testing::AssertionFailure() << "too many pawns under way";
    }
    const Mode mode = app.turn.mode();
    const int owned = mode == Mode::Atoum ? app.powers.created(side) : winningNumber(mode, side);
    const int found = app.pawns.board().count(side) + app.pawns.awaitingRebirth(side) +
                      app.score.awaited(side) + app.score.borneOff(side);
    if (found != owned) return testing::AssertionFailure() << found << " pawns of " << owned;
  }
  return testing::AssertionSuccess();
}

/// What a win pays: 2 amulets a level, three times as much against the day's challenger.
int rewardOf(Player& player, Mode mode) {
  if (mode == Mode::TwoPersons) return 0;
  const BossEntry* challenger = challengerOf(player.options.day);
  const int factor = challenger && challenger->bossMode() == mode ? 3 : 1;
  return 2 * static_cast<int>(player.app().progress.difficulty()) * factor;
}

/// Taps the pawn that the computer would move in the person's place, if the rules allow it;
/// otherwise does the next sensible thing.
void playLikeTheComputer(Player& player) {
  App& app = player.app();
  if (app.turn.mayMove() && app.turn.sideToPlay() == Side::Player1 && player->shown("s_tiles")) {
    Board mirrored;
    for (Square square = 1; square <= Board::kCount; ++square) {
      const Cell cell = app.pawns.board()[square];
      if (cell != Cell::Empty) mirrored.put(square, pawnOf(other(ownerOf(cell))));
    }
    const auto move = chooseMove(mirrored, app.turn.randP1);
    // A pawn that has just moved shows again once its clip is over.
    if (move && !player->shown(squarePath(move->from))) return player->wait(250ms);
    if (move) {
      player.tap(squarePath(move->from));
      if (app.turn.randP1 == 0) return;
    }
  }
  player.playOn();
}

/// Plays a game to its result panel by taps alone, with the pawns counted at every step, and
/// tells whether the person won it.
bool playToTheEnd(Player& player, Mode mode, ActiveBoard board, bool likeTheComputer = false) {
  SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << " on board "
                                  << static_cast<int>(board));
  const Progress before = player.app().progress;
  player.start(mode, board);
  const int balance = amuletBalance(player.app().progress);
  for (int step = 0; !player->shown("victoire"); ++step) {
    if (step == 100'000) {
      ADD_FAILURE() << "the game does not end";
      return false;
    }
    likeTheComputer ? playLikeTheComputer(player) : player.playOn();
    if (!keepsItsPawns(player.app())) {
      ADD_FAILURE() << keepsItsPawns(player.app()).message() << " at step " << step;
      return false;
    }
  }
  const int won = player->shown("victoire.amulette") ? 1 : 0;
  std::printf("end %d: %d-%d\n", static_cast<int>(mode), player.app().score.borneOff(Side::Player1),
              player.app().score.borneOff(Side::Player2));
  EXPECT_EQ(player.sp(victoryCount), before.sp[victoryCount] + won);
  for (const BossEntry& boss : bossArray) {
    EXPECT_EQ(player.sp(boss.winSlot),
              before.sp[boss.winSlot] + (boss.bossMode() == mode ? won : 0));
  }
  if (player->shown("rateIt")) player.tap("rateIt.never");
  player.tap("victoire");
  player->wait(1s);  // the service's answer
  EXPECT_EQ(amuletBalance(player.app().progress), balance + won * rewardOf(player, mode));
  return won == 1;
}

class WholeGames : public testing::TestWithParam<std::string> {};

TEST_P(WholeGames, AllReachTheResultPanelOnAlternatingBoards) {
  Player player;
  player.options.seed = GetParam().front();
  player.restart();
  player.goOnline();
  player.introduce(GetParam());
  playToTheEnd(player, Mode::TwoPersons, ActiveBoard::Dovrel);
  for (const ActiveBoard board : {ActiveBoard::Dovrel, ActiveBoard::Talvik}) {
    playToTheEnd(player, Mode::Solo, board);
  }
  for (const BossEntry& boss : bossArray) {
    if (!boss.canBeFought()) continue;
    playToTheEnd(player, boss.bossMode(), ActiveBoard::Dovrel);
    playToTheEnd(player, boss.bossMode(), ActiveBoard::Talvik);
  }
}

INSTANTIATE_TEST_SUITE_P(At, WholeGames, testing::Values("easy", "normal", "hard"),
                         [](const auto& level) { return level.param; });

// Each opponent is fought on a day when it is the challenger, until the person wins.
TEST(ChallengerGames, EachOpponentIsBeatenOnItsOwnDayForThreeTimesTheReward) {
  constexpr int kTries = 30;
  for (const BossEntry& boss : bossArray) {
    if (!boss.canBeFought()) continue;
    SCOPED_TRACE(boss.opponentKey);
    int day = 1;
    while (challengerOf(day) != &boss) ++day;
    Player player;
    player.options.day = day;
    player.options.seed = static_cast<std::uint32_t>(boss.number);
    player.restart();
    player.goOnline();
    player.introduce("easy");
    bool won = false;
    // The two ways of playing take turns: neither wins against every opponent.
    for (int game = 0; game < kTries && !won && !testing::Test::HasFailure(); ++game) {
      won = playToTheEnd(player, boss.bossMode(), ActiveBoard::Dovrel, game % 2 == 0);
    }
    EXPECT_TRUE(won) << "never beaten in " << kTries << " games";
  }
}

/// Does anything at all, and now and then plays a stretch of a game sensibly.
class Monkey {
 public:
  explicit Monkey(std::uint32_t seed) : dice_(seed) {
    player_.options.wrapGames = flakyWith(faults_);
    player_.goOnline(20'000);
    player_.restart();
  }

  Player& player() { return player_; }

  void act() {
    if (player_->world.hasQuit) return relaunch();
    if (sensibleSteps_ > 0 && canPlay()) {
      --sensibleSteps_;
      if (dice_.random(1, 8) > 1) return player_.playOn();
    }
    const int choice = dice_.random(1, 1000);
    if (choice <= 800)
      return player_->tapAt({dice_.random(0, 1279) + 0.5, dice_.random(0, 719) + 0.5});
    if (choice <= 940) return player_->wait(Millis(dice_.random(0, 2100)));
    if (choice <= 970) return player_->back();
    if (choice <= 980) return static_cast<void>(player_->stage.paint());
    if (choice <= 990) sensibleSteps_ = dice_.random(0, 2000);
    player_->world.networkUp = dice_.random(1, 8) > 1;
    faults_.failing = dice_.random(1, 8) == 1;
    faults_.silent = dice_.random(1, 8) == 1;
  }

  /// Whether the board is in plain view.
  bool canPlay() {
    return player_.app().turn.game() && player_->stage.isReachable(player_->at("des"));
  }

 private:
  void relaunch() {
    player_.options.seed = dice_.random(0, 1'000'000);
    player_.options.day = dice_.random(1, 31);
    player_.restart();
  }

  Random dice_;
  Faults faults_;
  Player player_;
  int sensibleSteps_ = 0;
};

/// Within a few seconds somebody can throw or pass, unless the game has ended.
bool goesOn(Player& player) {
  for (int second = 0; second < 120; ++second) {
    if (!player.app().turn.game() || player->shown("rand") || player->shown("next")) return true;
    player->wait(1s);
  }
  return false;
}

// DOVREL_EVENTS and DOVREL_SEED make the run longer, or another one.
TEST(Monkey, BreaksNothing) {
  const auto setting = [](const char* name, int usual) {
    const char* given = std::getenv(name);
    return given ? std::stoi(given) : usual;
  };
  Monkey monkey(setting("DOVREL_SEED", 1));
  Player& player = monkey.player();
  std::set<int> modesPlayed;
  for (int event = 0; event < setting("DOVREL_EVENTS", 40'000); ++event) {
    const int balance = player.app().purse.balance();
    const Millis time = player->stage.scheduler().now();
    monkey.act();
    // Between two answers of the service, only spending moves the balance.
    if (time == player->stage.scheduler().now() && player.app().purse.balance() < balance) {
      ASSERT_GE(player.app().purse.balance(), 0) << "event " << event;
    }
    ASSERT_TRUE(keepsItsPawns(player.app())) << "event " << event;
    if (event % 200 == 0) {
      ASSERT_TRUE(goesOn(player)) << "event " << event;
    }
    modesPlayed.insert(player->frame("mode"));
  }
  EXPECT_GE(modesPlayed.size(), 3U) << "the run is too tame to show anything";
}

}  // namespace
}  // namespace dovrel

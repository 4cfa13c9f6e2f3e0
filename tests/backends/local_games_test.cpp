/*
 * Checks the local store of scores and achievements through its asynchronous requests. Calls are
 * queued and answered when the scheduler runs, so the helpers settle it before they look at
 * results. Several instances are opened on the same file, to act as other players or as a later
 * run, and whatever an instance still has queued is stored when it is destroyed. Further tests
 * lock the file, fill the disk or damage the bytes, and check which work is lost, kept or made up
 * later.
 */
#include "backends/local/local_games.h"

#include <gmock/gmock.h>

#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace dovrel {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Gt;
using testing::HasSubstr;

class LocalGamesTest : public testing::Test {
 protected:
  // Instances opened here share the file, scheduler and log, and differ only by account. The three
  // definitions cover a small total, the largest possible one and none at all.
  std::unique_ptr<LocalGames> open(const std::string& account = "ay") {
    const std::vector<AchievementDefinition> definitions = {
        {"ten", "Ten", "Win ten games", 10}, {"count", "", "", INT32_MAX}, {"feat"}};
    const auto log = [this](std::string_view line) { logged += line; };
    return std::make_unique<LocalGames>(file, definitions, "board", scheduler, log, account);
  }

  /// Notes in `answers` how the request went.
  template <class T = std::monostate>
  Answer<T> note(const std::string& name) {
    return [this, name](const Reply<T>& reply) {
      answers.push_back(reply.value ? name : name + ": " + reply.reason);
    };
  }

  void settle() { scheduler.advanceTo(scheduler.now()); }

  void signIn() {
    games->signIn({});
    settle();
  }

  template <class T>
  T load(void (LocalGames::*request)(Answer<T>)) {
    Reply<T> reply;
    (*games.*request)([&](const Reply<T>& given) { reply = given; });
    // The callback writes into the local reply, so the request has to be answered before this
    // function returns. value() throws if it failed.
    settle();
    return reply.value.value();
  }
  Achievements achievements() { return load(&LocalGames::loadAchievements); }
  Scores scores() { return load(&LocalGames::loadScores); }

  TemporaryFolder folder;
  std::filesystem::path file = folder.path() / "games";
  Scheduler scheduler;
  std::string logged;
  std::vector<std::string> answers;
  // Comes last because open() uses the file, scheduler and log declared above.
  std::unique_ptr<LocalGames> games = open();
};

TEST_F(LocalGamesTest, AnswersComeLaterInOrderAndOnlyForASignedInPlayer) {
  games->submitScore(900, note("early"));
  games->commit();
  EXPECT_FALSE(exists(file));

  games->signIn(note("in"));
  games->submitScore(5, note("score"));
  games->signOut(note("out"));
  games->submitScore(900, note("late"));
  games->commit();
  EXPECT_THAT(answers, ElementsAre());
  settle();
  EXPECT_THAT(answers,
              ElementsAre("early: not signed in", "in", "score", "out", "late: not signed in"));
  EXPECT_FALSE(games->isSignedIn());

  signIn();
  // The score is 5: neither 900, sent before signing in and after signing out, was stored.
  EXPECT_THAT(scores(), ElementsAre(FieldsAre(1, 5, "ay", games->playerId())));
}

TEST_F(LocalGamesTest, StepsOnlyRiseAndUnlockAtTheirTotal) {
  signIn();
  games->setSteps("ten", 9);
  games->setSteps("ten", 3);
  // Setting 0 steps is no change, so the fourth field stays 0 here, while progress on "ten" raises
  // it. The unknown name adds no entry.
  games->setSteps("feat", 0);
  games->unlock("unknown");
  EXPECT_THAT(achievements(), ElementsAre(FieldsAre("ten", "Ten", "Win ten games", Gt(0), false, 9),
                                          FieldsAre("count", _, _, 0, false, 0),
                                          FieldsAre("feat", _, _, 0, false, 0)));
  games->incrementSteps("ten", 1);
  games->setSteps("ten", 3);
  games->incrementSteps("count", 2);
  // 2 + INT32_MAX would overflow, so the count stops at its total and unlocks there.
  games->incrementSteps("count", INT32_MAX);
  games->unlock("feat");
  EXPECT_THAT(achievements(), ElementsAre(FieldsAre("ten", _, _, _, true, 10),
                                          FieldsAre("count", _, _, _, true, INT32_MAX),
                                          FieldsAre("feat", _, _, Gt(0), true, 0)));
}

TEST_F(LocalGamesTest, QuittingStoresWhatIsQueuedForThatPlayerAlone) {
  games->signIn(note("in"));
  games->setSteps("count", 7);
  // The new instance is built before the assignment destroys the old one, which then stores the 7
  // steps without calling back. The quote and SQL in this account name must be kept as plain text,
  // or the steps read below would be gone.
  games = open("o'); DROP TABLE achievements; --");
  signIn();
  EXPECT_EQ(achievements()[1].steps, 0);
  games = open();
  signIn();
  EXPECT_EQ(achievements()[1].steps, 7);
  EXPECT_THAT(answers, ElementsAre());
}

TEST_F(LocalGamesTest, RanksTheBestScoresAndAddsThePlayersOwn) {
  for (int i = 0; i < 12; ++i) {
    const auto rival = open("rival" + std::to_string(i));
    rival->signIn({});
    // Two rivals share each score from 100 down to 95. They are never settled, so their scores are
    // stored as each instance goes out of scope.
    rival->submitScore(100 - i / 2, {});
  }
  signIn();
  games->submitScore(20, {});
  games->submitScore(10, {});
  std::vector<int> ranks;
  for (const ScoreEntry& entry : scores()) ranks.push_back(entry.rank);
  // Ten entries are listed and tied scores share a rank. The player's best, 20, has twelve scores
  // above it and is added as rank 13.
  EXPECT_THAT(ranks, ElementsAre(1, 1, 3, 3, 5, 5, 7, 7, 9, 9, 13));
  EXPECT_THAT(scores().back(), FieldsAre(13, 20, "ay", "ay"));

  Scores shown;
  games->submitScore(101, {});
  games->showLeaderboard([&](const Scores& all) { shown = all; });
  // With 101 the player is among the ten, so no extra entry is added. Loading the scores also
  // settles the leaderboard request, which gives all 13.
  EXPECT_EQ(scores().size(), 10);
  ASSERT_EQ(shown.size(), 13);
  EXPECT_THAT(shown.front(), FieldsAre(1, 101, "ay", "ay"));
}

TEST_F(LocalGamesTest, ALockedStoreFailsWritesAndMakesThemUpLater) {
  signIn();
  Database other(file, 0ms);
  // Takes the write lock on a second connection: reading still works, but the score of 5 cannot be
  // stored.
  other.run("BEGIN IMMEDIATE");
  EXPECT_THAT(scores(), ElementsAre());
  games->submitScore(5, note("locked"));
  settle();
  other.run("COMMIT");
  games->submitScore(4, note("free"));
  // The failed 5 is made up with the next write and beats the 4 that came with it.
  EXPECT_EQ(scores().at(0).score, 5);
  EXPECT_THAT(answers, ElementsAre("locked: database is locked", "free"));
}

TEST_F(LocalGamesTest, ABatchThatCannotBeStoredFailsWhole) {
  signIn();
  {
    const FullDisk full;
    games->setSteps("ten", 5);
    games->submitScore(5, note("score"));
    games->loadScores(note<Scores>("list"));
    games->commit();
    const auto second = open();
    second->signIn(note("in"));
    settle();
  }
  EXPECT_THAT(answers, ElementsAre(HasSubstr("score: "), HasSubstr("list: "), HasSubstr("in: ")));
  // The first instance is kept alive, so the new one reads the file before the old one could store
  // anything on its way out.
  const auto first = std::exchange(games, open());
  signIn();
  EXPECT_EQ(achievements()[0].steps, 0);
  EXPECT_THAT(scores(), ElementsAre());
}

TEST_F(LocalGamesTest, ADamagedStoreIsLeftAloneAndTriedAgain) {
  signIn();
  games->submitScore(5, {});
  games = open();
  const std::string sound = folder.read("games");
  const std::string lastPageLost = sound.substr(0, sound.size() - 4096);
  for (const std::string& damaged :
       {std::string("not a store"), lastPageLost, lastPageLost + std::string(4096, 'x')}) {
    folder.write("games", damaged);
    logged.clear();
    signIn();
    EXPECT_FALSE(games->isSignedIn());
    EXPECT_THAT(logged, HasSubstr(file.string()));
    EXPECT_TRUE(folder.read("games") == damaged);
  }
  // The same instance signs in once the file is whole again, with no need to open a new one.
  folder.write("games", sound);
  signIn();
  EXPECT_EQ(scores().at(0).score, 5);
}

}  // namespace
}  // namespace dovrel

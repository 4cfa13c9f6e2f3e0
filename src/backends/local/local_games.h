#pragma once

#include <filesystem>

#include "backends/local/games_store.h"
#include "platform/device.h"
#include "platform/services.h"
#include "stage/scheduler.h"

namespace dovrel {

/// The name of the operating-system account that runs the app.
std::string accountName();

/// The games service on this device: a file, made at the first sign-in, whose players are the
/// accounts of the operating system. Requests wait in a queue until `commit`.
class LocalGames : public GamesService {
 public:
  /// The usual name of the file, in the private folder.
  static constexpr std::string_view kFileName = "games.sqlite";

  LocalGames(std::filesystem::path file, std::vector<AchievementDefinition> definitions,
             std::string leaderboardId, Scheduler& scheduler, Log log,
             std::string account = accountName());
  /// Commits what is queued. No answer comes afterwards.
  ~LocalGames() override;

  /// Carries out the queued requests in one transaction, and posts their answers once it is on
  /// disk. If it fails they all fail, and nothing has changed. A request whose turn comes while
  /// nobody is signed in fails alone. Unless called sooner, it runs as the scheduler's next event.
  void commit();

  void signIn(Answer<> answer) override;
  void signOut(Answer<> answer) override;
  bool isSignedIn() const override { return signedIn_; }
  std::string playerId() const override { return account_; }

  void loadAchievements(Answer<Achievements> answer) override;
  void setSteps(const std::string& id, int steps) override;
  void incrementSteps(const std::string& id, int steps) override;
  void unlock(const std::string& id) override;

  void submitScore(int score, Answer<> answer) override;
  void loadScores(Answer<Scores> answer) override;
  void showLeaderboard(std::function<void(const Scores&)> showList) override;

 private:
  enum class Kind : std::uint8_t { SignIn, SignOut, Read, Write };

  struct Request {
    Kind kind;
    Action work;
    std::function<void(const std::optional<std::string>& failure)> answer;
    std::optional<std::string> failure;
  };

  template <class T>
  void ask(Kind kind, Answer<T> answer, std::function<void(T& result)> work);
  void change(const std::string& id, std::function<void(const AchievementDefinition&)> work);
  void transact(const std::vector<Request>& batch);

  std::filesystem::path file_;
  std::vector<AchievementDefinition> definitions_;
  std::string leaderboardId_;
  Scheduler& scheduler_;
  Log log_;
  std::string account_;

  std::optional<GamesStore> store_;
  std::vector<Request> queue_;
  std::vector<Request> owed_;  ///< Writes that the store could not take. They lead the next batch.
  bool signedIn_ = false;
};

}  // namespace dovrel

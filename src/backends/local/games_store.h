#pragma once

#include "backends/local/database.h"
#include "platform/services.h"

namespace dovrel {

/// One player's view of the file that holds everybody's achievements and scores. All is done
/// between `begin` and `commit`. Every failure throws std::runtime_error; destroying the store then
/// undoes the transaction.
class GamesStore {
 public:
  /// Refuses a damaged file, and leaves it as it is.
  GamesStore(const std::filesystem::path& file, std::string player);

  void begin(bool writing);
  /// All is on disk when it returns.
  void commit();

  /// Makes the tables if need be. It always writes, so it fails where nothing could be stored.
  void noteSignIn();

  Achievement achievement(const AchievementDefinition& definition);
  /// Never lowers the steps, nor takes them beyond the total, where the achievement unlocks.
  void raiseSteps(const AchievementDefinition& definition, std::int64_t steps);
  void unlock(const AchievementDefinition& definition);

  void raiseScore(const std::string& leaderboard, int score);
  /// Best first. Equal scores share a rank, and the one reached first comes first.
  Scores scores(const std::string& leaderboard);

 private:
  void raise(const std::string& id, std::int64_t steps, bool unlocked);

  Database database_;
  std::string player_;
};

}  // namespace dovrel

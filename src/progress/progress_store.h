#pragma once

#include "progress/leaderboard.h"
#include "progress/trophy_room.h"

namespace dovrel {

struct ProgressStoreNeeds {
  Progress& progress;
  const Situation& situation;
  GamesService& games;
  TrophyRoom& trophies;
  Leaderboard& leaderboard;
  Purse& purse;
  Log log;
  Action afterReadBack;
};

/// Keeps the counters and flags on the games service. In offline mode it sends nothing.
class ProgressStore : ProgressStoreNeeds {
 public:
  explicit ProgressStore(ProgressStoreNeeds needs) : ProgressStoreNeeds(std::move(needs)) {}

  /// Asks for all achievements and reads them back. `then` learns whether that succeeded.
  void load(std::function<void(bool loaded)> then = {});

  /// Writes every counter.
  void fnUpload();
  /// Sets a feat or the migration bonus.
  void earn(Slot flag);
  void countRethrow();

 private:
  void onAchievements(const Achievements& list);
};

}  // namespace dovrel

#pragma once

#include <string>
#include <vector>

#include "platform/services.h"
#include "state/progress.h"

namespace dovrel {

// How the progress vectors are kept on the games service: a counter as the steps of an incremental
// achievement, a flag as an unlocked one.

/// The achievement that carries a counter, a feat or the migration bonus.
std::string achievementOf(Slot slot);
/// The achievement that records a shop item as owned.
std::string itemAchievement(int item);
/// The achievement of victory tier 0 to 7.
std::string tierAchievement(int tier);

struct CounterStep {
  std::string achievement;
  Slot slot;
};

/// The 109 writes of an upload, in their order.
std::vector<CounterStep> counterSteps();

/// Every achievement, for setting the service up.
std::vector<AchievementDefinition> achievementDefinitions();

/// Takes a list that the service reported into the vectors. Counters are replaced; flags only rise.
void readBack(const Achievements& list, Progress& progress);

}  // namespace dovrel

/*
 * Sends progress to the games service and reads it back. Changes are made in progress first and
 * then sent; a load fills progress before the trophies, scores and balance are refreshed.
 */
#include "progress/progress_store.h"

#include "state/achievements.h"

namespace dovrel {

void ProgressStore::load(std::function<void(bool)> then) {
  games.loadAchievements([this, then = std::move(then)](const Reply<Achievements>& reply) {
    reply.value ? onAchievements(*reply.value) : log("something went wrong: " + reply.reason);
    if (then) then(reply.value.has_value());
  });
}

void ProgressStore::onAchievements(const Achievements& list) {
  for (const Achievement& achievement : list) {
    log("Name:" + achievement.name + " (id=" + achievement.id + ")");
    log("Description:" + achievement.description);
    log("Updated at:" + std::to_string(achievement.updatedAt));
    log(achievement.unlocked ? "Unlocked? YES" : "Unlocked? NO");
  }
  readBack(list, progress);
  trophies.fnHaveTrophy();
  leaderboard.requestScores();
  // Works with the total at hand; the answer to requestScores comes later and computes the balance
  // again.
  purse.fnTAM();
  afterReadBack();
}

void ProgressStore::fnUpload() {
  if (situation.offVar) return;
  // Sends totals, not differences, so a later upload makes up for one that was missed.
  for (const auto& [achievement, slot] : counterSteps())
    games.setSteps(achievement, progress.sp[slot]);
}

void ProgressStore::earn(Slot flag) {
  progress.sp[flag] = 1;
  if (situation.online()) games.unlock(achievementOf(flag));
}

void ProgressStore::countRethrow() {
  progress.raise(rethrowsUsed);
  // The mode is not tested here, so the caller must keep offline re-throws out.
  games.incrementSteps(achievementOf(rethrowsUsed), 1);
}

}  // namespace dovrel

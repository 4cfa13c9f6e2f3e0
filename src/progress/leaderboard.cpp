/*
 * Keeps the player's earned total in step with the games service and draws the rankings. A reward
 * is added to the highest known total, submitted, and followed by a request whose answer
 * overwrites the stored total, refills the rows and updates the balance. The full list is held in
 * all_ and shown a page at a time.
 */
#include "progress/leaderboard.h"

#include <algorithm>

namespace dovrel {
namespace {

void fillRows(const std::vector<ScoreRow>& rows, const Scores& scores, std::size_t first) {
  for (std::size_t place = first; const ScoreRow& row : rows) {
    // place stops at the end of the list, so leftover rows are blanked and do not keep old
    // entries.
    const ScoreEntry* entry = place < scores.size() ? &scores[place++] : nullptr;
    row.rank.setText(entry ? std::to_string(entry->rank) : "");
    row.score.setText(entry ? std::to_string(entry->score) : "");
    row.name.setText(entry ? entry->playerName : "");
  }
}

}  // namespace

Leaderboard::Leaderboard(LeaderboardNeeds needs) : LeaderboardNeeds(std::move(needs)) {
  screens.gameMode.classementsBtn.onTap([this] {
    if (situation.online()) replace(screens.gameMode.root, screens.classements.root);
  });
  screens.classements.retour.onTap([this] { fnClassementsRetour(); });
  screens.classements.b6.onTap([this] { fnLB6(); });
  screens.allScores.retour.onTap([this] { screens.allScores.root.hide(); });
  screens.allScores.next.onTap(
      [this] { showAllFrom(firstShown_ + screens.allScores.rows.size()); });
}

void Leaderboard::requestScores() {
  games.loadScores([this](const Reply<Scores>& reply) {
    reply.value ? onScoresLoaded(*reply.value) : log("something went wront:" + reply.reason);
  });
}

void Leaderboard::submitReward(int reward) {
  // The stored total can lag behind the last submission, whose answer comes later, so the highest
  // figure is used. With 40 noted, 38 stored and 44 submitted, a reward of 6 gives 50. The sum is
  // 64-bit so that it cannot overflow before it is saturated.
  sc = saturated(std::int64_t{std::max({tempSP, progress.sp[earnedAmulets], sc})} + reward);
  // The score is copied, since sc may have risen by the time the answer arrives.
  games.submitScore(sc, [this, score = sc](const Reply<>& reply) {
    log(reply.value ? numbered("the score ", score) + " submitted to leaderboard " +
                          std::string(kLeaderboardId)
                    : "something went wrong: " + reply.reason);
  });
  requestScores();
}

void Leaderboard::onScoresLoaded(const Scores& scores) {
  screens.splash.infoTxt.setText("Loading Scores");
  if (scores.empty()) return;
  for (const ScoreEntry& entry : scores) {
    log(numbered("score: ", entry.score) + numbered(" (", entry.score) + ")");
    log(numbered("rank: ", entry.rank) + numbered("'", entry.rank) + ")");
    log("player: " + entry.playerName + " (id=" + entry.playerId + ")");
    if (entry.playerId != games.playerId()) continue;
    progress.sp[earnedAmulets] = entry.score;
    screens.classements.own.rank.setNumber(entry.rank);
    screens.classements.own.score.setNumber(entry.score);
    texts.write(screens.classements.own.name, "ranking.me");
  }
  fillRows(screens.classements.rows, scores, 0);
  purse.fnTAM();
}

void Leaderboard::fnClassementsRetour() {
  replace(screens.classements.root, screens.gameMode.root);
}

void Leaderboard::fnLB6() {
  games.showLeaderboard([this](const Scores& scores) {
    all_ = scores;
    showAllFrom(0);
    screens.allScores.root.show();
  });
}

void Leaderboard::showAllFrom(std::size_t first) {
  // Past the end it wraps: with 25 entries and 10 rows, pages begin at 0, 10, 20 and then 0 again.
  firstShown_ = first < all_.size() ? first : 0;
  fillRows(screens.allScores.rows, all_, firstShown_);
  screens.allScores.next.show(all_.size() > screens.allScores.rows.size());
}

}  // namespace dovrel

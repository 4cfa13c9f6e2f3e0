/*
 * Closes a finished game. A win against the computer is booked if the network allows, shown, saved
 * and then rewarded; a loss or a win between persons skips both the booking and the reward. Each
 * ending goes through showPanel, which ends the turn before the result appears.
 */
#include "match/outcome.h"

namespace dovrel {
namespace {

constexpr Millis kFastWin = 6min;
constexpr int kRewardPerLevel = 2;
constexpr int kChallengeFactor = 3;

}  // namespace

void Outcome::win(bool whitewash) {
  // Booking comes before the headline is built, so the number passed to it includes a win that was
  // booked.
  if (monitor.available()) book(clock.Chrono_Stop(), whitewash);
  showPanel("result.win", {std::to_string(progress.sp[victoryCount])});
  save.writeObject();
  if (situation.online()) leaderboard.requestScores();
  fnSc();
}

void Outcome::lose(bool whitewash) {
  showPanel("result.loss");
  if (whitewash) store.earn(feat07);
}

void Outcome::winBetweenPersons(Side winner) {
  showPanel("result.winner",
            {winner == Side::Player1 ? progress.playerName() : progress.nom2.value_or("")});
  save.writeObject();
}

void Outcome::book(Millis timePassed, bool whitewash) {
  // The test is strict: a win at exactly six minutes earns neither.
  if (timePassed < kFastWin) {
    store.earn(featTimer);
    trophies.light(kFastWinTrophy);
  }
  if (whitewash) store.earn(feat70);
  progress.raise(victoryCount);
  if (const BossEntry* boss = bossByMode(situation.mode)) progress.raise(boss->winSlot);
  store.fnUpload();
}

void Outcome::showPanel(std::string_view headline, TextTable::Values values) {
  turn.end();
  clock.Chrono_Stop();
  fnVictoireTexte();
  texts.write(victoire.winP1Text, headline, values);
  victoire.root.show();
}

void Outcome::fnVictoireTexte() {
  save.readObject();
  for (const BossEntry& boss : bossArray) {
    victoire.counters[boss.number - 1]->setNumber(progress.sp[boss.winSlot]);
  }
}

void Outcome::fnSc() {
  const int plain = kRewardPerLevel * static_cast<int>(progress.difficulty());
  // Without the first test, no challenger and a mode without a boss would compare equal, null to
  // null, and triple the reward.
  const bool tripled = situation.challenger && situation.challenger == bossByMode(situation.mode);
  const int reward = tripled ? plain * kChallengeFactor : plain;
  std::string line = numbered("+ ", plain);
  // With a difficulty of 2, plain is 4 and the tripled reward 12, so the line reads + 4 x 3 = 12!
  if (tripled) line += numbered(" x ", kChallengeFactor) + numbered(" = ", reward) + "!";
  victoire.amW.setText(line);
  victoire.amulette.show();
  if (situation.offVar) return;
  leaderboard.submitReward(reward);
  purse.expect(reward);
}

void Outcome::clearReward() {
  victoire.amW.setText("");
  victoire.amulette.hide();
}

}  // namespace dovrel

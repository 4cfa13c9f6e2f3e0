/*
 * Starts games and leaves them. The solo and two-person ways in prepare the looks and the second
 * player's plate, then meet in one common start. A fight is a solo start whose opponent, mode and
 * looks are then replaced. Leaving a game goes through another solo start, which is undone at
 * once.
 */
#include "campaigns/game_setup.h"

#include "campaigns/powers.h"

namespace dovrel {

GameSetup::GameSetup(GameSetupNeeds needs) : GameSetupNeeds(needs) {
  screens.gameMode.dovrel.solo.onTap([this] { fnSolo(dovrel); });
  screens.gameMode.talvik.solo.onTap([this] { fnSolo(talvik); });
  screens.gameMode.dovrel.multi.onTap([this] { fnMulti(); });
  screens.uiP2.continuer.onTap([this] { fnUIP2(); });
  screens.uiP2.retour.onTap([this] { fnUIP2Retour(); });
  screens.scenario.masquer.onTap([this] { screens.scenario.root.hide(); });
  screens.dovrel.retour.onTap([this] { fnSoloRetour(); });
  screens.talvik.retour.onTap([this] { fnSoloRetour(); });
  screens.confirmation.oui.onTap([this] { fnConfirmationOui(); });
  screens.confirmation.non.onTap([this] {
    sound.fnClick();
    screens.confirmation.root.hide();
  });
  screens.victoire.root.onTap([this] {
    sound.fnClick();
    // Leaves as a confirmed exit does, without the question.
    fnConfirmationOui();
    screens.victoire.root.hide();
  });
  screens.match.hideNum.onTap([this] {
    sound.fnClick();
    screens.grounds.caseNum.show(!screens.grounds.caseNum.isShown());
  });
  screens.menu1Player.button.onTap([this] {
    sound.fnClick();
    replace(screens.menu1Player.root, screens.gameMode.root);
    screens.dovrel.s_tiles.hide();
  });
}

// Expects the looks and the second player's plate to be set already. The banner flag is cleared
// ahead of the save.
void GameSetup::start(Game& game, Mode mode) {
  screens.gameMode.root.hide();
  turn.begin(game, mode);
  game.open();
  game.fnDepart();
  for (const Side side : kSides) screens.match.tallies[side].root.show();
  progress.sp[powerBannerShown] = 0;
  purse.showOnPlate();
  profile.showName();
  titles.fnPeople3();
  clock.Chrono_Start();
  save.writeObject();
  if (progress.sp[playerForm] == 0) profile.fnSexe();
}

void GameSetup::fnSolo(Game& game) {
  sound.fnClick();
  outcome.clearReward();
  looks.wearOwn();
  looks.fnChangeBatonnet();
  fnNomAdversaire();
  start(game, Mode::Solo);
  if (situation.online()) leaderboard.requestScores();
  leaderboard.noteTotal();
}

void GameSetup::fnNomAdversaire() {
  constexpr int kSpirits = 16;
  constexpr int kFirstWithVowel = 14;
  const int spirit = random.random(1, kSpirits);
  const Plate& plate = screens.match.plates.player2;
  // Spirits below 14 take the plain caption and those from 14 on the one for a vowel: 15 gets
  // "esprit.ofVowel" and the name numbered 15.
  texts.write(plate.titre, spirit < kFirstWithVowel ? "esprit.of" : "esprit.ofVowel");
  texts.write(plate.nom, numbered("esprit.", spirit));
}

void GameSetup::startFight(Game& game, const BossEntry& boss) {
  // Comes first, because it puts on the player's own looks, names a random spirit and begins in
  // solo mode, all of which the lines below replace.
  fnSolo(game);
  const Plate& plate = screens.match.plates.player2;
  texts.write(plate.nom, numbered("nom.", boss.number));
  texts.write(plate.titre, numbered("titre.", boss.number), {std::to_string(kTurnsToSunrise)});
  turn.setMode(boss.bossMode());
  // The solo start has already run this once; it runs again now that the boss's mode is set.
  game.fnDepart();
  looks.wear(boss.bossSet(), boss.bossBoard());
  // The solo start saved before the boss's looks were on, hence a second save.
  save.writeObject();
  screens.scenario.embleme.gotoFrame(boss.number);
  screens.scenario.root.show();
  texts.fnLangue();
}

void GameSetup::fnMulti() {
  sound.fnClick();
  replace(screens.gameMode.root, screens.uiP2.root);
  profile.showName();
  // The name given last time, or the default phrase until there is one.
  screens.uiP2.p2Text.setText(progress.nom2.value_or(texts.phrase("player2.default")));
}

void GameSetup::fnUIP2() {
  sound.fnClick();
  screens.uiP2.root.hide();
  // Stored before the save, and offered again by fnMulti the next time.
  progress.nom2 = screens.uiP2.p2Text.text();
  save.writeObject();
  fnMulti2();
}

void GameSetup::fnMulti2() {
  sound.fnClick();
  looks.fnChangePion();
  looks.fnChangePlateau();
  const Plate& plate = screens.match.plates.player2;
  // The field still holds the name although its screen is hidden by now.
  plate.nom.setText(screens.uiP2.p2Text.text());
  texts.write(plate.titre, "player2.caption");
  // Games for two are played on this board only.
  start(dovrel, Mode::TwoPersons);
}

void GameSetup::fnUIP2Retour() {
  sound.fnClick();
  replace(screens.uiP2.root, screens.gameMode.root);
}

void GameSetup::fnSoloRetour() {
  sound.fnClick();
  // Only asks: the game and its clock go on until the answer is yes.
  screens.confirmation.root.show();
}

// The solo start is the reset that the next game relies on.
void GameSetup::fnConfirmationOui() {
  sound.fnClick();
  // This opens a board, starts the clock and hides the mode screen, so the steps that leave, stop
  // and close must follow it, and the mode screen is brought back near the end.
  fnSolo(dovrel);
  turn.leave();
  banner.fnCrue();
  clock.Chrono_Stop();
  // The game being left may be on either board, so both are closed.
  dovrel.close();
  talvik.close();
  replace(screens.confirmation.root, screens.gameMode.root);
  purse.showEverywhere();
}

}  // namespace dovrel

/*
 * Runs the dialogs where player 1 sets a name, a form of address and a difficulty. Form and level
 * go into progress.sp and are saved as soon as they are tapped, with 0 standing for no choice yet;
 * the name is stored only on confirming, which also opens the difficulty dialog while no level is
 * set. Closing either dialog rewrites the titles and then the hearts.
 */
#include "campaigns/profile.h"

namespace dovrel {
namespace {

/// The forms of address from this one on are those of the "other" button's panel.
constexpr int kFirstOtherForm = 3;

/// Marks the button whose place, from 1, is `chosen`.
void markChosen(std::span<Element* const> buttons, int chosen) {
  // The old place is compared before it steps on, so 2 marks the second button and 0 marks none.
  for (int place = 1; Element * button : buttons)
    button->gotoFrame(place++ == chosen ? kChosen : kPlain);
}

}  // namespace

Profile::Profile(ProfileNeeds needs) : ProfileNeeds(needs) {
  screens.gameMode.sexeBtn.onTap([this] { fnSexe(); });
  screens.uiP2.sexeP1.onTap([this] { fnSexe(); });
  screens.sexe.sexeA.onTap([this] { fnSexeA(); });
  screens.sexe.valider.onTap([this] { fnSexeValider(); });
  for (int form = 1; Element * button : screens.sexe.forms) {
    // The number is captured by value, so each button keeps its own while the loop counts on.
    button->onTap([this, form] { chooseForm(form); });
    ++form;
  }

  screens.gameMode.changeDifficulty.onTap([this] { fnDifficulty(); });
  screens.chooseDifficulty.enregistrer.onTap([this] { fnDifficultyClose(); });
  for (int level = 1; Element * button : screens.chooseDifficulty.levels) {
    button->onTap([this, level] {
      progress.sp[difficultyLevel] = level;
      showDifficulty();
      save.writeObject();
    });
    ++level;
  }
}

void Profile::fnSexe() {
  sound.fnClick();
  screens.sexe.root.show();
  screens.sexe.player1.setText(progress.playerName());
  if (progress.wording()) highlightForm(progress.sp[playerForm]);
}

void Profile::chooseForm(int form) {
  sound.fnClick();
  progress.sp[playerForm] = form;
  save.writeObject();
  // Forms 1 and 2 close the panel of other forms; from 3 on it stays open.
  screens.sexe.sexeAutre.show(form >= kFirstOtherForm);
  highlightForm(form);
}

void Profile::fnSexeA() {
  sound.fnClick();
  screens.sexe.sexeAutre.show();
  // Opening the panel stores nothing. With form 1 or 2 set, 0 is passed to clear every mark, which
  // also makes sexeA plain; that is why it is marked again afterwards.
  highlightForm(progress.sp[playerForm] >= kFirstOtherForm ? progress.sp[playerForm] : 0);
  screens.sexe.sexeA.gotoFrame(kChosen);
}

void Profile::highlightForm(int form) {
  markChosen(screens.sexe.forms, form);
  screens.sexe.sexeA.gotoFrame(form >= kFirstOtherForm ? kChosen : kPlain);
}

void Profile::fnSexeValider() {
  sound.fnClick();
  TextField& name = screens.sexe.player1;
  if (name.text() == "Joueur" || progress.sp[playerForm] == 0) name.setText("?");
  // fnDifficulty reads the save, and here it does so before the new name goes into nom1 and is
  // written.
  if (progress.sp[difficultyLevel] == 0) fnDifficulty();
  screens.sexe.root.hide();
  screens.sexe.sexeAutre.hide();
  progress.nom1 = name.text();
  save.writeObject();
  showName();
  titles.fnPeople3();
  // Has to follow fnPeople3, so that in the Trial the hearts end up on the plates and not the
  // captions.
  powers.showHearts();
  titles.fnSexeTitre();
}

void Profile::showName() {
  screens.match.plates.player1.nom.setText(progress.playerName());
  screens.uiP2.p1.setText(progress.playerName());
}

void Profile::fnDifficulty() {
  save.readObject();
  screens.chooseDifficulty.root.show();
  showDifficulty();
}

void Profile::showDifficulty() {
  // Level 0 is kept apart from progress.difficulty(): it selects the text numbered 0 and leaves
  // every button unmarked.
  const int level = progress.sp[difficultyLevel] == 0 ? 0 : static_cast<int>(progress.difficulty());
  texts.write(screens.chooseDifficulty.currentTxt, numbered("difficulty.", level));
  markChosen(screens.chooseDifficulty.levels, level);
}

void Profile::fnDifficultyClose() {
  // The dialog stays open until a level has been picked.
  if (progress.sp[difficultyLevel] == 0) return;
  screens.chooseDifficulty.root.hide();
  texts.fnLangue();
  titles.fnPeople3();
  powers.showHearts();
}

}  // namespace dovrel

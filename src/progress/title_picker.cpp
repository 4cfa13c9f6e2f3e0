/*
 * Runs the two-page screen on which a player chooses a title. The root's frame number is the
 * current page: showPage sets it and the handlers read it. A tap on a badge either opens a popup
 * on how to earn the title, or saves the choice and redraws the page to move the marker.
 */
#include "progress/title_picker.h"

#include "progress/trophy_room.h"

namespace dovrel {

TitlePicker::TitlePicker(TitlePickerNeeds needs) : TitlePickerNeeds(needs) {
  hub.changeTitreBtn.onTap([this] { fnChangeTitreUI(); });
  screen.retour.onTap([this] { fnTitreRetour(); });
  screen.next.onTap([this] {
    sound.fnClick();
    showPage(2);
  });
  screen.erreur.onTap([this] { fnTitreRetourBtn(); });
  for (int title = 1; title <= kTitleCount; ++title) {
    screen.badges[title - 1].root.onTap([this, title] { choose(title); });
  }
}

void TitlePicker::fnChangeTitreUI() {
  sound.fnClick();
  replace(hub.root, screen.root);
  showPage(1);
}

void TitlePicker::fnTitreRetour() {
  sound.fnClick();
  // Page 2 only goes back to page 1; page 1 leaves for the hub.
  if (screen.root.frame() == 1) replace(screen.root, hub.root);
  showPage(1);
}

void TitlePicker::fnTitreRetourBtn() {
  sound.fnClick();
  screen.erreur.close();
}

void TitlePicker::onBackKey() {
  if (screen.erreur.isOpen()) return fnTitreRetourBtn();
  // Setting the frame to 1 makes fnTitreRetour leave the screen from either page.
  screen.root.gotoFrame(1);
  fnTitreRetour();
}

void TitlePicker::showPage(int page) {
  screen.root.gotoFrame(page);
  for (Element* marker : screen.markers) marker->hide();
  const int title = progress.sp[titleIndex];
  const int before = kTitlesPerPage * (page - 1);
  // A title of 0 fails the first test even on page 1, where before is 0, so no marker is shown.
  if (title <= before || title > before + kTitlesPerPage) return;
  screen.markers[page - 1]->gotoFrame(title - before);
  screen.markers[page - 1]->show();
}

void TitlePicker::choose(int title) {
  sound.fnClick();
  const auto [rule, lockFrame] = titleEntry(title);
  if (!isReached(rule, progress)) {
    const auto& popup = screen.erreur.open(progress.language(), lockFrame);
    texts.write(popup.titreTxt, "lock.title");
    popup.texte.setText(howToEarn(rule, texts));
    return;
  }
  progress.sp[titleIndex] = title;
  save.writeObject();
  titles.fnPeople3();
  showPage(screen.root.frame());
}

}  // namespace dovrel

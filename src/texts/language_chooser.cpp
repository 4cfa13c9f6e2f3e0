/*
 * Lets the person pick a language, leads to the shop when its pack is not owned, and otherwise
 * stores the choice and rewrites the texts and titles.
 */
#include "texts/language_chooser.h"

namespace dovrel {

LanguageChooser::LanguageChooser(LanguageChooserNeeds needs)
    : LanguageChooserNeeds(std::move(needs)) {
  langBtn.onTap([this] {
    // Drawn afresh at each opening, as a pack may have become owned since the last one.
    showLocks();
    langUI.root.show();
  });
  for (const Language language : kLanguages) {
    langUI.buttons[indexOf(language)]->onTap([this, language] { choose(language); });
  }
  showLocks();
}

bool LanguageChooser::isOpen(Language language) const {
  if (language == Language::Spanish) return progress.owns(ownsLangEsp);
  return language != Language::Catalan || progress.owns(ownsLangCat);
}

void LanguageChooser::showLocks() {
  for (const Language language : kLanguages) {
    langUI.buttons[indexOf(language)]->gotoFrame(isOpen(language) ? kOpen : kLocked);
  }
}

void LanguageChooser::choose(Language language) {
  // The answer comes too late for this tap, but serves the next.
  if (language == Language::Spanish || language == Language::Catalan) reloadAchievements();
  if (!isOpen(language)) return gotoBoutique.show();

  progress.sp[uiLanguage] = static_cast<int>(language);
  // Written at once, or the next reading of the record would bring the old language back.
  save.writeObject();
  langUI.root.hide();
  texts.fnLangue();
  titles.fnPeople3();
  titles.fnSexeTitre();
}

}  // namespace dovrel

/*
 * Connects the main menu, the rewards hub, the two rules screens and the link buttons to what they
 * open. A rules screen is a row of pages: next turns forward, back turns backward, and back on
 * page 1 closes it. showPage and turnRules refresh the texts after changing the frame, so that the
 * page now showing gets its words.
 */
#include "shell/menus.h"

namespace dovrel {

Menus::Menus(MenusNeeds needs) : MenusNeeds(needs) {
  MainMenu& menu = screens.gameMode;
  menu.jouer.onTap([this] { showPage(MainMenu::Play); });
  menu.menuBtn.onTap([this] { showPage(MainMenu::Options); });
  menu.jouerRetour2.onTap([this] { showPage(MainMenu::Home); });
  menu.menuRetour.onTap([this] { showPage(MainMenu::Home); });

  menu.recompenses.onTap([this] {
    sound.fnClick();
    screens.recompensesUI.root.show();
  });
  screens.recompensesUI.retour.onTap([this] { fnRecUIRetour(); });
  menu.autres.onTap([this] { replace(screens.gameMode.root, screens.autresapps.root); });
  screens.autresapps.retour.onTap([this] { fnRetourAutres(); });
  wireRules(screens.regles, menu.dovrel.regles);
  wireRules(screens.regles2, menu.talvik.regles);

  for (const Kit::LinkButton& link : screens.kit.linkButtons) {
    // The handler keeps a reference into linkButtons, so that list must not grow or move
    // afterwards.
    link.button->onTap([this, &link] { device.openAddress(link.address); });
  }
}

void Menus::showPage(MainMenu::Page page) {
  screens.gameMode.root.gotoFrame(page);
  texts.fnLangue();
}

void Menus::fnRecUIRetour() {
  sound.fnClick();
  screens.recompensesUI.root.hide();
}

void Menus::fnRetourAutres() { replace(screens.autresapps.root, screens.gameMode.root); }

void Menus::wireRules(const RulesScreen& rules, Element& opener) {
  opener.onTap([this, &rules] {
    sound.fnClick();
    rules.root.show();
    rules.exemplesSticks.play(RulesScreen::kExamples);
    texts.fnLangue();
  });
  rules.retour.onTap([this, &rules] { fnCloseRegles(rules); });
  rules.next.onTap([this, &rules] {
    sound.fnClick();
    // On the last page the click still sounds, but nothing turns.
    if (rules.root.frame() < RulesScreen::kPageCount) turnRules(rules, 1);
  });
}

void Menus::fnCloseRegles(const RulesScreen& rules) {
  sound.fnClick();
  // From page 3 this goes to page 2 and stops there; only page 1 reaches the closing below.
  if (rules.root.frame() > 1) return turnRules(rules, -1);
  rules.root.hide();
  // Each starts again when it is next needed; hidden, neither draws.
  rules.exemplesPions.stop();
  rules.exemplesSticks.stop();
}

void Menus::turnRules(const RulesScreen& rules, int steps) {
  // The callers keep the result within the pages, as there is no check here.
  rules.root.gotoFrame(rules.root.frame() + steps);
  rules.exemplesPions.play(RulesScreen::kExamples);
  texts.fnLangue();
}

void Menus::closeRules(const RulesScreen& rules) {
  // On page 1 fnCloseRegles closes instead of turning, so one call is enough from any page.
  rules.root.gotoFrame(1);
  fnCloseRegles(rules);
}

}  // namespace dovrel

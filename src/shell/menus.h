#pragma once

#include "sound/sound.h"
#include "texts/texts.h"

namespace dovrel {

struct MenusNeeds {
  Sound& sound;
  Texts& texts;
  Device& device;
  Screens& screens;
};

/// The pages of the main menu, the plain screens that hang off it, and the links to the outside.
class Menus : MenusNeeds {
 public:
  explicit Menus(MenusNeeds needs);

  void showPage(MainMenu::Page page);
  /// Closes a rules screen from any page.
  void closeRules(const RulesScreen& rules);
  void fnRecUIRetour();
  void fnRetourAutres();

 private:
  void wireRules(const RulesScreen& rules, Element& opener);
  void fnCloseRegles(const RulesScreen& rules);
  void turnRules(const RulesScreen& rules, int steps);
};

}  // namespace dovrel

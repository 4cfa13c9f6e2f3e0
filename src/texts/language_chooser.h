#pragma once

#include "texts/texts.h"
#include "texts/title_lists.h"

namespace dovrel {

struct LanguageChooserNeeds {
  Progress& progress;
  SaveFile& save;
  Texts& texts;
  TitleLists& titles;
  LanguageDialog& langUI;
  Element& langBtn;
  Element& gotoBoutique;
  Action reloadAchievements;
};

/// French and English at any time; Spanish and Catalan once their pack is owned.
class LanguageChooser : LanguageChooserNeeds {
 public:
  explicit LanguageChooser(LanguageChooserNeeds needs);

  void showLocks();

 private:
  bool isOpen(Language language) const;
  void choose(Language language);
};

}  // namespace dovrel

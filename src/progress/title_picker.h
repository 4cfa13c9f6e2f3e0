#pragma once

#include "sound/sound.h"
#include "texts/texts.h"
#include "texts/title_lists.h"

namespace dovrel {

struct TitlePickerNeeds {
  Progress& progress;
  SaveFile& save;
  Sound& sound;
  Texts& texts;
  TitleLists& titles;
  TitlesScreen& screen;
  CustomiseHub& hub;
};

/// The two pages of titles. A chosen title stays chosen, even when its rule no longer holds.
class TitlePicker : TitlePickerNeeds {
 public:
  explicit TitlePicker(TitlePickerNeeds needs);

  /// Closes the lock pop-up if that is open, and the screen otherwise.
  void onBackKey();

 private:
  void fnChangeTitreUI();
  void fnTitreRetour();
  void fnTitreRetourBtn();
  void showPage(int page);
  void choose(int title);
};

}  // namespace dovrel

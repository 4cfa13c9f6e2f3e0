#pragma once

#include "campaigns/powers.h"
#include "sound/sound.h"
#include "texts/texts.h"
#include "texts/title_lists.h"

namespace dovrel {

struct ProfileNeeds {
  Progress& progress;
  SaveFile& save;
  Sound& sound;
  Texts& texts;
  TitleLists& titles;
  Powers& powers;
  Screens& screens;
};

/// The dialogs for player 1's name and form of address, and for the difficulty.
class Profile : ProfileNeeds {
 public:
  explicit Profile(ProfileNeeds needs);

  /// Opens the profile dialog. Saving it leads on to the difficulty while none is chosen.
  void fnSexe();

  /// Writes the name on the plate and on the two-person screen.
  void showName();

 private:
  void chooseForm(int form);
  void fnSexeA();
  void highlightForm(int form);
  void fnSexeValider();

  void fnDifficulty();
  void showDifficulty();
  void fnDifficultyClose();
};

}  // namespace dovrel

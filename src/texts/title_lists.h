#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "screens/screens.h"
#include "state/save_file.h"

namespace dovrel {

/// The texts of the root's `liste` children, trimmed. One that is blank is no entry, and a
/// document that is not well formed has none.
std::vector<std::string> parseTitleList(const std::string& xml);

struct TitleListsNeeds {
  const Progress& progress;
  SaveFile& save;
  const Assets& assets;
  Screens& screens;
};

/// The wording of the titles, by language and form of address.
class TitleLists : TitleListsNeeds {
 public:
  explicit TitleLists(TitleListsNeeds needs);

  /// Writes the chosen title on player 1's plate. With no form of address the line keeps its text;
  /// a title that the list lacks leaves it empty.
  void fnPeople3();

  /// Words the badges of the title chooser for the stored language and form of address.
  void fnSexeTitre();

 private:
  std::string entry(Wording wording, int title) const;

  std::array<std::vector<std::string>, kLanguages.size()> lists_;
};

}  // namespace dovrel

#pragma once

#include <array>
#include <optional>

#include "platform/assets.h"
#include "screens/screens.h"
#include "texts/text_table.h"

namespace dovrel {

struct TextsNeeds {
  const Progress& progress;
  const Situation& situation;
  const Assets& assets;
  Screens& screens;
};

/// Puts the interface language on the screens.
class Texts : TextsNeeds {
 public:
  explicit Texts(TextsNeeds needs) : TextsNeeds(needs) {}

  /// The text refresh: rewrites every screen, shown or not, for the language, the pages and the
  /// game in play. While no language is chosen it opens the language chooser instead.
  void fnLangue();

  /// The share of the refresh that fills the wording of drawings.
  void writeCaptions();

  /// Writes a phrase of the language. With no language the field keeps its text.
  void write(TextField& field, std::string_view id, TextTable::Values values = {});
  /// Empty with no language.
  std::string phrase(std::string_view id, TextTable::Values values = {});

  /// A language's table, read when it is first needed.
  const TextTable& tableOf(Language language);

 private:
  /// Null with no language.
  const TextTable* table();
  void writeArena(const Arena& arena, ActiveBoard board);
  void writeBoss(const BossTexts& fields, const BossEntry& boss, ActiveBoard board);

  std::array<std::optional<TextTable>, kLanguages.size()> tables_;
};

}  // namespace dovrel

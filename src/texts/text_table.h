#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stage/element.h"
#include "state/situation.h"

namespace dovrel {

/// One language's file of assets/texts, bound to the fields of the stage:
///
///     <phrase id="back">back</phrase>
///     <screen name="regles regles2">
///       <text field="bBasGauche">{back}</text>
///       <text field="t9 t9b" page="2" net="online" mode="8" board="talvik">...</text>
///     </screen>
///
/// Code asks for a phrase by its id. A text goes into each of its fields on each of its screens
/// when all its conditions hold, a later one over an earlier one. Blanks are kept, `\n` breaks the
/// line, `{id}` stands for an earlier phrase, and `{1}`, `{2}` for values given at run time.
class TextTable {
 public:
  using Values = std::initializer_list<std::string>;

  /// Throws when the file is not well formed or names a field that the stage lacks.
  TextTable(const std::string& xml, Element& stage);

  /// Writes every text whose conditions hold.
  void write(const Situation& situation) const;

  /// Throws for an id that the file lacks.
  std::string phrase(std::string_view id, Values values = {}) const;
  bool has(std::string_view id) const { return phrases_.contains(id); }

 private:
  struct Entry {
    TextField* field;
    const Element* screen;
    std::string text;
    int page;  ///< 0 for any.
    Mode mode;
    ActiveBoard board;
    std::optional<bool> online;
  };

  /// Replaces each `{name}` that is an earlier phrase or a given value.
  std::string expand(std::string_view text, Values values) const;

  std::map<std::string, std::string, std::less<>> phrases_;
  std::vector<Entry> entries_;
};

}  // namespace dovrel

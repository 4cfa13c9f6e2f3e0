/*
 * Loads one list of titles per language at construction and looks titles up by form of address and
 * number. A list is one flat sequence, with a block of kTitleCount + 1 entries for each form of
 * address. The plate and the badges of the chooser both take their wording from the same lookup,
 * which answers with an empty string when there is no language or no such entry.
 */
#include "texts/title_lists.h"

#include <pugixml.hpp>

namespace dovrel {

std::vector<std::string> parseTitleList(const std::string& xml) {
  pugi::xml_document document;
  if (!document.load_string(xml.c_str(), pugi::parse_default | pugi::parse_trim_pcdata)) return {};
  std::vector<std::string> entries;
  for (const pugi::xml_node node : document.document_element().children("liste")) {
    // A skipped blank holds no place, so the entries after it move up by one, and lookups go by
    // place.
    if (*node.child_value() != '\0') entries.emplace_back(node.child_value());
  }
  return entries;
}

TitleLists::TitleLists(TitleListsNeeds needs) : TitleListsNeeds(needs) {
  constexpr std::array kFiles = {"titres.xml", "titresEN.xml", "titresES.xml", "titresCA.xml"};
  for (const Language language : kLanguages) {
    lists_[indexOf(language)] = parseTitleList(assets.read(kFiles[indexOf(language)]));
  }
}

std::string TitleLists::entry(Wording wording, int title) const {
  const auto language = progress.language();
  if (!language || title < 0 || title > kTitleCount) return {};
  const auto& list = lists_[indexOf(*language)];
  // Title 0 is the first entry of its block. For wording value 1 and title 2 the place is
  // kTitleCount + 3.
  const int place = (kTitleCount + 1) * static_cast<int>(wording) + title;
  return place < std::ssize(list) ? list[place] : "";
}

void TitleLists::fnPeople3() {
  if (const auto wording = progress.wording()) {
    screens.match.plates.player1.titre.setText(entry(*wording, progress.sp[titleIndex]));
  }
}

void TitleLists::fnSexeTitre() {
  // The save is read before language and wording are taken from the progress, so that the badges
  // follow what is stored.
  save.readObject();
  const auto language = progress.language();
  if (!language) return;
  const auto wording = progress.wording();
  const auto& badges = screens.changeTitreUI.badges;
  for (int title = 1; title <= kTitleCount; ++title) {
    // Without a form of address the badges are still worded, in the masculine, but their frames
    // and the button's stay as they are.
    badges[title - 1].titre.setText(entry(wording.value_or(Wording::Masculine), title));
  }
  if (!wording) return;
  // Frames count from 1, three to a language: language index 1 with wording value 2 gives 3 + 2 +
  // 1 = 6.
  const int frame = 3 * indexOf(*language) + static_cast<int>(*wording) + 1;
  for (const auto& badge : badges) badge.root.gotoFrame(frame);
  screens.gameMode.emptyBtn.gotoFrame(frame);
}

}  // namespace dovrel

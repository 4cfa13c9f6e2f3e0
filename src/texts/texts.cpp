/*
 * Fills the text fields of the screens from the chosen language's table. A table is read from its
 * XML file on first use and then kept, while each write looks up the current language again, so
 * fields change language only when they are written anew. The refresh starts with the fixed
 * captions and goes on to the texts that depend on the challenger, the arena pages and the game in
 * play.
 */
#include "texts/texts.h"

namespace dovrel {

const TextTable& Texts::tableOf(Language language) {
  constexpr std::array kFiles = {"texts/fr.xml", "texts/en.xml", "texts/es.xml", "texts/ca.xml"};
  // The file names and the cached tables share the order of indexOf, so a new language needs its
  // file at the matching place.
  auto& table = tables_[indexOf(language)];
  if (!table) table.emplace(assets.read(kFiles[indexOf(language)]), screens.kit.stage);
  return *table;
}

const TextTable* Texts::table() {
  const auto language = progress.language();
  return language ? &tableOf(*language) : nullptr;
}

void Texts::fnLangue() {
  if (progress.sp[uiLanguage] == 0) screens.langUI.root.show();
  // The code below relies on this return: writeBoss and the last line use table() without a check
  // of their own.
  if (!table()) return;

  screens.match.cantMove.gotoFrame(progress.sp[uiLanguage]);
  writeCaptions();
  // Without a challenger the number is 0, so the phrase looked up is "challenger.0".
  const int challenger = situation.challenger ? situation.challenger->number : 0;
  write(screens.gameMode.macaronTxt, numbered("challenger.", challenger));
  write(screens.loadingScreen.challenger, numbered("challenger.", challenger));
  // An open profile dialog holds the player's own name, which saving would store.
  if (!screens.sexe.root.isShown()) write(screens.sexe.player1, "profile.placeholder");

  TextField& me = screens.classements.own.name;
  // An empty name field stays empty, so the refresh adds no name to a row that shows none.
  if (!me.text().empty()) write(me, "ranking.me");

  writeArena(screens.arene, ActiveBoard::Dovrel);
  writeArena(screens.arene2, ActiveBoard::Talvik);
  if (const BossEntry* boss = bossByMode(situation.mode)) {
    writeBoss(screens.scenario.texts, *boss, situation.activeBoard);
  }
  table()->write(situation);
}

void Texts::writeCaptions() {
  for (const auto& [field, id] : screens.kit.captions) write(*field, id);
}

void Texts::writeArena(const Arena& arena, ActiveBoard board) {
  for (int slot = 1; slot <= kArenaSlots; ++slot) {
    // Slots count from 1 and the array from 0. The page comes from the arena's current frame, so
    // turning the page calls for another refresh.
    writeBoss(arena.texts[slot - 1], bossInArena(arena.root.frame(), slot), board);
  }
}

void Texts::writeBoss(const BossTexts& fields, const BossEntry& boss, ActiveBoard board) {
  const bool talvik = board == ActiveBoard::Talvik;
  const std::string ownRule = numbered("talvik.", boss.number);
  // On Talvik a boss without a phrase of its own counts as idle: it keeps its ordinary description
  // and gets the idle note. In the other cases the note is emptied, which clears one left by an
  // earlier boss.
  const bool idle = talvik && !table()->has(ownRule);
  write(fields.boss, numbered("arena.", boss.number));
  write(fields.power, talvik && boss.bossMode() == Mode::Horus ? "talvik.wings"
                                                               : numbered("power.", boss.number));
  write(fields.descr, talvik && !idle ? ownRule : numbered("descr.", boss.number));
  fields.note.setText(idle ? phrase("talvik.idle") : "");
}

void Texts::write(TextField& field, std::string_view id, TextTable::Values values) {
  if (table()) field.setText(phrase(id, values));
}

std::string Texts::phrase(std::string_view id, TextTable::Values values) {
  return table() ? table()->phrase(id, values) : "";
}

}  // namespace dovrel

/*
 * Runs the achievements screen: it lights earned icons, turns pages and explains a tapped trophy
 * in a zoom. The constructor binds the taps to the private methods. `trophyEntry` turns an icon's
 * number into a kind and a number, from which the name, the way to earn it and its count are
 * worked out on demand, so no trophy state is held here beyond the icons' frames.
 */
#include "progress/trophy_room.h"

#include "state/achievements.h"

namespace dovrel {
namespace {

std::string nameOf(TrophyEntry trophy, Texts& texts) {
  std::string subject = texts.phrase(subjectOf(trophy));
  if (!countsBossWins(trophy)) return subject;
  return texts.phrase(trophy.kind == TrophyKind::TenWins ? "wins.silver" : "wins.gold", {subject});
}

}  // namespace

std::string howToEarn(TrophyEntry trophy, Texts& texts) {
  if (trophy.kind == TrophyKind::Feat) return texts.phrase(numbered("feat.how.", trophy.number));
  if (trophy.kind == TrophyKind::Set) return texts.phrase(numbered("set.how.", trophy.number));
  return texts.phrase(countsBossWins(trophy) ? "wins.how" : "tier.how",
                      {std::to_string(winsNeeded(trophy))});
}

TrophyRoom::TrophyRoom(TrophyRoomNeeds needs) : TrophyRoomNeeds(needs) {
  gameMode.progression.onTap([this] { fnProgression(); });
  hfUI.hfNext.onTap([this] { turnPage(1); });
  hfUI.hfPrev.onTap([this] { hfUI.root.frame() == 1 ? close() : turnPage(-1); });
  hfUI.menuBtn.onTap([this] { close(); });
  hfUI.hfZoom.onTap([this] {
    sound.fnClick();
    hfUI.hfZoom.close();
  });
  // `hf_array` is indexed by the trophy number itself, which starts at 1.
  for (int trophy = 1; trophy <= kTrophyCount; ++trophy) {
    hfUI.hf_array[trophy]->onTap([this, trophy] { fnHF(trophy); });
  }
}

void TrophyRoom::fnHaveTrophy() {
  for (int trophy = 1; trophy <= kTrophyCount; ++trophy) {
    const TrophyEntry entry = trophyEntry(trophy);
    if (!isEarned(entry, progress)) continue;
    light(trophy);
    if (entry.kind == TrophyKind::Tier && situation.online())
      games.unlock(tierAchievement(entry.number));
  }
}

void TrophyRoom::fnProgression() {
  sound.fnClick();
  replace(gameMode.root, hfUI.root);
  fnHaveTrophy();
}

void TrophyRoom::turnPage(int steps) {
  sound.fnClick();
  hfUI.root.gotoFrame(turnedPage(TrophiesScreen::kPages, hfUI.root.frame(), steps));
  texts.fnLangue();
}

void TrophyRoom::close() {
  replace(hfUI.root, gameMode.root);
  // Stepping back by the whole page count clamps to the first page from wherever the player was,
  // so the screen reopens there. `turnPage` also plays the click, so this method does not.
  turnPage(-static_cast<int>(TrophiesScreen::kPages.size()));
}

void TrophyRoom::onBackKey() { hfUI.hfZoom.isOpen() ? hfUI.hfZoom.close() : close(); }

void TrophyRoom::fnHF(int trophy) {
  sound.fnClick();
  const TrophyEntry entry = trophyEntry(trophy);
  const auto& zoom = hfUI.hfZoom.open(progress.language(), trophy);
  zoom.titreTxt.setText(nameOf(entry, texts));
  zoom.texte.setText(howToEarn(entry, texts));
  const auto counter = progressCounter(entry);
  const std::string count = counter ? std::to_string(progress.sp[*counter]) : "";
  // The text is set in each language variant, and a trophy without a counter gets an empty one, so
  // the count of the trophy opened before cannot linger.
  for (const Language language : kLanguages) {
    hfUI.hfZoom.variants[indexOf(language)].progresTxt.setText(
        counter ? texts.tableOf(language).phrase("trophy.progress", {count}) : "");
  }
}

}  // namespace dovrel

/*
 * Runs the screens on which the player picks pawns, board, sticks and interface. A choice goes
 * into progress.sp under the chooser's slot, is saved, and is then shown by Looks. LookChooser
 * pages through a catalogue in which each entry has its own unlock rule; DesignChooser offers two
 * designs, of which the second must be owned. What has to be bought leads to the gotoBoutique
 * screen instead.
 */
#include "shop/choosers.h"

namespace dovrel {

LookChooser::LookChooser(ChooserNeeds needs, Slot look, ChooserScreen& screen, Element& opener,
                         const Links& links, Device& device)
    : ChooserNeeds(needs), look_(look), screen_(screen), links_(links) {
  opener.onTap([this] { open(); });
  screen.retour.onTap([this] { back(); });
  screen.next.onTap([this] {
    sound.fnClick();
    showPage(turnedPage(kChooserPages, screen_.root.frame(), 1));
  });
  screen.gotoYT.onTap([this, &device] { device.openAddress(videoLink()); });
  screen.erreur.onTap([this] { fnErreurRetour(); });
  // Entries and catalogue run side by side: button i stands for catalogue[i], here and in
  // showLocks, so they must keep the same order.
  for (std::size_t index = 0; index < screen.entries.size(); ++index) {
    screen.entries[index]->onTap([this, index] { choose(screen_.catalogue[index]); });
  }
}

void LookChooser::open() {
  sound.fnClick();
  // A run that ended during a fight left the opponent's pair in the save file.
  looks.wearOwn();
  save.writeObject();
  replace(hub, screen_.root);
  showPage(1);
}

void LookChooser::back() {
  sound.fnClick();
  // What is worn now becomes the player's own pair. open() has put the own pair on first, so an
  // opponent's look is not kept by this.
  progress.sp[ownPawnLook] = progress.sp[pawnLook];
  progress.sp[ownBoardLook] = progress.sp[boardLook];
  save.writeObject();
  // From page 1 the hub takes over. The page turn that follows then happens on the replaced
  // screen, and open() goes back to page 1.
  if (screen_.root.frame() == 1) replace(screen_.root, hub);
  showPage(turnedPage(kChooserPages, screen_.root.frame(), -1));
}

void LookChooser::close() {
  screen_.root.gotoFrame(1);
  back();
}

// An open popup takes the key for itself, and the chooser stays.
void LookChooser::onBackKey() { screen_.erreur.isOpen() ? fnErreurRetour() : close(); }

void LookChooser::showPage(int page) {
  screen_.root.gotoFrame(page);
  screen_.gotoYT.show(!videoLink().empty());
  texts.fnLangue();
  showLocks();
  showMarker();
}

void LookChooser::showLocks() {
  for (std::size_t index = 0; index < screen_.entries.size(); ++index) {
    screen_.entries[index]->gotoFrame(screen_.catalogue[index].rule.isMet(progress) ? kOpen
                                                                                    : kLocked);
  }
}

void LookChooser::showMarker() {
  for (const auto& [page, marker] : screen_.markers) marker->hide();
  // The look being worn must be in the catalogue, since the result is used without a check. If it
  // is on page 3 while page 2 shows, its marker is placed but stays hidden.
  const auto worn = std::ranges::find(screen_.catalogue, looks.drawn(look_), &LookEntry::look);
  Element& marker = *screen_.markers.at(worn->page);
  marker.gotoFrame(worn->position);
  marker.show(worn->page == screen_.root.frame());
}

void LookChooser::choose(const LookEntry& entry) {
  const bool met = entry.rule.isMet(progress);
  const bool toBeBought = !met && entry.rule.kind == UnlockRule::Kind::Pack;
  // The one silent case is a pawn look that has to be bought.
  if (!toBeBought || look_ == boardLook) sound.fnClick();
  if (toBeBought) return gotoBoutique.show();
  if (!met) return refuse(entry.rule);

  progress.sp[look_] = entry.look;
  save.writeObject();
  look_ == pawnLook ? looks.fnChangePion() : looks.fnChangePlateau();
  showMarker();
}

void LookChooser::refuse(const UnlockRule& rule) {
  const auto& popup = screen_.erreur.open(progress.language(), rule.lockReason());
  const std::string needed = std::to_string(rule.needed);
  if (rule.kind == UnlockRule::Kind::Victories) {
    texts.write(popup.texte, "lock.victories", {needed});
  } else {
    // This wording also needs the opponent's name, looked up by the rule's number: number 7 reads
    // the phrase boss.7.
    texts.write(popup.texte, "lock.boss", {needed, texts.phrase(numbered("boss.", rule.number))});
  }
}

void LookChooser::fnErreurRetour() {
  sound.fnClick();
  screen_.erreur.close();
}

const std::string& LookChooser::videoLink() const {
  // Indexed by a page's position in kChooserPages, not by its frame number. The fifth and sixth
  // positions share collection 4. The current frame must be one of those pages, or the position
  // would fall outside the table.
  constexpr std::array<int, kChooserPages.size()> kCollections = {0, 1, 2, 3, 4, 4, 5};
  const auto place = std::ranges::find(kChooserPages, screen_.root.frame()) - kChooserPages.begin();
  return links_.videoLinks[kCollections[place]];
}

DesignChooser::DesignChooser(ChooserNeeds needs, Slot look, DesignChooserScreen& screen,
                             Element& opener)
    : ChooserNeeds(needs), look_(look), screen_(screen) {
  opener.onTap([this] { open(); });
  screen.retour.onTap([this] { close(); });
  for (const int design : {1, 2})
    screen.entries[design - 1]->onTap([this, design] { choose(design); });
}

bool DesignChooser::isOpen(int design) const {
  // Design 1 is open to everyone; design 2 is the first item of its kind, hence the - 2.
  return design == 1 ||
         progress.owns((look_ == stickLook ? ownsSticks2 : ownsInterface2) + design - 2);
}

void DesignChooser::open() {
  sound.fnClick();
  replace(hub, screen_.root);
  screen_.marker.gotoFrame(looks.drawn(look_));
  texts.fnLangue();
  showLocks();
}

void DesignChooser::showLocks() {
  for (int design = 1; Element * entry : screen_.entries)
    entry->gotoFrame(isOpen(design++) ? kOpen : kLocked);
}

void DesignChooser::choose(int design) {
  // A locked design changes neither the choice nor the record.
  if (!isOpen(design)) return gotoBoutique.show();
  progress.sp[look_] = design;
  save.writeObject();
  look_ == stickLook ? looks.fnChangeBatonnet() : looks.fnChangeInterface();
  screen_.marker.gotoFrame(design);
}

}  // namespace dovrel

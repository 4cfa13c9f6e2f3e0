/*
 * Turns the pages of the campaign list and opens the arena over it. The arena's frame tells which
 * campaign its slots belong to, for the locks as well as for the fight. Page changes go through
 * one method, which leaves a shown arena where it is.
 */
#include "campaigns/campaigns.h"

namespace dovrel {

Campaigns::Campaigns(CampaignsNeeds needs) : CampaignsNeeds(needs) {
  opener.onTap([this] { fnCampagne(); });
  list.next.onTap([this] { fnCampagneNext(); });
  list.retour.onTap([this] { fnCampagneRetour(); });
  list.campagnesBtn.onTap([this] { fnEnterCampagne(); });
  arena.retour.onTap([this] { fnAreneRetour(); });
  for (int slot = 1; slot <= kArenaSlots; ++slot) {
    arena.buttons[slot - 1]->onTap([this, slot] { challenge(slot); });
  }
}

void Campaigns::showPage(int page) {
  for (Element* paged : {&list.root, &list.logos, &list.logosEng}) paged->gotoFrame(page);
  if (!arena.root.isShown()) arena.root.gotoFrame(page);
  const bool french = progress.language() == Language::French;
  list.logos.show(french);
  list.logosEng.show(!french);
  texts.fnLangue();
}

void Campaigns::fnCampagne() {
  sound.fnClick();
  replace(gameMode, list.root);
  showPage(1);
}

void Campaigns::fnCampagneNext() {
  sound.fnClick();
  // On the last page this stays there.
  showPage(std::min(list.root.frame() + 1, kCampaignCount));
}

void Campaigns::fnCampagneRetour() {
  sound.fnClick();
  // Going back from page 1 leaves the list, which stays on page 1.
  if (list.root.frame() == 1) replace(list.root, gameMode);
  showPage(std::max(list.root.frame() - 1, 1));
}

void Campaigns::fnEnterCampagne() {
  sound.fnClick();
  // Shown before the page changes, so that the arena keeps the chosen campaign while the list
  // beneath returns to page 1.
  arena.root.show();
  showLocks();
  showPage(1);
}

void Campaigns::fnAreneRetour() {
  sound.fnClick();
  // Hidden first, so that the arena returns to page 1 with the list.
  arena.root.hide();
  maj1.hide();
  showPage(1);
}

bool Campaigns::isOpen(int slot) const {
  return isOwned(bossInArena(arena.root.frame(), slot).shopItem(), progress);
}

void Campaigns::showLocks() {
  for (int slot = 1; Element * button : arena.buttons)
    button->gotoFrame(isOpen(slot++) ? kOpen : kLocked);
}

void Campaigns::challenge(int slot) {
  save.readObject();
  // A slot that is not open leads to the shop panel instead of a fight.
  if (!isOpen(slot)) return arena.gotoBoutique.root.show();
  for (Element* leaving : {&arena.root, &list.root, &maj1}) leaving->hide();
  setup.startFight(game, bossInArena(arena.root.frame(), slot));
}

}  // namespace dovrel

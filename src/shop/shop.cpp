/*
 * Wires the shop's buttons once, at construction, and then works from their taps. The ways in lead
 * to fnBoutique(), which swaps the menu for the hub; a page then replaces the hub and gives way to
 * it again on return. A purchase passes its checks, pays from the purse and marks the item in the
 * progress, and the save file is written before the owned marks are redrawn.
 */
#include "shop/shop.h"

#include "state/achievements.h"

namespace dovrel {

Shop::Shop(ShopNeeds needs)
    : ShopNeeds(std::move(needs)),
      prompts_{&screens.gotoBoutique, &screens.arene.gotoBoutique, &screens.arene2.gotoBoutique} {
  screens.gameMode.boutique.onTap([this] { fnBoutique(); });
  screens.gameMode.getMore.onTap([this] { screens.getMore.root.show(); });
  screens.getMore.retour.onTap([this] { screens.getMore.root.hide(); });
  screens.getMore.gotoBoutique.onTap([this] { fnGotoShop(); });
  for (const Question* prompt : prompts_) {
    prompt->oui.onTap([this] { fnGotoShop(); });
    prompt->non.onTap([this] { fnNotGotoShop(); });
  }
  wirePages();
}

void Shop::wirePages() {
  ShopScreens& shop = screens.shop;
  for (const auto& [button, page] : {std::pair{&shop.campagnes, &shop.campagnesBuy},
                                     {&shop.langues, &shop.languesBuy},
                                     {&shop.lots, &shop.lotsBuy},
                                     {&shop.batonnets, &shop.sticksBuy},
                                     {&shop.interfaces, &shop.interfacesBuy}}) {
    // The pointer is copied into the handler, because the loop's own `page` is gone by the time of
    // a tap.
    button->onTap([this, page = page] {
      replace(screens.shop.boutique.root, page->root);
      texts.fnLangue();
      fnAlreadyOwned();
    });
    page->retour.onTap([this, page = page] { closePage(*page); });
  }
  shop.boutique.retour.onTap([this] { fnBoutiqueRetour(); });
  // Must come after the loop: onTap() keeps one handler, so this replaces the plain closePage()
  // just set on the same button.
  shop.campagnesBuy.retour.onTap([this] { fnStoreCampagneRetour(); });
  shop.suivant.onTap([this] { showCampaignPage(2); });
  for (int item = 0; item < kShopButtonCount; ++item) {
    shop.bossBuyBtnArray[item]->onTap([this, item] { fnBossStoreBtn(item); });
  }
}

void Shop::fnBoutique() {
  if (situation.offVar) return log("offline");
  fnNotGotoShop();
  replace(screens.gameMode.root, screens.shop.boutique.root);
  fnAlreadyOwned();
}

void Shop::fnBoutiqueRetour() { replace(screens.shop.boutique.root, screens.gameMode.root); }

void Shop::closePage(const ShopPage& page) { replace(page.root, screens.shop.boutique.root); }

void Shop::fnStoreCampagneRetour() {
  const ShopPage& page = screens.shop.campagnesBuy;
  // From frame 2 the button leads to frame 1, and from there to the hub.
  page.root.frame() == 1 ? closePage(page) : showCampaignPage(1);
}

void Shop::showCampaignPage(int page) {
  screens.shop.campagnesBuy.root.gotoFrame(page);
  texts.fnLangue();
}

// Without online mode a yes merely closes the prompts, as a no does.
void Shop::fnGotoShop() { situation.online() ? fnBoutique() : fnNotGotoShop(); }

void Shop::fnNotGotoShop() {
  for (const Question* prompt : prompts_) prompt->root.hide();
}

void Shop::fnBossStoreBtn(int item) {
  if (isOwned(item, progress)) return log("already owned");
  if (!isForSale(item)) return;
  // The network may have been lost, and offline mode chosen, with the shop still open.
  if (situation.offVar) return log("offline");
  // Comes last among the checks because pay() takes the price off as soon as it succeeds; a
  // refusal after it would still have cost the player.
  if (!purse.pay(priceOf(item))) return log("not enough gold");

  progress.sp2[item] = 1;
  games.unlock(itemAchievement(item));
  afterPurchase();
  purse.showEverywhere();
  // Written before fnAlreadyOwned(), which begins by reading the save file and could otherwise
  // bring back the state from before the purchase.
  save.writeObject();
  fnAlreadyOwned();
}

void Shop::fnAlreadyOwned() {
  save.readObject();
  for (int item = 0; item < kShopButtonCount; ++item) {
    screens.shop.pbArray[item]->gotoFrame(isOwned(item, progress) ? kOwned : kForSale);
  }
  save.writeObject();
}

}  // namespace dovrel

/*
 * Keeps one amount to test prices against and one to display: fnTAM() makes them equal and pay()
 * lowers both, so a reward added to the displayed one alone stays ahead until the next
 * computation.
 */
#include "shop/purse.h"

namespace dovrel {

Purse::Purse(const Progress& progress, const Situation& situation, Screens& screens)
    : progress_(progress), situation_(situation), screens_(screens) {}

void Purse::fnTAM() {
  tAm2 = tAm = amuletBalance(progress_);
  showInMenus(std::to_string(tAm2), std::to_string(tAm2));
  screens_.match.piratesTxt.setNumber(tAm2);
  screens_.loadingScreen.root.hide();
}

bool Purse::pay(int price) {
  // A price equal to the balance is accepted: with 50 held, 50 leaves 0, while 51 is refused and
  // both amounts stay untouched.
  if (tAm < price) return false;
  tAm -= price;
  tAm2 -= price;
  return true;
}

void Purse::showOnPlate() { screens_.match.piratesTxt.setText(displayed()); }

void Purse::showEverywhere() {
  showInMenus(displayed(), displayed());
  showOnPlate();
}

void Purse::showInMenus(std::string_view inMenu, std::string_view inShop) {
  screens_.gameMode.pirateTxt.setText(inMenu);
  const ShopScreens& shop = screens_.shop;
  for (const ShopPage* page : {&shop.boutique, &shop.campagnesBuy, &shop.languesBuy, &shop.lotsBuy,
                               &shop.sticksBuy, &shop.interfacesBuy}) {
    page->piratesTxt.setText(inShop);
  }
}

}  // namespace dovrel

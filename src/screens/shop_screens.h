#pragma once

#include <array>
#include <vector>

#include "screens/kit.h"
#include "state/catalogue.h"

namespace dovrel {

/// The hub of the shop or one of its pages.
struct ShopPage {
  ShopPage(Kit& kit, std::string name, std::string fond);

  Element& root;
  Element& retour;
  TextField& piratesTxt;
};

struct ShopScreens {
  explicit ShopScreens(Kit& kit);

  ShopPage boutique;
  ShopPage campagnesBuy;
  ShopPage languesBuy;
  ShopPage lotsBuy;
  ShopPage sticksBuy;
  ShopPage interfacesBuy;

  // The hub's ways to the pages
  Element& campagnes;
  Element& lots;
  Element& langues;
  Element& batonnets;
  Element& interfaces;
  Element& suivant;

  std::array<Element*, kShopButtonCount> bossBuyBtnArray{};  ///< By shop item.
  std::array<Element*, kShopButtonCount> pbArray{};          ///< kForSale or kOwned.

 private:
  /// A buy button with a motif in `place`, and its badge.
  void addItem(Element& page, int item, std::string name, int badge, Rect area, Motif motif,
               Rect place);
  void addBosses(Kit& kit);
  void addLanguages(Kit& kit);
  void addPacks(Kit& kit);
  void addDesigns(Kit& kit, Element& page, int firstItem, void (*drawDesign)(Canvas&, Rect, int));
  /// A place on a page that sells nothing.
  void addVacant(Kit& kit, Element& page, int item, std::string name, int badge, Rect area);
};

struct GetMoreScreen {
  explicit GetMoreScreen(Kit& kit);

  Element& root;
  Element& retour;
  Element& gotoBoutique;
};

}  // namespace dovrel

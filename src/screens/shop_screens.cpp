/*
 * Builds the element tree of the shop: a hub with tiles, five pages of goods and a separate screen
 * with a button towards the shop. Only layout, drawings and captions are set up here; no tap is
 * wired and nothing is bought. ShopScreens first makes the six pages, then the hub's tiles, then
 * fills the pages through addItem and addVacant. Those two record each buy button and its badge
 * under the shop item's number, in bossBuyBtnArray and pbArray, which is how a button is found
 * again.
 */
#include "screens/shop_screens.h"

#include "art/boards.h"
#include "art/emblems.h"

namespace dovrel {
namespace {

// The lower row starts at 258, which is the upper row's 238 plus the gap of 20, so rows stand as
// far apart as columns.
constexpr Grid kHubTop{kBody.band(0, 238), 3, 1, 20};
constexpr Grid kHubBottom{kBody.band(258, 238), 4, 1, 20};
// Design n takes cell n - 1, so the six designs fill the 3 by 2 cells exactly.
constexpr Grid kDesigns{kBody, 3, 2, 20};

/// The opponents on the two pages, by position: first those with an arena, then the others.
constexpr std::array<int, kBossCount> kShelf = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                25, 26, 27, 28, 29, 30, 19, 20, 21, 22, 23, 24,
                                                13, 14, 15, 16, 17, 18, 31, 32, 33, 34, 35, 36};

/// Over a card: its price while it is for sale, a seal once it is owned.
Painter badgeOf(int price) {
  // The price is copied when the badge is made, but the frame is read at each drawing, so moving
  // the badge to kOwned is enough to swap price for seal.
  return [=](Canvas& canvas, const Element& self) {
    const Rect area = self.bounds();
    if (self.frame() == kOwned) return drawOwned(canvas, area);
    // A price of 0 draws nothing, which vacant places rely on.
    if (price > 0) drawPrice(canvas, area.part(area.w - 104, 10, 94, 32), price);
  };
}

void drawEmblemRow(Canvas& canvas, Rect area) {
  // Each shift is a fraction of the area's height: at a height of 100 the outer discs move 62 to
  // either side. Opponent 5 comes last so that its disc, larger through the smaller inset, is
  // drawn over the other two.
  for (const auto& [boss, shift] : {std::pair{3, -0.62}, {25, 0.62}, {5, 0.0}}) {
    const Rect disc = area.square().inset(boss == 5 ? 6 : 22);
    drawBossEmblem(canvas, disc.moved(shift * area.h, 0), boss);
  }
}

void drawPack(Canvas& canvas, Rect area, int pack) {
  drawBoardSample(canvas, area, packBoard(pack));
  // The strip starts 52 above the lower edge and is 58 high, so the pawns reach 6 below the board
  // sample.
  const Grid pairs{area.band(area.h - 52, 58).inset(6, 0), 2, 1, 8};
  // Board b goes with pawn pairs 2b - 1 and 2b: board 3 shows pairs 5 and 6.
  drawPawnPair(canvas, pairs[0], 2 * packBoard(pack) - 1);
  drawPawnPair(canvas, pairs[1], 2 * packBoard(pack));
}

}  // namespace

// The root has to be made first, since the back button and the purse are added to it.
ShopPage::ShopPage(Kit& kit, std::string name, std::string fond)
    : root(kit.screen(std::move(name), std::move(fond))),
      retour(addBack(root)),
      piratesTxt(addPurse(root)) {}

// Members are built in the order of the class, which puts the pages before the tiles that hang on
// boutique.root.
ShopScreens::ShopScreens(Kit& kit)
    : boutique(kit, "boutique", "boutiqueFond"),
      campagnesBuy(kit, "campagnesBuy", "campagnesFond"),
      languesBuy(kit, "languesBuy", "languesFond"),
      lotsBuy(kit, "lotsBuy", "lotsFond"),
      sticksBuy(kit, "sticksBuy", "sticksFond"),
      interfacesBuy(kit, "interfacesBuy", "interfacesFond"),
      campagnes(addTile(boutique.root, "campagnes", kHubTop[0], "campagnesTxt", drawEmblemRow)),
      lots(addTile(boutique.root, "lots", kHubTop[1], "lotsTxt", numberedMotif(drawPack, 4))),
      langues(
          addTile(boutique.root, "langues", kHubTop[2], "languesTxt", hieroglyph(sign::kScribe))),
      batonnets(addTile(boutique.root, "batonnets", kHubBottom[0], "batonnetsTxt",
                        numberedMotif(drawStickSample, 2))),
      interfaces(
          addTile(boutique.root, "interfaces", kHubBottom[1], "interfacesTxt",
                  [](Canvas& canvas, Rect area) { drawSkinSample(canvas, area.inset(0, 14), 2); })),
      suivant(addNext(campagnesBuy.root, "suivant", Tone::Plain).onPage(1)) {
  Element& hub = boutique.root;
  addHeading(hub);
  // The one item sold on the hub itself. Its badge is called pb1, as are badges on other pages, so
  // a badge's name is not enough to identify it; pbArray is.
  addItem(hub, ownsNoAds, "pubs", 1, kHubBottom[2], hieroglyph(sign::kEye),
          kHubBottom[2].band(56, 120).inset(60, 0));
  hub.addText("pubsTxt", kHubBottom[2].band(184, 46).inset(12, 0), julian20C);
  // This tile has no shop item and enters neither array.
  hub.add("goodies", kHubBottom[3], card(Tone::Dim))
      .draw(kHubBottom[3].band(56, 110), showing(hieroglyph(sign::kStar)))
      .setAlpha(0.5);
  hub.addText("goodiesTxt", kHubBottom[3].band(184, 46).inset(12, 0), julian20C);
  hub.addText("contSup", kMiddleButton, julian20C);

  addBosses(kit);
  addLanguages(kit);
  addPacks(kit);

  kit.heading(sticksBuy.root, "shop.sticks");
  addDesigns(kit, sticksBuy.root, ownsSticks2, drawStickSample);
  kit.heading(interfacesBuy.root, "shop.interfaces");
  addDesigns(kit, interfacesBuy.root, ownsInterface2, drawSkinSample);
  // Stick designs 3 to 6 share one caption, while the interface page gets six separate fields, t1
  // to t6, left without text here.
  for (int design = 1; design <= 6; ++design) {
    const Rect label = kDesigns[design - 1].band(190, 40).inset(12, 0);
    kit.caption(sticksBuy.root, label, julian20C,
                design <= 2 ? numbered("sticks.", design) : "soon");
    interfacesBuy.root.addText(numbered("t", design), label, julian20C);
  }
}

void ShopScreens::addItem(Element& page, int item, std::string name, int badge, Rect area,
                          Motif motif, Rect place) {
  // The item indexes both arrays unchecked, so it must lie below kShopButtonCount. Using an item
  // twice would leave the first button on its page but no longer reachable through the array.
  bossBuyBtnArray[item] = &page.add(std::move(name), area, cardWith(std::move(motif), place));
  pbArray[item] = &page.add(numbered("pb", badge), area, badgeOf(priceOf(item)));
}

void ShopScreens::addVacant(Kit& kit, Element& page, int item, std::string name, int badge,
                            Rect area) {
  // A vacant place still fills its item's entries in both arrays, so code that goes through them
  // finds an element there and not a null pointer.
  bossBuyBtnArray[item] = &page.add(std::move(name), area, card(Tone::Dim));
  kit.caption(*bossBuyBtnArray[item], area.inset(16, 12), julian20C.light().in(0xB4BBD0),
              "notForSale");
  pbArray[item] = &page.add(numbered("pb", badge), area, badgeOf(0));
}

void ShopScreens::addBosses(Kit& kit) {
  constexpr int kPerPage = kBossCount / 2;
  constexpr Grid kCards{kBody.band(0, 456), 6, 3, 12};
  Element& page = campagnesBuy.root;
  kit.heading(page, "shop.campaigns");
  // The place decides cell and page, the shelf decides the opponent: place 18 gives cell 0 on page
  // 2, where opponent 19 stands.
  for (int place = 0; place < kBossCount; ++place) {
    const BossEntry& boss = bossByNumber(kShelf[place]);
    const Rect area = kCards[place % kPerPage];
    // Button and badge are named after the opponent's number, but the arrays are indexed by its
    // shop item.
    addItem(page, boss.shopItem(), numbered("boss", boss.number), boss.number, area,
            numberedMotif(drawBossEmblem, boss.number), area.part(10, 12, 74, 74));
    bossBuyBtnArray[boss.shopItem()]->onPage(place / kPerPage + 1);
    pbArray[boss.shopItem()]->onPage(place / kPerPage + 1);
  }
  // Both pages share these eighteen name fields, which are numbered by cell and not by opponent,
  // so their text has to change when the page turns.
  for (int place = 0; place < kPerPage; ++place) {
    page.addText(numbered("bossTxt", place + 1), kCards[place].band(86, 50).inset(12, 0),
                 julian15C.scaled(1.15));
  }
  Element& warning = page.draw(kBody.band(468, 38), well()).onPage(2);
  kit.caption(warning, warning.bounds().inset(20, 2), julian20C.in(kGold), "shop.noArena");
  page.addText("infoPack", {284, 616, 652, 80}, julian20C.scaled(0.9).light());
}

void ShopScreens::addLanguages(Kit& kit) {
  Element& page = languesBuy.root;
  kit.heading(page, "shop.languages");
  // The first two table entries swap places. Items follow the order shown, not the table:
  // kTongues[1] gets ownsLangEng and kTongues[0] the item after it.
  for (int index = 0; const Tongue& tongue : {kTongues[1], kTongues[0], kTongues[2], kTongues[3]}) {
    const Rect area = Grid{kBody.band(0, 280), 4, 1, 20}[index];
    addItem(page, ownsLangEng + index, tongue.code, index + 1, area, flag(tongue),
            area.band(68, 120));
    page.draw(area.band(208, 48), showing(lettering(tongue.name, julian25C)));
    ++index;
  }
  // Slots carry on from the four languages: slot 5 is item ownsLangEng + 4 in cell 0, and slot 12
  // takes the last of the eight cells.
  for (int slot = 5; slot <= 12; ++slot) {
    addVacant(kit, page, ownsLangEng + slot - 1, numbered("l", slot), slot,
              Grid{kBody.band(300, 196), 4, 2, 20}[slot - 5]);
  }
}

void ShopScreens::addPacks(Kit& kit) {
  Element& page = lotsBuy.root;
  kit.heading(page, "shop.packs");
  // The two grids fit only a kPackCount of 10: ten cells here, and five below for packs 11 to 15.
  for (int pack = 1; pack <= kPackCount; ++pack) {
    const Rect area = Grid{kBody.band(0, 412), 5, 2, 12}[pack - 1];
    addItem(page, ownsPack1 + pack - 1, numbered("pack", pack), pack, area,
            numberedMotif(drawPack, pack), area.band(50, 132).inset(12, 0));
    kit.caption(page, area.part(14, 8, 110, 38), julian20L, numbered("pack.", pack));
  }
  for (int pack = kPackCount + 1; pack <= 15; ++pack) {
    addVacant(kit, page, ownsPack1 + pack - 1, numbered("pack", pack), pack,
              Grid{kBody.band(424, 72), 5, 1, 12}[pack - kPackCount - 1]);
  }
}

void ShopScreens::addDesigns(Kit& kit, Element& page, int firstItem,
                             void (*drawDesign)(Canvas&, Rect, int)) {
  const auto place = [](int design) { return kDesigns[design - 1].band(50, 136); };
  // Design 1 belongs to everyone, so it has no shop item, enters neither array and wears the seal
  // from the start.
  page.add("b1", kDesigns[0], cardWith(numberedMotif(drawDesign, 1), place(1)));
  page.add("pb1", kDesigns[0], badgeOf(0)).gotoFrame(kOwned);
  addItem(page, firstItem, "b2", 2, kDesigns[1], numberedMotif(drawDesign, 2), place(2));
  for (int design = 3; design <= 6; ++design) {
    // Design d is item firstItem + d - 2, so 2 to 6 take five consecutive items.
    // DesignChooser::isOpen counts the same way.
    addVacant(kit, page, firstItem + design - 2, numbered("b", design), design,
              kDesigns[design - 1]);
  }
}

GetMoreScreen::GetMoreScreen(Kit& kit)
    : root(kit.screen("getMore", "getMoreFond")),
      retour(addBack(root)),
      gotoBoutique(addButton(root, "gotoBoutique", kNextButton, "openTxt", Tone::Gold, julian20C)) {
  constexpr Rect kPanel{190, 140, 900, 420};
  root.addText("titleTxt", {240, 24, 800, 64}, julian30C.scaled(1.1).in(kGold));
  root.draw(kPanel, cardWith(icon("amulet"), kPanel.part(60, 80, 160, 260)));
  // The bands must not overlap: rec1 ends at 180 + 150 = 330, where mode2 begins, and rec2 ends at
  // 402 of the panel's 420.
  const Rect lines = kPanel.part(280, 0, 590, kPanel.h);
  root.addText("sousTitre1", lines.band(56, 56), julian20L.scaled(1.5).in(kGold));
  root.addText("mode1", lines.band(130, 44), julian20L.scaled(1.25));
  root.addText("rec1", lines.band(180, 150).inset(20, 0), julian20L.scaled(1.25).light());
  root.addText("mode2", lines.band(330, 36), julian20L);
  root.addText("rec2", lines.band(366, 36), julian20L);
}

}  // namespace dovrel

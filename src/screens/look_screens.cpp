/*
 * Builds the screens on which a player picks looks: a hub of tiles, a paged chooser for pawns or
 * boards, a single-page one for sticks or interface skins, and one for titles. The helpers add
 * cards and markers to a screen that already exists, so a constructor makes its root before the
 * parts that hang on it. What is open or selected is not decided here: the structs keep pointers
 * and references to entries and markers, whose frames carry that state.
 */
#include "screens/look_screens.h"

#include "art/boards.h"
#include "art/emblems.h"

namespace dovrel {
namespace {

constexpr Grid kHubTiles{kBody.band(150, 300), 5, 1, 16};
constexpr Grid kPawnCards{kBody, 6, 2, 16};
constexpr Grid kWideCards{kBody, 3, 2, 20};
constexpr Grid kTitleCards{kBody, 4, 6, 10};

// The two areas share out a card's height without touching. In a card 238 high the sample runs
// from 16 to 186 and the caption from 188 to 230.
constexpr Rect sampleArea(Rect card) { return card.band(16, card.h - 68).inset(14, 0); }
constexpr Rect captionArea(Rect card) { return card.band(card.h - 50, 42).inset(12, 0); }

/// Frames the cell whose position, from 1, is its frame.
Element& addMarker(Element& screen, std::string name, Grid cells) {
  // One element spans the whole grid, so moving the mark takes no more than a new frame: frame 1
  // rings cell 0. The grid is captured by value because the painter outlives this call.
  return screen
      .add(std::move(name), cells.area,
           [cells](Canvas& canvas, const Element& self) {
             drawChosen(canvas, cells[self.frame() - 1]);
           })
      .hidden();
}

// A pack's phrase is built after the switch, so that every path returns a string. Victories with
// number 3 give "tier.3".
std::string captionOf(const UnlockRule& rule) {
  switch (rule.kind) {
    case UnlockRule::Kind::Free: return "look.free";
    case UnlockRule::Kind::Victories: return numbered("tier.", rule.number);
    case UnlockRule::Kind::BossWins: return numbered("boss.", rule.number);
    case UnlockRule::Kind::Pack: break;
  }
  return numbered("pack.", rule.number);
}

void drawLock(Canvas& canvas, Rect area, int /*reason*/) {
  drawPlate(canvas, area, area.w / 2 - 1, kOchre, kGold);
  drawIcon(canvas, "lock", area.inset(area.w / 4.5), kIvory);
}

Element& addChooser(Kit& kit, bool pawns) {
  Element& screen = pawns ? kit.screen("changePionUI", "pionsFond")
                          : kit.screen("changePlateauUI", "plateauxFond");
  addHeading(screen);
  addPageDots(screen, {kChooserPages.begin(), kChooserPages.end()});
  const Rect panel = kBody.inset(300, 90);
  Element& bonus = screen.draw(panel, cardWith(hieroglyph(sign::kLotus), panel.band(48, 130)));
  kit.caption(bonus.onPage(kChooserPages.back()), panel.band(200, 80).inset(30, 0), julian25C,
              "look.bonus");
  return screen;
}

// Positions count from 1 within a page, so entries on different pages can share a cell. The result
// keeps the catalogue's order: element i belongs to entry i, whatever its page.
std::vector<Element*> addEntries(Kit& kit, Element& screen, const std::vector<LookEntry>& catalogue,
                                 Grid cells, void (*drawLook)(Canvas&, Rect, int)) {
  std::vector<Element*> entries;
  for (const LookEntry& entry : catalogue) {
    const Rect area = cells[entry.position - 1];
    Element& made = screen.add(entry.name, area,
                               cardWith(numberedMotif(drawLook, entry.look), sampleArea(area)));
    kit.caption(made, captionArea(area), julian20C, captionOf(entry.rule));
    entries.push_back(&made.onPage(entry.page));
  }
  return entries;
}

std::map<int, Element*> addMarkers(Element& screen, std::string_view name, Grid cells) {
  std::map<int, Element*> markers;
  // The markers are not bound to their pages: all start hidden, and whoever shows one must also
  // hide it when the page turns.
  for (const int page : kChooserPages)
    markers[page] = &addMarker(screen, numbered(name, page), cells);
  return markers;
}

std::vector<Element*> addDesigns(Kit& kit, Element& screen, bool sticks) {
  std::vector<Element*> entries;
  for (int design = 1; design <= 6; ++design) {
    const Rect area = kWideCards[design - 1];
    // Designs 1 and 2 have a sample and a phrase of their own; 3 to 6 get a smaller star and
    // "soon". Raising this limit calls for a drawing and a phrase for the added number.
    const bool drawn = design <= 2;
    const Motif sample = numberedMotif(sticks ? drawStickSample : drawSkinSample, design);
    entries.push_back(&screen.add(numbered(sticks ? "stick" : "ui", design), area,
                                  cardWith(drawn ? sample : hieroglyph(sign::kStar),
                                           sampleArea(area).inset(drawn ? 4 : 40))));
    kit.caption(screen, captionArea(area), julian20C,
                drawn ? numbered(sticks ? "sticks." : "skin.", design) : "soon");
  }
  return entries;
}

std::vector<TitlesScreen::Badge> addBadges(Element& screen) {
  addHeading(screen);
  addPageDots(screen, {1, 2});
  std::vector<TitlesScreen::Badge> badges;
  for (int title = 1; title <= kTitleCount; ++title) {
    // With 24 titles to a page, title 25 falls in cell 0, and its page below comes out as 24 / 24
    // + 1 = 2. The 4 by 6 cells must hold a full page.
    const Rect area = kTitleCards[(title - 1) % kTitlesPerPage];
    Element& badge = screen.add(std::string(kTitleBadges[title - 1]), area, card());
    badge.onPage((title - 1) / kTitlesPerPage + 1)
        .draw(area.part(10, 9, 56, 56), showing(numberedMotif(drawTitleEmblem, title)));
    badges.push_back(
        {badge, badge.addText("titre", area.part(76, 8, 176, 58), julian20L.scaled(0.9))});
  }
  return badges;
}

}  // namespace

CustomiseHub::CustomiseHub(Kit& kit)
    : root(kit.screen("recompensesUI", "recompensesFond")),
      retour(addBack(root, "retour", "bBas")),
      changePionBtn(
          addTile(root, "changePionBtn", kHubTiles[0], "pionsTxt",
                  [](Canvas& canvas, Rect area) { drawPawnPair(canvas, area.inset(-26, 24), 1); })),
      changePlateauBtn(addTile(
          root, "changePlateauBtn", kHubTiles[1], "plateauxTxt",
          [](Canvas& canvas, Rect area) { drawBoardSample(canvas, area.inset(-28, 48), 1); })),
      changeTitreBtn(addTile(
          root, "changeTitreBtn", kHubTiles[2], "titresTxt",
          [](Canvas& canvas, Rect area) { drawTitleEmblem(canvas, area.square().inset(-10), 7); })),
      changeBatonnetBtn(addTile(root, "changeBatonnetBtn", kHubTiles[3], "batonnetsTxt",
                                numberedMotif(drawStickSample, 1))),
      changeInterfaceBtn(addTile(
          root, "changeInterfaceBtn", kHubTiles[4], "interfacesTxt",
          [](Canvas& canvas, Rect area) { drawSkinSample(canvas, area.inset(0, 52), 2); })) {
  addHeading(root);
  root.addText("consigne", kBody.band(20, 100), julian25C.light());
}

// The members' order matters: `catalogue` must exist before `entries` reads it, and `root` before
// anything is added to it. The popup comes last, after the cards and markers.
ChooserScreen::ChooserScreen(Kit& kit, Of of)
    : catalogue(of == Of::Pawns ? pawnCatalogue() : boardCatalogue()),
      root(addChooser(kit, of == Of::Pawns)),
      retour(addBack(root)),
      next(addNext(root)),
      menuBtn(addButton(root, "menuBtn", kMiddleButton, "bBasCentre")),
      gotoYT(kit.button(root, "gotoYT", kTopPill, "video").hidden()),
      entries(of == Of::Pawns ? addEntries(kit, root, catalogue, kPawnCards, drawPawnPair)
                              : addEntries(kit, root, catalogue, kWideCards, drawBoardSample)),
      markers(of == Of::Pawns ? addMarkers(root, "selectionPion", kPawnCards)
                              : addMarkers(root, "selectionPlateau", kWideCards)),
      erreur(kit, root, "erreur", "erreurRetour", drawLock) {}

DesignChooserScreen::DesignChooserScreen(Kit& kit, Of of)
    : root(of == Of::Sticks ? kit.screen("changeBatonnetsUI", "batonnetsUIFond")
                            : kit.screen("changeInterfacesUI", "interfacesFond")),
      retour(addBack(root, "retour", "b1")),
      entries(addDesigns(kit, root, of == Of::Sticks)),
      marker(addMarker(root, of == Of::Sticks ? "selectionBatonnet" : "selectionInterface",
                       kWideCards)) {
  addHeading(root);
  marker.show();
}

// Both markers span the same cells, one for each page. Title 30 sits in cell 5 of page 2, so the
// second marker rings it at frame 6.
TitlesScreen::TitlesScreen(Kit& kit)
    : root(kit.screen("changeTitreUI", "titresFond")),
      retour(addBack(root)),
      next(addNext(root)),
      badges(addBadges(root)),
      markers{&addMarker(root, "selectionTitre1", kTitleCards),
              &addMarker(root, "selectionTitre2", kTitleCards)},
      erreur(kit, root, "erreur", "erreurRetour", drawLock) {}

}  // namespace dovrel

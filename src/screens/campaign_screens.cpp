/*
 * Builds the campaign list, the arena of six opponents and the panel that introduces a fight. The
 * frame of the list's picture and the frame of the arena are campaign numbers, and the painters
 * pass them to `bossInArena` with a slot to find whom to draw. One set of elements therefore
 * serves all the campaigns. The opponents' texts are created empty here and handed out as
 * `BossTexts` for others to fill.
 */
#include "screens/campaign_screens.h"

#include "art/emblems.h"
#include "state/catalogue.h"

namespace dovrel {
namespace {

constexpr Grid kArenaCards{kBody, 3, 2, 20};
constexpr Rect kScene{64, 130, 500, 375};
constexpr Rect kStory{600, 120, 616, 464};

/// A campaign's picture, its name and its six emblems. Its frame is the campaign.
Element& addLogos(Kit& kit, Element& list, std::string name) {
  Element& logos = list.add(std::move(name), kScene, [](Canvas& canvas, const Element& self) {
    drawCampaignScene(canvas, kScene, self.frame());
    // The row of emblems starts 10 units under the picture, at 130 + 375 + 10 = 515. Slots count
    // from 1 and grid cells from 0, hence the shift.
    const Grid row{kScene.band(kScene.h + 10, 70), kArenaSlots, 1, 16};
    for (int slot = 1; slot <= kArenaSlots; ++slot) {
      drawBossEmblem(canvas, row[slot - 1].square(), bossInArena(self.frame(), slot).number);
    }
  });
  // A caption is tied to one phrase, so each campaign gets its own caption in the same place, and
  // the page lets just one of them show.
  for (int page = 1; page <= kCampaignCount; ++page) {
    kit.caption(logos, kStory.band(10, 64), julian30C.scaled(1.2).in(kGold),
                numbered("campaign.", page))
        .onPage(page);
  }
  return logos;
}

Element& addList(Kit& kit, std::string name) {
  Element& list = kit.screen(std::move(name), "campagnesFond");
  addHeading(list);
  list.draw(kBody, card());
  list.draw(kStory.band(78, 16), showing(icon("rule")));
  list.addText("campagneTxt", kStory.band(104, 250).inset(10, 0), julian20C.scaled(1.15).light());
  addPageDots(list, {1, 2, 3});
  return list;
}

Element& addArena(Kit& kit, std::string name) {
  Element& arena = kit.screen(std::move(name), "areneFond");
  for (int page = 1; page <= kCampaignCount; ++page) {
    // As with the names in the list, there is one heading for each campaign, shown on that
    // campaign's page.
    kit.heading(arena, numbered("campaign.", page)).onPage(page);
  }
  return arena;
}

std::vector<Element*> addBossButtons(Element& arena) {
  std::vector<Element*> buttons;
  for (const char* name :
       {"hapyBtn", "maatBtn", "isisBtn", "sethBtn", "horusBtn", "assembleeBtn"}) {
    // The slot comes from how many buttons exist already, so the order of the names above decides
    // who sits in which card. The first name gets slot 1 and cell 0.
    const int slot = static_cast<int>(buttons.size()) + 1;
    const Rect area = kArenaCards[slot - 1];
    // `arena` is captured as a reference to the element and its frame is read at each drawing, so
    // the emblem follows the campaign. `slot` must be copied, since it ends with this pass of the
    // loop.
    const Motif emblem = [&arena, slot](Canvas& canvas, Rect place) {
      drawBossEmblem(canvas, place, bossInArena(arena.frame(), slot).number);
    };
    Element& button = arena.add(name, area, cardWith(emblem, area.part(22, 14, 100, 100)));
    // The price belongs to the locked frame of the button and disappears once the button is set to
    // another frame.
    button
        .draw(area.part(area.w - 142, 8, 94, 32),
              showing([](Canvas& canvas, Rect place) { drawPrice(canvas, place, kBossPrice); }))
        .onPage(kLocked);
    buttons.push_back(&button);
  }
  return buttons;
}

std::vector<BossTexts> addBossTexts(Element& arena) {
  std::vector<BossTexts> texts;
  for (int slot = 1; slot <= kArenaSlots; ++slot) {
    const Rect area = kArenaCards[slot - 1];
    // The braces fill `BossTexts` in the order of its fields: boss, power, descr, note. Swapping
    // two entries would compile and put words in the wrong place.
    texts.push_back(
        {arena.addText(numbered("boss", slot), area.part(130, 40, 240, 52), julian25C.scaled(1.25)),
         arena.addText(numbered("power", slot), area.band(116, 30).inset(14, 0),
                       julian20C.in(kGold)),
         arena.addText(numbered("descr", slot), area.band(146, 80).inset(18, 0),
                       julian15C.scaled(1.1).light()),
         arena.addText(numbered("note", slot), area.part(126, 88, 250, 30),
                       julian15C.in(kTurquoise))});
  }
  return texts;
}

}  // namespace

// `root` must be made first, as everything else is added to it. Both copies of the picture are the
// same apart from their name, and the list starts with `logosEng` showing and `logos` hidden.
CampaignList::CampaignList(Kit& kit, std::string name)
    : root(addList(kit, std::move(name))),
      logos(addLogos(kit, root, "logos").hidden()),
      logosEng(addLogos(kit, root, "logosEng")),
      retour(addBack(root)),
      next(addNext(root, "next", Tone::Plain)),
      campagnesBtn(kit.button(root, "campagnesBtn", kStory.band(370, 84).inset(100, 0),
                              "campaign.enter", Tone::Gold)) {}

Arena::Arena(Kit& kit, std::string name)
    : root(addArena(kit, std::move(name))),
      retour(addBack(root)),
      buttons(addBossButtons(root)),
      texts(addBossTexts(root)),
      gotoBoutique(kit, root, "gotoBoutique", kBossPrice) {}

ScenarioPanel::ScenarioPanel(Kit& kit)
    : root(kit.dialog(kit.stage, "scenario", {270, 110, 740, 500}, "scenarioFond")),
      embleme(root.add("embleme", {320, 144, 160, 160},
                       [](Canvas& canvas, const Element& self) {
                         drawBossEmblem(canvas, self.bounds(), self.frame());
                       })),
      texts{root.addText("boss", {500, 156, 480, 72}, julian30C.scaled(1.45)),
            root.addText("power", {500, 232, 480, 56}, julian25C.in(kGold)),
            root.addText("explications", {316, 336, 648, 124}, julian20C.scaled(1.2).light()),
            root.addText("note", {316, 460, 648, 34}, julian20C.in(kTurquoise))},
      masquer(root.add("masquer", {510, 506, 260, 76}, pill(Tone::Gold))) {
  root.draw({480, 312, 320, 16}, showing(icon("rule")));
  // The label sits in an element of its own beside the button, so hiding `masquer` does not hide
  // it through its parent.
  root.add("masquerTxt").addText("masquer", masquer.bounds().inset(20, 8), julian25C.in(kInk));
}

}  // namespace dovrel

/*
 * Lays out the trophies and the two score tables. Trophies are placed by number: spotOf turns each
 * into a page and an area, and addTrophies stores the element at that same index. The zoom pop-up
 * uses the number as its frame and looks up the element to see whether it is earned. Both tables
 * share the row builders, which number their text fields from 1.
 */
#include "screens/progress_screens.h"

#include "art/emblems.h"

namespace dovrel {
namespace {

struct Spot {
  int page;
  Rect area;
};

/// Each group of opponents takes rows of three pairs, with its set trophy at their right.
Spot spotOf(int trophy) {
  const TrophyEntry entry = trophyEntry(trophy);
  const Rect shelf = kBody.inset(16, 14);
  if (entry.kind == TrophyKind::Tier || entry.kind == TrophyKind::Feat) {
    // A feat moves right by an eighth of the shelf, half a column, which centres a row of three
    // under rows of four.
    return {1, Grid{shelf, 4, 3}[trophy - 1].moved(entry.kind == TrophyKind::Feat ? shelf.w / 8 : 0,
                                                   0)};
  }
  // The first and third groups share page 2, one above the other; each of the others has a page to
  // itself.
  constexpr std::array<Spot, 4> kGroups = {{{2, {56, 118, 1168, 234}},
                                            {3, {56, 118, 1168, 468}},
                                            {2, {56, 352, 1168, 234}},
                                            {6, {56, 118, 1168, 468}}}};
  // Finds the first group whose last opponent is not below this one. The groups must be in rising
  // order, and the number must fall within one of them, or the search runs past the end.
  int group = entry.kind == TrophyKind::Set ? entry.number : 0;
  while (countsBossWins(entry) && entry.number > kBossGroups[group].last) ++group;
  const auto [page, block] = kGroups[group];
  // The set trophy spans 1038 to 1218 across, clear of the opponents' cells, which end at 1024.
  if (entry.kind == TrophyKind::Set) {
    return {page, Rect::around({block.right() - 96, block.centre().y}, 180, 180)};
  }
  const auto [first, last] = kBossGroups[group];
  // Each opponent takes two neighbouring cells, ten wins first. The third of a group gets cells 4
  // and 5, which end the first row; the fourth starts the next with 6 and 7. Group sizes must be
  // multiples of three to fill whole rows.
  const Grid cells{block.part(0, 0, block.w - 200, block.h), 6, (last - first + 1) / 3};
  return {page, cells[2 * (entry.number - first) + (entry.kind == TrophyKind::TenWins ? 0 : 1)]};
}

std::vector<Element*> addTrophies(Kit& kit, Element& screen) {
  addHeading(screen);
  addPageDots(screen, {TrophiesScreen::kPages.begin(), TrophiesScreen::kPages.end()});
  screen.draw(kBody, card());
  // The hidden placeholder takes index 0, so that a trophy's number is its index.
  std::vector<Element*> icons = {&screen.add("btnempty").hidden()};
  for (int trophy = 1; trophy <= kTrophyCount; ++trophy) {
    const Spot spot = spotOf(trophy);
    const double captionHeight = spot.area.h > 120 ? 36 : 28;
    // The medal is a square from the space left above the caption: a cell 117 high has a caption
    // of 28, leaving 87 for the medal.
    const Rect medal = spot.area.band(2, spot.area.h - captionHeight - 2).square();
    Element& made = screen.add(iconName(trophyEntry(trophy)), spot.area,
                               [trophy, medal](Canvas& canvas, const Element& self) {
                                 if (self.isPressed()) drawWell(canvas, self.bounds());
                                 drawTrophy(canvas, medal, trophy, self.frame() == kEarned);
                               });
    kit.caption(made, spot.area.band(spot.area.h - captionHeight, captionHeight).inset(3, 0),
                spot.page == 1 ? julian20C : julian15C.light(), subjectOf(trophyEntry(trophy)));
    icons.push_back(&made.onPage(spot.page));
  }
  return icons;
}

// Text shrinks in rows lower than 50 but never grows: a height of 40 gives 0.8, and 62 still gives
// 1.
ScoreRow addScoreRow(Element& screen, int number, Rect area, Color ink) {
  screen.draw(area, well());
  const TextFormat format = julian25L.scaled(std::min(1.0, area.h / 50));
  return {
      screen.addText(numbered("r", number), area.part(14, 0, 60, area.h),
                     format.set(Align::Centre).in(kGold)),
      screen.addText(numbered("j", number), area.part(90, 0, area.w - 250, area.h), format.in(ink)),
      screen.addText(numbered("s", number), area.part(area.w - 156, 0, 130, area.h),
                     format.set(Align::Right).in(kGold))};
}

/// Two columns of rows, read down the left one first.
std::vector<ScoreRow> addScoreRows(Element& screen, Rect area, int perColumn, double gap) {
  screen.draw(kBody, card());
  std::vector<ScoreRow> rows;
  for (int row = 0; row < 2 * perColumn; ++row) {
    // With five rows to a column, row 7 falls in column 7 / 5 = 1 at place 7 % 5 = 2, and is
    // numbered 8.
    const Grid column{Grid{area, 2, 1, 28}[row / perColumn], 1, perColumn, gap};
    rows.push_back(addScoreRow(screen, row + 1, column[row % perColumn], kIvory));
  }
  return rows;
}

}  // namespace

// Both trophies won against one opponent share its phrase.
std::string subjectOf(TrophyEntry trophy) {
  switch (trophy.kind) {
    case TrophyKind::Tier: return numbered("tier.", trophy.number);
    case TrophyKind::Feat: return numbered("feat.", trophy.number);
    case TrophyKind::Set: return numbered("set.", trophy.number);
    default: return numbered("boss.", trophy.number);
  }
}

// The pop-up's picture keeps this pointer, so the screen must stay where it was built.
TrophiesScreen::TrophiesScreen(Kit& kit)
    : root(kit.screen("hfUI", "hfFond")),
      hfPrev(addBack(root, "hfPrev")),
      hfNext(addNext(root, "hfNext")),
      menuBtn(addButton(root, "menuBtn", kMiddleButton, "bBasCentre")),
      hf_array(addTrophies(kit, root)),
      hfZoom(kit, root, "hfZoom", "hfRetour", [this](Canvas& canvas, Rect area, int trophy) {
        drawTrophy(canvas, area, trophy, hf_array[trophy]->frame() == kEarned);
      }) {}

// The player's own row is number 11, so its field names follow on from the ten above.
RankingScreen::RankingScreen(Kit& kit)
    : root(kit.screen("classements", "classementsFond")),
      retour(addBack(root, "retour", "t9")),
      b6(addButton(root, "b6", kNextButton, "t6", Tone::Gold, julian20C)),
      rows(addScoreRows(root, kBody.band(66, 316).inset(36, 0), 5, 10)),
      own(addScoreRow(root, 11, kBody.band(408, 62).inset(320, 0), kTurquoise)) {
  kit.heading(root, "ranking.title");
  kit.caption(root, kBody.band(16, 40), julian25C.in(kGold), "ranking.about");
}

AllScoresScreen::AllScoresScreen(Kit& kit)
    : root(kit.screen("allScores", "scoresFond")),
      retour(kit.button(root, "retour", kBackButton, "close")),
      next(kit.button(root, "next", kNextButton, "next", Tone::Gold)),
      rows(addScoreRows(root, kBody.inset(36, 24), 10, 6)) {
  kit.heading(root, "ranking.all");
}

}  // namespace dovrel

/*
 * Builds the main menu, the splash, the loading screen and the list of other apps. The menu is one
 * element whose frame is its page: parts bound with `onPage` come and go as the frame turns, while
 * the logo, badge and amulet pill stay. Rects are in stage coordinates even for children of a
 * panel, so moving a panel means moving its contents too. The badge and the loading panel take the
 * day as their frame, start on the resting day and share `drawChallenger`. Link buttons go through
 * `Kit::link`, which hides those without an address.
 */
#include "screens/menu_screens.h"

#include <cmath>
#include <numbers>

#include "art/board_layout.h"
#include "art/boards.h"
#include "art/emblems.h"
#include "state/bosses.h"

namespace dovrel {
namespace {

constexpr Grid kHomeTiles{{670, 258, 570, 318}, 3, 2, 18};
constexpr Grid kFooter{{670, 606, 570, 72}, 2, 1, 18};
constexpr Grid kOptionRows{{670, 128, 570, 448}, 1, 3, 18};
constexpr Grid kLinks{{40, 470, 600, 76}, 3, 1, 12};
constexpr Rect kBadge{90, 574, 460, 104};
constexpr Rect kSlogan{60, 240, 520, 40};

void drawLogo(Canvas& canvas, const Element& /*self*/) {
  constexpr TextFormat kLetters{.size = 108, .color = kGold};
  constexpr Rect kName{50, 118, 540, 132};
  drawCrest(canvas, {104, 52, 432, 72}, canvas.skin);
  // The dark copy goes first and 3 units lower, so that the gold letters lie over their own
  // shadow.
  for (const auto& [drop, color] : {std::pair{3, Color{0x0A1128}}, {0, kGold}}) {
    canvas.text("D\u2009O\u2009V\u2009R\u2009E\u2009L", kName.moved(0, drop), kLetters.in(color));
  }
}

void drawChallenger(Canvas& canvas, Rect area, int day) {
  // A day without a boss gives null and gets a neutral medallion, so callers may pass a day that
  // has no challenger.
  if (const BossEntry* boss = challengerOf(day)) return drawBossEmblem(canvas, area, boss->number);
  drawMedallion(canvas, area, sign::kHorizon, 0x46506E);
}

Element& addMenu(Kit& kit) {
  Element& menu = kit.stage.add("gameMode", kStage).opaque();
  // The backdrops take the pages counted up from `Home`, so the pages must stay consecutive and in
  // the order of these names. They join `changeUI_array` because their frame is the skin.
  int page = MainMenu::Home;
  for (const char* fond : {"accFond", "jouerFond", "menuFond"}) {
    kit.changeUI_array.push_back(&menu.add(fond, kStage, backdrop(Hour::Sunset)).onPage(page++));
  }
  menu.draw({}, drawLogo);
  return menu;
}

void drawBadge(Canvas& canvas, const Element& badge) {
  drawPanel(canvas, kBadge, kBadge.h / 2);
  drawChallenger(canvas, kBadge.part(12, 10, 84, 84), badge.frame());
  if (badge.frame() == kRestingDay) return;
  canvas.text("× 3", kBadge.part(356, 28, 80, 48), julian25C.in(kGold));
}

Element& addHomeTile(Element& menu, int cell, std::string name, int label, char32_t sign) {
  return addTile(menu, std::move(name), kHomeTiles[cell], numbered("t", label), hieroglyph(sign))
      .onPage(MainMenu::Home);
}

Element& addOption(Element& menu, int row, std::string name, int label, char32_t sign) {
  const Rect area = kOptionRows[row];
  Element& option =
      menu.add(std::move(name), area, cardWith(hieroglyph(sign), area.part(36, 26, 100, 86)));
  // The label is a child of the menu, not of the card, because the text refresh writes it by its
  // path; `onPage` below binds the card alone.
  menu.addText(numbered("t", label), area.part(170, 20, 380, 96), julian30L);
  return option.onPage(MainMenu::Options);
}

// Both games use the same layout, a head 138 high above four rows from 152 down. The Talvik column
// takes the right half and its buttons' names end in "2", so that "solo" and "solo2" can live side
// by side in one menu.
MainMenu::GameButtons addGameColumn(Element& menu, bool talvik) {
  const Rect column = Grid{{670, 108, 570, 480}, 2, 1, 18}[talvik ? 1 : 0];
  const Grid rows{column.band(152, 328), 1, 4, 12};
  const auto drawHead = [talvik](Canvas& canvas, Rect area) {
    drawPanel(canvas, area);
    canvas.text(talvik ? "TALVIK" : "DOVREL", area.band(6, 40), julian25C.in(kGold));
    canvas.scaled(kBoardArea, area.band(46, 84).inset(16, 0),
                  [&] { talvik ? drawTalvikBoard(canvas, 1) : drawDovrelBoard(canvas, 1); });
  };
  menu.draw(column.band(0, 138), showing(drawHead)).onPage(MainMenu::Play);

  const auto add = [&](int row, std::string name, std::string label, Tone tone) -> Element& {
    if (talvik) name += "2";
    return addButton(menu, name, rows[row], std::move(label), tone, julian20C.scaled(1.15))
        .onPage(MainMenu::Play);
  };
  if (!talvik) {
    return {add(0, "solo", "t9", Tone::Gold), add(1, "multi", "t10", Tone::Plain),
            add(2, "campagne", "t11", Tone::Plain), add(3, "regles", "t12b", Tone::Plain)};
  }
  // A dim pill with two lines of text takes the place of the usual button here, so that both
  // columns hand back the same four members.
  Element& multi2 = menu.add("multi2", rows[1], pill(Tone::Dim)).onPage(MainMenu::Play);
  menu.addText("t10b", rows[1].band(8, 32), julian20C);
  menu.addText("soonTxt", rows[1].band(40, 24).inset(24, 0), julian15C.in(kGold));
  return {add(0, "solo", "t9b", Tone::Plain), multi2, add(2, "campagne", "t11b", Tone::Plain),
          add(3, "regles", "t12c", Tone::Plain)};
}

void addMenuLinks(Kit& kit, Element& menu) {
  int cell = 0;
  for (const auto& [name, label] : {std::pair{"site", "logoTxt"}, {"fbBtn", "facebook"}}) {
    const Rect area = kLinks[cell++];
    // The label is a separate field of the menu, so it would stay behind when the button is hidden
    // for want of an address; it copies the button's visibility instead. The Talvik lettering
    // below is drawn on its button and goes with it.
    const Element& button = kit.link(menu.add(name, area, card()), kit.links.socialPageLink);
    menu.addText(label, area.inset(12, 8), julian20C).show(button.isShown());
  }
  kit.link(menu.add("talvikApp", kLinks[2], card()), kit.links.talvikAppLink)
      .draw(kLinks[2], showing(lettering("Talvik", julian20C)));
}

void drawSpinner(Canvas& canvas, const Element& self) {
  constexpr int kStars = LoadingScreen::kSpin.last;
  const Rect area = self.bounds();
  for (int star = 0; star < kStars; ++star) {
    const double angle = 2 * std::numbers::pi * star / kStars;
    const Rect place = Rect::around(area.centre(), 14, 14);
    // The star whose number matches the frame is fully lit, the one behind it has 0.89 and the
    // next 0.78, so the light runs round the circle. Adding `kStars` keeps the remainder from
    // going negative, and the opacity stays above zero with up to ten stars.
    canvas.faded(1 - 0.11 * ((self.frame() - star + kStars) % kStars), [&] {
      drawIcon(canvas, "star", place.moved(22 * std::cos(angle), 22 * std::sin(angle)));
    });
  }
}

}  // namespace

MainMenu::MainMenu(Kit& kit)
    : root(addMenu(kit)),
      macaron(root.add("macaron", kBadge, drawBadge)),
      macaronTxt(macaron.addText("macaronTxt", kBadge.part(114, 46, 244, 44), julian25L)),
      getMore(root.add("getMore", kTopPill, pill())),
      pirateTxt(root.addText("pirateTxt", kTopPill.part(60, 12, 108, 48), julian25C.in(kGold))),
      emptyBtn(root.add("emptyBtn")),
      jouer(addButton(root, "jouer", {670, 128, 570, 104}, "t1", Tone::Gold, julian20C.scaled(2))
                .onPage(Home)),
      progression(addHomeTile(root, 0, "progression", 3, sign::kCollar)),
      classementsBtn(addHomeTile(root, 1, "classementsBtn", 4, sign::kObelisk)),
      boutique(addHomeTile(root, 2, "boutique", 13, sign::kJar)),
      recompenses(addHomeTile(root, 3, "recompenses", 5, sign::kScarab)),
      langBtn(addHomeTile(root, 4, "langBtn", 6, sign::kScribe)),
      menuBtn(addHomeTile(root, 5, "menuBtn", 2, sign::kEye)),
      deco(addButton(root, "deco", kFooter[0], "t7", Tone::Plain, julian20C).onPage(Home)),
      exitBtn(root.add("exitBtn", kFooter[1], pill()).onPage(Home)),
      dovrel(addGameColumn(root, false)),
      talvik(addGameColumn(root, true)),
      jouerRetour2(
          addButton(root, "jouerRetour2", kFooter[0], "t17", Tone::Plain, julian20C).onPage(Play)),
      changeDifficulty(addOption(root, 0, "changeDifficulty", 16, sign::kScales)),
      sexeBtn(addOption(root, 1, "sexeBtn", 14, sign::kMan)),
      autres(addOption(root, 2, "autres", 15, sign::kGameBoard)),
      // Its label is also the exit button's, which lies in the same place on the home page.
      menuRetour(
          addButton(root, "menuRetour", kFooter[1], "t8", Tone::Plain, julian20C).onPage(Options)) {
  root.addText("catchphraseTxt", kSlogan, julian20C.scaled(1.05).light());
  root.addText("t12", {}, julian20C);
  macaron.gotoFrame(kRestingDay);
  macaron.addText("challenge", kBadge.part(114, 18, 244, 30), julian20L.light().in(kGold));
  // This caption has the same area as `macaronTxt`, which is not bound to a page, so that field
  // must be empty on the resting day or the two would overprint.
  kit.caption(macaron, macaronTxt.bounds(), julian25L, "challenger.resting").onPage(kRestingDay);
  getMore.draw(kTopPill.part(28, 16, 26, 40), showing(icon("amulet")));
  getMore.draw(kTopPill.part(172, 22, 28, 28), showing(icon("plus", kIvory)));
  addMenuLinks(kit, root);
}

Splash::Splash(Kit& kit)
    : root(kit.screen("splash", "splashFond", Hour::Sunset)),
      barre(root.add("barre", {690, 170, 530, 380}, card())),
      next(kit.button(barre, "next", {730, 212, 450, 104}, "splash.continue", Tone::Gold)),
      offline(kit.button(barre, "offline", {730, 344, 450, 72}, "splash.offline")),
      infoTxt(root.addText("infoTxt", {714, 474, 482, 60}, julian20C.in(kGold))) {
  // Screens from the kit start hidden; this one is shown from the moment it is made.
  root.show();
  root.draw({}, drawLogo);
  kit.caption(root, kSlogan, julian20C.scaled(1.05).light(), "splash.slogan");
  kit.caption(barre, {714, 428, 482, 44}, julian20C.light(), "splash.warning");
  // The cells are fixed, so a link without an address leaves a gap and the others do not shift.
  const Grid row{{240, 612, 980, 72}, 3, 1, 16};
  kit.link(kit.button(root, "patchEn", row[1], "splash.notesEn"), kit.links.updateNotesLinkEn);
  kit.link(kit.button(root, "patchFr", row[2], "splash.notesFr"), kit.links.updateNotesLinkFr);
  kit.link(root.add("talvikApp", row[0], pill()), kit.links.talvikAppLink)
      .draw(row[0], showing(lettering("Talvik", julian25C)));
}

LoadingScreen::LoadingScreen(Kit& kit)
    : root(kit.screen("loadingScreen", "loadingFond")),
      macaron(root.add("macaron", {290, 110, 700, 290},
                       [](Canvas& canvas, const Element& self) {
                         drawPanel(canvas, self.bounds(), 24);
                         drawChallenger(canvas, self.bounds().part(60, 36, 150, 150), self.frame());
                       })),
      challenger(root.addText("challenger", {540, 200, 420, 80}, julian30L.scaled(1.5))) {
  macaron.gotoFrame(kRestingDay);
  kit.caption(macaron, challenger.bounds(), julian30L, "challenger.resting").onPage(kRestingDay);
  root.addText("challenge", {540, 156, 420, 44}, julian25L.in(kGold));
  root.addText("consigneChallenge", {320, 312, 640, 68}, julian20C);
  root.draw({290, 420, 700, 150}, card());
  root.add("nouveaute").addText("nouveau", {320, 434, 640, 40}, julian20C.in(kTurquoise));
  root.addText("tips", {320, 478, 640, 76}, julian20C.light());
  Element& invitation = root.add("freeFacebook");
  invitation.addText("nouveau", {290, 40, 700, 44}, julian20C.light());
  // The invitation does not go through `Kit::link`, so it has to look at the address itself.
  invitation.show(!kit.links.socialPageLink.empty());
  root.add("loading", {530, 610, 64, 64}, drawSpinner).play(kSpin);
  root.addText("loadingTxt", {600, 610, 180, 64}, julian25C);
}

OtherAppsScreen::OtherAppsScreen(Kit& kit)
    : root(kit.screen("autresapps", "autresappsFond")), retour(addBack(root)) {
  addHeading(root);
  kit.caption(root, kBody.band(0, 40), julian25C, "apps.group");

  constexpr std::size_t kMostApps = 3;
  // Talvik always comes first, which the loop below relies on when it treats index 0 apart. The
  // cut to three drops apps from the end of the configured ones, and the list cannot be empty.
  std::vector<OtherApp> apps = {{"Talvik", {}, kit.links.talvikAppLink}};
  apps.insert(apps.end(), kit.links.otherApps.begin(), kit.links.otherApps.end());
  apps.resize(std::min(apps.size(), kMostApps));

  const int count = static_cast<int>(apps.size());
  // One app gets a card 600 wide, two share 800 and three share 1200, in each case centred on 640.
  const Grid cards{Rect::around({640, 378}, 400.0 * count + (count == 1 ? 200 : 0), 440), count, 1,
                   20};
  for (int index = 0; index < count; ++index) {
    const OtherApp& app = apps[index];
    const Rect area = cards[index];
    const Motif board = [](Canvas& canvas, Rect place) {
      canvas.scaled(kBoardArea, place, [&] { drawTalvikBoard(canvas, 1); });
    };
    root.draw(area, cardWith(index == 0 ? board : hieroglyph(sign::kGameBoard),
                             area.band(24, 170).inset(36, 0)));
    root.addText({}, area.band(204, 48).inset(20, 0), julian30C.in(kGold)).setText(app.name);
    const Rect about = area.band(254, 64).inset(24, 0);
    // Talvik's text is a phrase that the text refresh fills; the other apps bring their own, set
    // once here.
    if (index == 0) {
      kit.caption(root, about, julian20C.light(), "apps.talvik");
    } else {
      root.addText({}, about, julian20C.light()).setText(app.description);
    }
    // Without a link the button is hidden, so the notice drops from 318 to 352, into the button's
    // place.
    kit.caption(root, area.band(app.link.empty() ? 352 : 318, 28), julian15C.in(kTurquoise),
                app.link.empty() ? "apps.unavailable" : "apps.available");
    const Rect button = area.band(352, 72).inset(40, 0);
    kit.link(kit.button(root, numbered("app", index + 1), button, "apps.open"), app.link);
  }
}

}  // namespace dovrel

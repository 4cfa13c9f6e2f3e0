/*
 * Drives a Player through the app's interface in one fixed sequence and calls a callback at each
 * place reached. The whole walk runs inside the constructor, so nothing is left to call
 * afterwards. The private steps share that one player, and each relies on where the step before
 * left the app; arrive() also makes the purchases that later steps count on. visit() taps and
 * reports, while a bare player_.tap() moves on without a stop.
 */
#pragma once

#include <functional>
#include <string>

#include "support/player.h"

namespace dovrel {

/// Walks, by taps, through every screen, page, dialog and pop-up, and stops at each.
class Tour {
 public:
  using Stop = std::function<void(const std::string& where)>;

  /// The player must be at the splash. `tongue` is "fra", "eng", "esp" or "cat".
  Tour(Player& player, const std::string& tongue, int skin, Stop stop)
      : player_(player), stop_(std::move(stop)), skin_(skin) {
    arrive(tongue, skin);
    menus();
    shop();
    looks();
    trophies();
    games();
    campaigns("");
    campaigns("2");
    leave();
  }

 private:
  // The fold runs left to right: visit("a", "b") taps a, stops, taps b, stops. The callback gets
  // the path that was tapped, not the name of the screen it opened.
  template <class... Paths>
  void visit(const Paths&... paths) {
    ((player_.tap(paths), stop_(paths)), ...);
  }

  void back(int presses = 1) {
    while (presses-- > 0) player_->back();
  }

  void arrive(const std::string& tongue, int skin) {
    player_.goOnline(9000);
    player_.tap("gameMode.boutique", "boutique.langues", "languesBuy.esp", "languesBuy.cat",
                "languesBuy.retour", "boutique.interfaces", "interfacesBuy.b2");
    // One press leaves the interfaces page, the other the shop; the languages page was already
    // left by its own button.
    back(2);
    player_.tap("gameMode.recompenses", "recompensesUI.changeInterfaceBtn",
                numbered("changeInterfacesUI.ui", skin));
    back(2);
    player_.tap("gameMode.langBtn", "langUI." + tongue + "Btn");
    // No stop is made before this restart, so that the walk is reported with the language and the
    // skin already chosen.
    player_.restart();
    stop_("splash");
    player_.goOnline();
    stop_("gameMode");
    player_->at("loadingScreen").show();
    stop_("loadingScreen");
    // Shown by hand just for its stop, it has to be hidden again before the taps that follow.
    player_->at("loadingScreen").hide();
  }

  void menus() {
    visit("gameMode.langBtn");
    back();
    // The packs were bought on arrival: without them the two languages are locked.
    Progress& progress = player_.app().progress;
    // With both flags at 0, tapping langUI.catBtn brings up the shop offer, which is declined.
    // They return to 1 below for the rest of the walk.
    progress.sp2[ownsLangEsp] = progress.sp2[ownsLangCat] = 0;
    visit("gameMode.langBtn", "langUI.catBtn");
    player_.tap("gotoBoutique.non");
    back();
    progress.sp2[ownsLangEsp] = progress.sp2[ownsLangCat] = 1;
    visit("gameMode.getMore", "getMore.retour", "gameMode.classementsBtn", "classements.b6");
    // The clock does not move: advancing the scheduler to its present time is for work already due
    // before the stop.
    player_->wait(0ms);
    stop_("allScores");
    back(2);
    visit("gameMode.menuBtn", "gameMode.sexeBtn", "sexe.sexeA", "sexe.sexeAutre.sexeF");
    // Ten wide letters make a long name, typed before sexe.valider accepts it.
    player_->type("sexe.player1", "WWWWWWWWWW");
    visit("sexe.valider", "chooseDifficulty.hard", "chooseDifficulty.normal",
          "chooseDifficulty.enregistrer", "gameMode.autres");
    back();
    for (const std::string rules : {"regles", "regles2"}) {
      // For "regles" the taps are gameMode.jouer, gameMode.regles and regles.next twice, so that
      // last path is reported twice.
      visit("gameMode.jouer", "gameMode." + rules, rules + ".next", rules + ".next");
      back();
    }
  }

  void shop() {
    visit("gameMode.boutique", "boutique.campagnes", "campagnesBuy.suivant");
    back(2);
    for (const char* page :
         {"boutique.langues", "boutique.lots", "boutique.batonnets", "boutique.interfaces"}) {
      visit(page);
      back();
    }
    back();
  }

  void looks() {
    visit("gameMode.recompenses");
    chooser("changePion", player_.app().screens.changePionUI.catalogue);
    chooser("changePlateau", player_.app().screens.changePlateauUI.catalogue);
    designs("changeBatonnetsUI", "recompensesUI.changeBatonnetBtn", "stick");
    designs("changeInterfacesUI", "recompensesUI.changeInterfaceBtn", "ui");
    visit("recompensesUI.changeTitreBtn");
    for (int title = 0; title < kTitleCount; ++title) {
      // Titles count from 0, so the page turns once, just before the first title that is not on
      // page one. Unlike chooser(), the loop closes the message without checking that it is shown.
      if (title == kTitlesPerPage) visit("changeTitreUI.next");
      visit("changeTitreUI." + std::string(kTitleBadges[title]), "changeTitreUI.erreurRetour");
    }
    back(2);
  }

  // Turns the page when an entry is not in view, which needs the catalogue to be in page order. A
  // tap may raise the shop offer or an error message; visit() has already stopped there, so both
  // are dismissed with plain taps. It must end back on the rewards screen, where the next opener
  // is tapped.
  void chooser(const std::string& name, const std::vector<LookEntry>& catalogue) {
    const std::string screen = name + "UI.";
    visit("recompensesUI." + name + "Btn");
    for (const LookEntry& entry : catalogue) {
      if (!player_->shown(screen + entry.name)) visit(screen + "next");
      visit(screen + entry.name);
      if (player_->shown("gotoBoutique")) player_.tap("gotoBoutique.non");
      if (player_->shown(screen + "erreurRetour")) player_.tap(screen + "erreurRetour");
    }
    visit(screen + "next", screen + "menuBtn");
  }

  /// Taps every design, and then the one worn before.
  void designs(const std::string& screen, const std::string& opener, const std::string& entry) {
    visit(opener);
    for (int design = 1; design <= 6; ++design) {
      visit(numbered(screen + "." + entry, design));
      if (player_->shown("gotoBoutique")) player_.tap("gotoBoutique.non");
    }
    // The loop leaves another design chosen, so the earlier one is tapped again: with skin_ at 2
    // that is ui2, and for sticks it is the first.
    visit(numbered(screen + "." + entry, entry == "ui" ? skin_ : 1), screen + ".retour");
  }

  void trophies() {
    visit("gameMode.progression");
    for (std::size_t page = 0; page < TrophiesScreen::kPages.size(); ++page) {
      // Every trophy is tried on every page, and the icons that are not in view are skipped. The
      // page is turned after the last one too.
      for (int trophy = 1; trophy <= kTrophyCount; ++trophy) {
        const std::string icon = "hfUI." + iconName(trophyEntry(trophy));
        if (player_->shown(icon)) visit(icon, "hfUI.hfRetour");
      }
      visit("hfUI.hfNext");
    }
    back();
  }

  void games() {
    // Declining the confirmation keeps the game open, which win() then needs.
    visit("gameMode.jouer", "gameMode.multi", "uiP2.continuer", "s_tiles.retour",
          "confirmation.non");
    player_.win();
    stop_("two-person result");
    visit("victoire.retour", "gameMode.solo2", "rand", "s_tiles2.retour", "confirmation.oui",
          "gameMode.solo");
    player_.throwA(2);
    visit("s_tiles.btn1");
    // The banners are shown directly rather than earned in play, and all of them are reported
    // under the same name.
    for (const Announcement& power : {kFlood, kChaos, kResurrection, kThunder, kBeheading, kDeluge,
                                      kAmmit.player1, kAmmit.player2}) {
      player_.app().banner.show(power);
      stop_("hapyPower");
    }
    player_.tap("s_tiles.retour", "confirmation.oui");
    player_.start(Mode::Quetzalcoalt);
    player_.bearOff();
    stop_("sacrifice");
    // The count is raised before the win, because the rateIt stop comes straight after it.
    player_.sp(victoryCount) = 400;
    player_.win();
    stop_("rateIt");
    visit("rateIt.never", "victoire.retour");
  }

  // `twin` is the suffix of the screen names: "" gives campagnes and arene, "2" gives campagnes2
  // and arene2.
  void campaigns(const std::string& twin) {
    const std::string list = "campagnes" + twin;
    visit("gameMode.campagne" + twin, list + ".campagnesBtn", "arene" + twin + ".retour",
          list + ".next", list + ".campagnesBtn", "arene" + twin + ".isisBtn");
    player_.tap("arene" + twin + ".gotoBoutique.non", "arene" + twin + ".retour");
    visit(list + ".campagnesBtn", "arene" + twin + ".retour", list + ".next", list + ".next",
          list + ".campagnesBtn");
    back();
    player_.tap("gameMode.jouer");
    for (const BossEntry& boss : bossArray) {
      if (!boss.canBeFought()) continue;
      player_.challenge(boss.bossMode(), twin);
      stop_("scenario" + twin + " " + std::string(boss.opponentKey));
      visit("scenario.masquer");
      player_.tap("s_tiles" + twin + ".retour", "confirmation.oui");
      // Both calls of campaigns() go through the same bosses on the same progress, so each slot is
      // put back to 0 for the second.
      player_.app().progress.sp2[boss.shopItem()] = 0;
    }
  }

  void leave() {
    back();
    // Cutting the network has no stop of its own; three seconds of scheduler time pass before the
    // offline dialog is expected. The same wait follows its return.
    player_->world.networkUp = false;
    player_->wait(3s);
    stop_("offline");
    visit("offline.goOffline");
    player_->world.networkUp = true;
    player_->wait(3s);
    visit("gameMode.deco");
    player_->wait(0ms);
    // Leaving the app comes last, since no tap can follow it.
    visit("gameMode.exitBtn");
  }

  Player& player_;
  Stop stop_;
  int skin_;
};

}  // namespace dovrel

/*
 * Assembles the program and starts it. The constructor builds every part in turn, handing each one
 * references to the parts and controls it works with, then connects the stage's callbacks and runs
 * startUp. After that the parts call one another directly. Where a part has to reach one that is
 * built later, it gets a lambda that looks the member up when it is called.
 */
#include "shell/app.h"

namespace dovrel {

// Members are built in the order of the class, whatever the order here, so keep the two alike.
// Before moving one, check that what its constructor uses is already built. The lambdas capture
// only this and may name later members, as the one for languages does with store, but they must
// not be called until those members exist.
App::App(const Platform& platform)
    : screens(platform.stage.root(), platform.links),
      save(progress, platform.storage, platform.log),

      sound({progress, save, platform.audio, screens.volume, screens.splash.root}),
      texts({progress, situation, platform.assets, screens}),
      titles({progress, save, platform.assets, screens}),
      languages({progress, save, texts, titles, screens.langUI, screens.gameMode.langBtn,
                 screens.gotoBoutique.root, [this] { store.load(); }}),

      purse(progress, situation, screens),
      looks(progress, screens),
      shop({progress, situation, save, texts, purse, platform.games, screens, platform.log,
            [this] {
              // The locks are redrawn at once from what progress already holds, without waiting
              // for the load. The store has its own callback to showLocks.
              showLocks();
              store.load();
            }}),
      pawnChooser(chooserNeeds(), pawnLook, screens.changePionUI,
                  screens.recompensesUI.changePionBtn, screens.kit.links, platform.device),
      boardChooser(chooserNeeds(), boardLook, screens.changePlateauUI,
                   screens.recompensesUI.changePlateauBtn, screens.kit.links, platform.device),
      stickChooser(chooserNeeds(), stickLook, screens.changeBatonnetsUI,
                   screens.recompensesUI.changeBatonnetBtn),
      skinChooser(chooserNeeds(), interfaceLook, screens.changeInterfacesUI,
                  screens.recompensesUI.changeInterfaceBtn),

      leaderboard({progress, situation, texts, purse, platform.games, screens, platform.log}),
      trophies({progress, situation, sound, texts, platform.games, screens.hfUI, screens.gameMode}),
      titlePicker(
          {progress, save, sound, texts, titles, screens.changeTitreUI, screens.recompensesUI}),
      store({progress, situation, platform.games, trophies, leaderboard, purse, platform.log,
             [this] { showLocks(); }}),
      monitor({situation, platform.stage.scheduler(), platform.probe, screens.offline.root,
               platform.log}),
      exit({progress, situation, platform.games, platform.ads, platform.device,
            screens.gameMode.exitBtn, screens.interstitial, platform.log}),

      turn({situation, platform.stage.scheduler(), platform.random, sound, looks, screens.match,
            screens.grounds}),
      personsThrow({progress, situation, sound, turn, purse, store, screens.match, platform.log}),
      clock(platform.stage.scheduler(), screens.match),
      banner(progress, texts, screens.hapyPower),
      outcome({progress, situation, save, texts, turn, clock, monitor, store, trophies, leaderboard,
               purse, screens.victoire}),
      rating({progress, save, platform.device, screens.rateIt, screens.kit.links.rateLink}),

      score({situation, save, platform.random, turn, outcome, rating, trophies,
             screens.match.tallies,
             [this](Side side, int draw) { powers.afterCount(side, draw); }}),
      pawns({turn, score, looks, screens.dovrel, platform.log}),
      powers({progress, situation, platform.random, texts, turn, banner, pawns, score,
              screens.dovrel, screens.match.plates, screens.match.hideNum}),
      computer({progress, platform.random, turn, pawns, powers, screens.match.dice}),
      dovrelGame({sound, turn, pawns, score, powers, screens.dovrel, screens.match,
                  screens.grounds.plateauFond, [this] { computer.fnAgressiveAI(); }}),
      race({save, platform.random, turn, banner, outcome, rating, trophies, screens.talvik}),
      talvikGame({situation, platform.random, sound, turn, race, screens.talvik, screens.match,
                  screens.grounds.plateauFond2}),

      profile({progress, save, sound, texts, titles, powers, screens}),
      setup({progress, situation, save, platform.random, sound, texts, titles, looks, purse,
             leaderboard, turn, clock, outcome, banner, profile, dovrelGame, talvikGame, screens}),
      dovrelCampaigns({progress, save, sound, texts, setup, dovrelGame, screens.campagnes,
                       screens.arene, screens.gameMode.dovrel.campagne, screens.gameMode.root,
                       screens.maj1}),
      talvikCampaigns({progress, save, sound, texts, setup, talvikGame, screens.campagnes2,
                       screens.arene2, screens.gameMode.talvik.campagne, screens.gameMode.root,
                       screens.maj1}),

      menus({sound, texts, platform.device, screens}),
      roads({situation, platform.stage.scheduler(), save, texts, looks, purse, platform.games,
             store, monitor, exit, screens, platform.log, platform.device.dayOfMonth()}) {
  // These two buttons are wired here because fnMenu acts on both choosers, and neither chooser
  // knows the other.
  screens.changePionUI.menuBtn.onTap([this] { fnMenu(); });
  screens.changePlateauUI.menuBtn.onTap([this] { fnMenu(); });
  // The stage's callbacks hold this, as do many lambdas above, so the object has to stay at its
  // address; that rules out copying it.
  platform.stage.onBackKey = [this] { fl_onKeyDown(); };
  platform.stage.onActivate = [this] { sound.handleActivate(); };
  platform.stage.onDeactivate = [this] { sound.handleDeactivate(); };
  // Comes last, since it uses parts from the whole list and the callbacks should be in place by
  // then.
  startUp(platform);
}

// Called from the constructor's initialiser list, before the choosers themselves exist. It may
// therefore use only members declared ahead of them, as all of these are.
ChooserNeeds App::chooserNeeds() {
  return {
      progress, save, sound, texts, looks, screens.recompensesUI.root, screens.gotoBoutique.root};
}

void App::startUp(const Platform& platform) {
  platform.ads.initialise(std::string(kAdUnitId), /*childDirected=*/true);
  // No continuation is passed, so the answer is only logged. Roads::fnLoaded asks for itself
  // whether the player is signed in.
  roads.signIn();

  // The first refresh is in English, which stays only if no record brings its own language back.
  save.readObject();
  // Set after the read, so that a language from the record does not replace it at this point.
  // Roads::fnPlayOffline reads the record again.
  progress.sp[uiLanguage] = static_cast<int>(Language::English);
  texts.fnLangue();
  outcome.fnVictoireTexte();
  titles.fnSexeTitre();
  texts.writeCaptions();
}

// Each part works out its own locks. The store is built before some of these parts, so its
// callback may run only once the constructor's list is done.
void App::showLocks() {
  languages.showLocks();
  pawnChooser.showLocks();
  boardChooser.showLocks();
  stickChooser.showLocks();
  skinChooser.showLocks();
  dovrelCampaigns.showLocks();
  talvikCampaigns.showLocks();
}

// Closes both without asking which one is open. LookChooser::close goes to page 1 and from there
// back to the hub, and saves the record each time.
void App::fnMenu() {
  pawnChooser.close();
  boardChooser.close();
}

}  // namespace dovrel

/*
 * Takes the player from the splash into the app, online or offline. The online way runs through
 * fnChallenge and fnLoaded, waits for a sign-in if there is none, and then loads the progress. A
 * failed load or a time-out ends in fnPlayOffline. Both ways record the mode in situation.offVar.
 */
#include "shell/roads.h"

#include <utility>

namespace dovrel {
namespace {

constexpr Millis kOnlineStartDelay = 250ms;
constexpr Millis kLoadTimeOut = 10s;

}  // namespace

Roads::Roads(RoadsNeeds needs) : RoadsNeeds(std::move(needs)) {
  screens.splash.next.onTap([this] { fnChallenge(); });
  screens.splash.offline.onTap([this] { fnPlayOffline(); });
  screens.offline.button.onTap([this] { fnPlayOffline(); });
  screens.gameMode.deco.onTap([this] { fnDecoReco(); });
}

void Roads::signIn(std::function<void(bool)> then) {
  games.signIn([this, then = std::move(then)](const Reply<>& reply) {
    log(reply.value ? "player signed in - ready to use" : "something went wront signin in");
    if (then) then(reply.value.has_value());
  });
}

void Roads::fnChallenge() {
  situation.challenger = challengerOf(challengeDay);
  screens.gameMode.macaron.gotoFrame(challengeDay);
  screens.loadingScreen.macaron.gotoFrame(challengeDay);
  texts.fnLangue();
  scheduler.afterDelay(kOnlineStartDelay, [this] { fnLoaded(); });
}

void Roads::fnLoaded() {
  // awaitSignIn calls this method again once the player is signed in, so nothing with an effect
  // may come before this test.
  if (!games.isSignedIn()) return awaitSignIn();
  exit.prefetchInterstitial();
  situation.offVar = false;
  screens.offline.root.hide();
  monitor.checkInternetConnection();
  const bool converting = convertOldRecord();
  texts.fnLangue();
  looks.fnChangeInterface();
  replace(screens.splash.root, screens.loadingScreen.root);
  screens.splash.infoTxt.setText("Preparing to load Achievments");
  purse.showInMenus("initializing", std::to_string(purse.balance()));

  // Passing this as the tag lets the load's answer drop the time-out. It is set before the load
  // starts, so even an immediate answer finds it.
  scheduler.afterDelay(
      kLoadTimeOut, [this] { fnPlayOffline(); }, this);
  store.load([this, converting](bool loaded) {
    scheduler.drop(this);
    if (!loaded) return fnPlayOffline();
    if (!converting) return;
    // Only now is it certain that the service holds the older counters.
    save.forgetOldCounters();
    save.writeObject();
  });
}

void Roads::awaitSignIn() {
  // While a sign-in is pending the flag is already true, so further taps start no second one. The
  // answer clears it either way, which allows another try.
  if (std::exchange(signingIn_, true)) return;
  signIn([this](bool signedIn) {
    signingIn_ = false;
    signedIn ? fnLoaded() : texts.write(screens.splash.infoTxt, "splash.signInFailed");
  });
}

bool Roads::convertOldRecord() {
  if (!save.readOldObject()) return false;
  store.fnUpload();
  store.earn(migrationBonus);
  return true;
}

void Roads::fnPlayOffline() {
  // The record is read before looks, texts and purse are refreshed, so that they show what it
  // holds.
  situation.offVar = true;
  save.readObject();
  looks.fnChangeInterface();
  monitor.checkInternetConnection();
  screens.splash.root.hide();
  screens.loadingScreen.root.hide();
  texts.fnLangue();
  save.writeObject();
  purse.showEverywhere();
  screens.match.rerand.hide();
  screens.offline.root.hide();
}

void Roads::fnDecoReco() {
  if (situation.online()) return;
  fnLoaded();
  // fnLoaded may have done no more than ask for a sign-in, so the mode is tested again.
  if (situation.online()) screens.gameMode.pirateTxt.setNumber(purse.balance());
}

}  // namespace dovrel

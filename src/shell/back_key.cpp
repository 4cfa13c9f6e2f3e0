#include "shell/app.h"

namespace dovrel {

// Every check tests what those before it have left, and none is skipped because another acted. So
// a hub stands before the screens that return to it, and a press goes back one level there.
void App::fl_onKeyDown() {
  // The games service's own view lies over the app, and takes the key for itself.
  if (screens.allScores.root.isShown()) return screens.allScores.root.hide();

  struct Check {
    std::function<bool()> holds;
    Action goBack;
    bool hidesScenario = false;
  };
  const auto shown = [](const auto& screen) { return [&screen] { return screen.root.isShown(); }; };
  const ShopScreens& pages = screens.shop;
  const std::array<Check, 25> checks = {{
      {[&] { return situation.gameOn(); }, [&] { setup.fnSoloRetour(); }, true},
      {shown(screens.campagnes), [&] { dovrelCampaigns.fnCampagneRetour(); }, true},
      {shown(screens.regles), [&] { menus.closeRules(screens.regles); }},
      {shown(screens.campagnes2), [&] { talvikCampaigns.fnCampagneRetour(); }, true},
      {shown(screens.regles2), [&] { menus.closeRules(screens.regles2); }},
      {shown(screens.hfUI), [&] { trophies.onBackKey(); }},
      {shown(screens.recompensesUI), [&] { menus.fnRecUIRetour(); }},
      {shown(screens.changePionUI), [&] { pawnChooser.onBackKey(); }},
      {shown(screens.changePlateauUI), [&] { boardChooser.onBackKey(); }},
      {shown(screens.changeTitreUI), [&] { titlePicker.onBackKey(); }},
      {shown(screens.arene), [&] { dovrelCampaigns.fnAreneRetour(); }, true},
      {shown(screens.arene2), [&] { talvikCampaigns.fnAreneRetour(); }, true},
      {shown(screens.langUI), [&] { screens.langUI.root.hide(); }},
      {shown(screens.uiP2), [&] { setup.fnUIP2Retour(); }},
      {[&] { return screens.gameMode.root.frame() != MainMenu::Home; },
       [&] { menus.showPage(MainMenu::Home); }},
      {shown(screens.autresapps), [&] { menus.fnRetourAutres(); }},
      {shown(screens.changeBatonnetsUI), [&] { stickChooser.close(); }},
      {shown(screens.changeInterfacesUI), [&] { skinChooser.close(); }},
      {shown(screens.classements), [&] { leaderboard.fnClassementsRetour(); }},
      {shown(pages.boutique), [&] { shop.fnBoutiqueRetour(); }},
      {shown(pages.campagnesBuy), [&] { shop.fnStoreCampagneRetour(); }},
      {shown(pages.lotsBuy), [&] { shop.closePage(pages.lotsBuy); }},
      {shown(pages.sticksBuy), [&] { shop.closePage(pages.sticksBuy); }},
      {shown(pages.languesBuy), [&] { shop.closePage(pages.languesBuy); }},
      {shown(pages.interfacesBuy), [&] { shop.closePage(pages.interfacesBuy); }},
  }};

  sound.fnClick();
  for (const Check& check : checks) {
    if (!check.holds()) continue;
    check.goBack();
    if (check.hidesScenario) screens.scenario.root.hide();
  }
}

}  // namespace dovrel

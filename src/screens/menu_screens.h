#pragma once

#include <array>

#include "screens/kit.h"

namespace dovrel {

/// The frame of a challenge badge is the day of the month; this one shows no challenger.
inline constexpr int kRestingDay = 31;

struct MainMenu {
  enum Page : std::uint8_t { Home = 1, Play, Options };

  /// One game's column of the play page.
  struct GameButtons {
    Element& solo;
    Element& multi;
    Element& campagne;
    Element& regles;
  };

  explicit MainMenu(Kit& kit);

  Element& root;
  Element& macaron;
  TextField& macaronTxt;
  Element& getMore;
  TextField& pirateTxt;
  Element& emptyBtn;

  Element& jouer;
  Element& progression;
  Element& classementsBtn;
  Element& boutique;
  Element& recompenses;
  Element& langBtn;
  Element& menuBtn;
  Element& deco;
  Element& exitBtn;

  GameButtons dovrel;
  GameButtons talvik;
  Element& jouerRetour2;

  Element& changeDifficulty;
  Element& sexeBtn;
  Element& autres;
  Element& menuRetour;
};

struct Splash {
  explicit Splash(Kit& kit);

  Element& root;
  Element& barre;
  Element& next;
  Element& offline;
  TextField& infoTxt;
};

struct LoadingScreen {
  static constexpr Clip kSpin{1, 8, 10, true};

  explicit LoadingScreen(Kit& kit);

  Element& root;
  Element& macaron;
  TextField& challenger;
};

struct OtherAppsScreen {
  explicit OtherAppsScreen(Kit& kit);

  Element& root;
  Element& retour;
};

}  // namespace dovrel

#pragma once

#include <array>
#include <map>
#include <vector>

#include "screens/popup.h"
#include "state/catalogue.h"

namespace dovrel {

struct CustomiseHub {
  explicit CustomiseHub(Kit& kit);

  Element& root;
  Element& retour;
  Element& changePionBtn;
  Element& changePlateauBtn;
  Element& changeTitreBtn;
  Element& changeBatonnetBtn;
  Element& changeInterfaceBtn;
};

/// The chooser of pawn sets, or that of boards. Its frame is the page.
struct ChooserScreen {
  enum class Of : std::uint8_t { Pawns, Boards };

  ChooserScreen(Kit& kit, Of of);

  const std::vector<LookEntry> catalogue;
  Element& root;
  Element& retour;
  Element& next;
  Element& menuBtn;
  Element& gotoYT;
  std::vector<Element*> entries;    ///< In the catalogue's order; kOpen or kLocked.
  std::map<int, Element*> markers;  ///< By page; the frame is the position marked.
  Popup erreur;
};

/// The chooser of stick designs, or that of interface skins.
struct DesignChooserScreen {
  enum class Of : std::uint8_t { Sticks, Interfaces };

  DesignChooserScreen(Kit& kit, Of of);

  Element& root;
  Element& retour;
  std::vector<Element*> entries;  ///< Designs 1 to 6; kOpen or kLocked.
  Element& marker;
};

struct TitlesScreen {
  struct Badge {
    Element& root;  ///< Its frame stands for the language and the wording.
    TextField& titre;
  };

  explicit TitlesScreen(Kit& kit);

  Element& root;
  Element& retour;
  Element& next;
  std::vector<Badge> badges;  ///< Titles 1 to 48.
  std::array<Element*, 2> markers;
  Popup erreur;
};

}  // namespace dovrel

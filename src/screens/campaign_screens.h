#pragma once

#include <vector>

#include "screens/dialogs.h"

namespace dovrel {

/// The list of one board's campaigns. Its frame is the campaign shown.
struct CampaignList {
  CampaignList(Kit& kit, std::string name);

  Element& root;
  Element& logos;
  Element& logosEng;
  Element& retour;
  Element& next;
  Element& campagnesBtn;
};

/// The words about an opponent, in an arena or on the introduction panel.
struct BossTexts {
  TextField& boss;
  TextField& power;
  TextField& descr;
  TextField& note;  ///< Says so where the power does not act on this board.
};

/// The six opponents of one campaign. Its frame is the campaign.
struct Arena {
  Arena(Kit& kit, std::string name);

  Element& root;
  Element& retour;
  std::vector<Element*> buttons;  ///< kOpen or kLocked.
  std::vector<BossTexts> texts;
  Question gotoBoutique;
};

/// The panel that introduces a fight.
struct ScenarioPanel {
  explicit ScenarioPanel(Kit& kit);

  Element& root;
  Element& embleme;  ///< Its frame is the opponent's number.
  BossTexts texts;
  Element& masquer;
};

}  // namespace dovrel

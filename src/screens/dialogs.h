#pragma once

#include <array>

#include "screens/kit.h"

namespace dovrel {

/// A question with a yes and a no.
struct Question {
  /// With a price, it also shows what the thing asked about costs.
  Question(Kit& kit, Element& parent, std::string name, int price = 0);

  Element& root;
  Element& oui;
  Element& non;
};

/// A few words and one button.
struct Notice {
  struct Wording {
    std::string title;
    std::string text;
    std::string button;
  };

  Notice(Kit& kit, std::string name, std::string buttonName, char32_t sign, Wording phrases);

  Element& root;
  Element& button;
};

struct RatePrompt {
  explicit RatePrompt(Kit& kit);

  Element& root;
  Element& never;
  Element& notyet;
  Element& letsgo;
};

struct LanguageDialog {
  explicit LanguageDialog(Kit& kit);

  Element& root;
  std::array<Element*, 4> buttons{};  ///< In the order of kLanguages; kOpen or kLocked.
};

struct ProfileDialog {
  explicit ProfileDialog(Kit& kit);

  Element& root;
  TextField& player1;
  Element& sexeA;
  Element& sexeAutre;
  Element& valider;
  std::array<Element*, 5> forms{};  ///< The buttons of the forms of address 1 to 5.
};

struct DifficultyDialog {
  explicit DifficultyDialog(Kit& kit);

  Element& root;
  TextField& currentTxt;
  Element& enregistrer;
  std::array<Element*, 3> levels{};  ///< kPlain or kChosen.
};

struct TwoPersonScreen {
  explicit TwoPersonScreen(Kit& kit);

  Element& root;
  Element& retour;
  Element& continuer;
  TextField& p1;
  TextField& p2Text;
  Element& sexeP1;
};

}  // namespace dovrel

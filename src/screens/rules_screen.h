#pragma once

#include "screens/kit.h"
#include "state/situation.h"

namespace dovrel {

/// The rules of one game, with examples that play beneath the text. Its frame is the page.
struct RulesScreen {
  static constexpr int kPageCount = 3;
  /// Twelve scenes of three seconds: a whole number of rounds of any page's scenes.
  static constexpr Clip kExamples{1, 1080, 30, true};

  RulesScreen(Kit& kit, ActiveBoard game);

  Element& root;
  Element& retour;
  Element& next;
  Element& exemplesSticks;
  Element& exemplesPions;
};

}  // namespace dovrel

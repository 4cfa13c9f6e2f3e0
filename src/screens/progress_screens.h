#pragma once

#include <array>
#include <vector>

#include "screens/popup.h"
#include "state/trophies.h"

namespace dovrel {

/// The id of the phrase that names what a trophy is for: a rank, a feat or an opponent.
std::string subjectOf(TrophyEntry trophy);

/// Its frame is the page.
struct TrophiesScreen {
  static constexpr std::array kPages = {1, 2, 3, 6};

  explicit TrophiesScreen(Kit& kit);

  Element& root;
  Element& hfPrev;
  Element& hfNext;
  Element& menuBtn;
  std::vector<Element*> hf_array;  ///< A placeholder, then trophies 1 to 87; kNotEarned or kEarned.
  Popup hfZoom;
};

struct ScoreRow {
  TextField& rank;
  TextField& name;
  TextField& score;
};

struct RankingScreen {
  explicit RankingScreen(Kit& kit);

  Element& root;
  Element& retour;
  Element& b6;
  std::vector<ScoreRow> rows;  ///< The top ten.
  ScoreRow own;
};

/// The whole leaderboard, a page at a time.
struct AllScoresScreen {
  explicit AllScoresScreen(Kit& kit);

  Element& root;
  Element& retour;
  Element& next;
  std::vector<ScoreRow> rows;
};

}  // namespace dovrel

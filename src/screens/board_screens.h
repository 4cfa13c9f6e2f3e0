#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "screens/kit.h"
#include "state/side.h"

namespace dovrel {

/// Something that shows pawns. The frame of each picture is its pawn set.
struct PawnHolder {
  void wear(int set) const {
    a.gotoFrame(set);
    b.gotoFrame(set);
  }
  /// For a square or a hole, whose frame is what it holds.
  void hold(Cell cell) const { root.gotoFrame(static_cast<int>(cell)); }

  Element& root;
  Element& a;
  Element& b;
};

/// The two grounds, and what is drawn on them beneath the pawns. A ground's frame is its look.
struct Grounds {
  explicit Grounds(Kit& kit);

  Element& tableFond;  ///< Draws nothing: its frame is the skin of the scene behind either board.
  Element& plateauFond;
  Element& plateauFond2;
  Element& caseNum;
  Element& mode;                      ///< Draws nothing: its frame is the game mode.
  std::vector<Element*> water_array;  ///< Over the squares, then over the computer's holes.
};

struct DovrelScreen {
  /// Both fit in the 200 ms after which every move animation is ended.
  static constexpr Clip kDisplacing{2, 34, 170};
  static constexpr Clip kPlainMove{35, 67, 170};

  explicit DovrelScreen(Kit& kit);

  const PawnHolder& square(int number) const { return s_tiles_array[number - 1]; }
  const PawnHolder& tween(Side side, int from, int thrown) const {
    return tweens.at({side, from, thrown});
  }

  Element& s_tiles;
  Element& retour;
  Element& sacrificeBtn;
  std::vector<PawnHolder> s_tiles_array;
  std::map<std::tuple<Side, int, int>, PawnHolder> tweens;
};

struct TalvikScreen {
  explicit TalvikScreen(Kit& kit);

  const PawnHolder& hole(Side side, int number) const {
    return s_tiles_array2[number - 1 + (side == Side::Player1 ? 0 : 29)];
  }

  Element& s_tiles2;
  Element& retour;
  PawnHolder case0;
  TextField& stakeTxt;
  std::vector<PawnHolder> s_tiles_array2;
};

}  // namespace dovrel

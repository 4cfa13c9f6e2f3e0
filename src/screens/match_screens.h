#pragma once

#include <array>
#include <vector>

#include "screens/kit.h"
#include "state/bosses.h"
#include "state/side.h"

namespace dovrel {

/// A name plate. Its frame is the side to play, and it shines when that is its own.
struct Plate {
  Plate(Kit& kit, Side side);

  Element& root;
  TextField& titre;
  TextField& nom;
};

/// The pawns that a side has borne off, on its plate. Its frame is their number plus one.
struct Tally {
  Tally(Kit& kit, Side side);

  Element& root;
  Element& places;  ///< The empty places: its frame is their number plus one.
  std::vector<Element*> pawns;
};

/// The four thrown sticks. The root's frame, 1 to 8, is the way in which they lie.
struct Sticks {
  explicit Sticks(Kit& kit);

  Element& root;
  std::array<Element*, 4> sticks{};  ///< Frame 1 counts nothing, frame 2 counts one.
  std::vector<Element*> changeBatonnet_array;
};

/// What both games show around their board.
struct MatchScreen {
  /// The frame of the pass button once the throw is used and passing is all that is left.
  static constexpr int kMustPass = 2;

  explicit MatchScreen(Kit& kit);

  PerSide<Plate> plates;
  PerSide<Tally> tallies;
  TextField& piratesTxt;
  Element& timer;
  TextField& minText;
  TextField& secText;
  Element& hideNum;
  Sticks sticks;
  Element& des;
  TextField& dice;
  Element& rerand;
  Element& rand;
  Element& next;
  Element& cantMove;
};

/// The banner that announces a power. It takes no taps.
struct BannerScreen {
  static constexpr Clip kLongForm{1, 45, 15};
  static constexpr Clip kShortForm{49, 64, 8};

  explicit BannerScreen(Kit& kit);

  Element& root;
  Element& crueInt;  ///< Its frame is a PowerIcon.
  TextField& def;
  TextField& attaque;
};

struct ResultScreen {
  explicit ResultScreen(Kit& kit);

  Element& root;
  TextField& winP1Text;
  Element& amulette;
  TextField& amW;
  std::array<TextField*, kBossCount> counters{};  ///< In the order of bossArray.
};

}  // namespace dovrel

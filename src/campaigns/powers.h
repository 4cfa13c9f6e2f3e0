#pragma once

#include "dovrel/pawns.h"
#include "dovrel/power_hooks.h"
#include "match/banner.h"

namespace dovrel {

inline constexpr int kTurnsToSunrise = 25;

struct PowersNeeds {
  Progress& progress;
  const Situation& situation;
  Random& random;
  Texts& texts;
  Turn& turn;
  Banner& banner;
  Pawns& pawns;
  Score& score;
  DovrelScreen& screen;
  PerSide<Plate>& plates;
  Element& hideNum;
};

/// The power of the opponent in play on the Dovrel board. Thot and Horus need none of this: theirs
/// lie in the layout and the winning number, as the Lakes' lies in the tap on the gate.
class Powers final : public PowerHooks, PowersNeeds {
 public:
  explicit Powers(PowersNeeds needs);

  void onStart() override;
  void onThrow() override;
  void afterThrow() override;
  bool skipsThrow() override;
  void onHandBack() override;
  void fnChamps() override;
  void afterCount(Side side, int draw);

  /// In the Trial of Osiris on this board the plates show the hearts in place of the captions:
  /// writes them again over whatever has just been written there.
  void showHearts();

  /// The pawns that Atoum has made for a side so far.
  int created(Side side) const { return fight_.created[side]; }

 private:
  static constexpr int kSkippedTurns = 5;
  static constexpr int kTurnsToDeluge = 10;

  struct Fight {
    int crepusculeTurns = 0;
    int sunrise = kTurnsToSunrise;
    int delugeCD = kTurnsToDeluge;
    PerSide<int> coeur{};
    PerSide<int> created{};
  };

  void fnHapy();
  void fnSeth();
  void fnAssemblee();
  void fnAmmit();
  void showHeart(Side side);
  void fnAube();
  void fnZeusPower();
  void fnDelugeCD();
  void resurrect(Side bearer, int draw);
  void fnSacrifice();
  void fnDecapitation(Side bearer);

  Fight fight_;
};

}  // namespace dovrel

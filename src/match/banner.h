#pragma once

#include "art/emblems.h"
#include "texts/texts.h"

namespace dovrel {

/// What a banner announces: the ending of its two phrases, and its icon.
struct Announcement {
  std::string_view key;
  PowerIcon icon = PowerIcon::Other;
};

inline constexpr Announcement kFlood{"flood", PowerIcon::Flood};
inline constexpr Announcement kChaos{"chaos"};
inline constexpr Announcement kResurrection{"resurrection", PowerIcon::Resurrection};
inline constexpr Announcement kThunder{"thunder"};
inline constexpr Announcement kBeheading{"beheading"};
inline constexpr Announcement kDeluge{"deluge"};
/// By the side whose heart was full.
inline constexpr PerSide<Announcement> kAmmit{{"ammit1", PowerIcon::Ammit},
                                              {"ammit2", PowerIcon::Ammit}};

/// Announces a power, at length the first time in a game and briefly after that. Ammit is always
/// announced at length, and does not count as the first time.
class Banner {
 public:
  Banner(Progress& progress, Texts& texts, BannerScreen& hapyPower)
      : progress_(progress), texts_(texts), hapyPower_(hapyPower) {}

  void show(Announcement announcement);
  /// Takes the banner away, as at its end.
  void fnCrue();

 private:
  Progress& progress_;
  Texts& texts_;
  BannerScreen& hapyPower_;
};

}  // namespace dovrel

/*
 * Fills the banner with a power's phrases and icon, plays it in its long or short form, and hides
 * it when the clip ends.
 */
#include "match/banner.h"

#include <utility>

namespace dovrel {

void Banner::show(Announcement announcement) {
  texts_.write(hapyPower_.def, std::string("def.").append(announcement.key));
  texts_.write(hapyPower_.attaque, std::string("attaque.").append(announcement.key));
  hapyPower_.crueInt.gotoFrame(static_cast<int>(announcement.icon));
  // exchange returns the old flag while setting it: 0 gives the long form, 1 the short. For Ammit
  // the && stops first, leaving the flag untouched.
  const bool brief = announcement.icon != PowerIcon::Ammit &&
                     std::exchange(progress_.sp[powerBannerShown], 1) != 0;
  hapyPower_.root.show();
  hapyPower_.root.play(brief ? BannerScreen::kShortForm : BannerScreen::kLongForm,
                       [this] { fnCrue(); });
}

void Banner::fnCrue() {
  hapyPower_.root.hide();
  hapyPower_.root.gotoFrame(1);
}

}  // namespace dovrel

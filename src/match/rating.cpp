/*
 * Shows the rating prompt and handles its three buttons; notyet alone leaves the saved flag unset,
 * so the prompt can return.
 */
#include "match/rating.h"

namespace dovrel {
namespace {

constexpr int kWinsBeforeAsking = 3;

}  // namespace

Rating::Rating(RatingNeeds needs) : RatingNeeds(needs) {
  rateIt.never.onTap([this] { fnNeverShow(); });
  rateIt.notyet.onTap([this] { rateIt.root.hide(); });
  rateIt.letsgo.onTap([this] {
    fnNeverShow();
    if (!rateLink.empty()) device.openAddress(rateLink);
  });
}

void Rating::offer() {
  // Strictly more than three, so the fourth win is the first that qualifies.
  if (progress.sp[victoryCount] > kWinsBeforeAsking)
    rateIt.root.show(progress.sp[ratePromptDone] == 0);
}

void Rating::fnNeverShow() {
  rateIt.root.hide();
  progress.sp[ratePromptDone] = 1;
  save.writeObject();
}

}  // namespace dovrel

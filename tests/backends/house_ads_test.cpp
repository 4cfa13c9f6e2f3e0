/*
 * Follows one card from loading to dismissal: it becomes ready, and its dismissal is reported,
 * only when the scheduler next runs, and calling close twice still gives a single dismissal.
 */
#include "backends/local/house_ads.h"

#include <gtest/gtest.h>

namespace dovrel {
namespace {

TEST(HouseAds, ACardIsLoadedShownAndDismissedOnceEachAsALaterEvent) {
  Scheduler scheduler;
  HouseAds ads(scheduler);
  std::string events;
  ads.loadInterstitial([&] { events += "loaded"; });
  EXPECT_FALSE(ads.isReady());
  scheduler.advanceTo(0ms);
  EXPECT_TRUE(ads.isReady());

  AdService::Event close;
  ads.showInterstitial([&](auto given) { close = given; }, [&] { events += ", dismissed"; });
  EXPECT_FALSE(ads.isReady());
  close();
  close();
  EXPECT_EQ(events, "loaded");
  scheduler.advanceTo(0ms);
  EXPECT_EQ(events, "loaded, dismissed");
}

}  // namespace
}  // namespace dovrel

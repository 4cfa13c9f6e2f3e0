/*
 * Checks the order in which the scheduler runs its work, how a stage routes taps and typing, how
 * clips end, and how broken UTF-8 is decoded. Each test builds its own small element tree and
 * drives it by hand; time moves through advanceTo, so nothing waits on the real clock.
 */
#include "stage/stage.h"

#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace dovrel {
namespace {

TEST(Scheduler, RunsInTheOrderDueThenAskedAndDropsByOwner) {
  Scheduler scheduler;
  std::string order;
  scheduler.afterDelay(20ms, [&] { order += "c"; });
  scheduler.afterDelay(10ms, [&] {
    order += "a";
    // Asked for at 10ms, this falls due at 20ms like "c", but was asked for later and so runs
    // after it.
    scheduler.afterDelay(10ms, [&] { order += "d"; });
  });
  scheduler.afterDelay(10ms, [&] { order += "b"; });
  scheduler.afterDelay(
      15ms, [&] { order += "x"; }, &order);
  scheduler.drop(&order);
  scheduler.advanceTo(19ms);
  EXPECT_EQ(order, "ab");
  scheduler.advanceTo(20ms);
  EXPECT_EQ(order, "abcd");
}

TEST(Stage, ATapGoesToTheTopmostElementAndUpToItsParent) {
  Stage stage;
  std::string taps;
  stage.root().add("under", kStage).onTap([&] { taps += "u"; });
  Element& panel = stage.root().add("panel", {0, 0, 100, 100});
  panel.onTap([&] { taps += "p"; });
  panel.add("button", {0, 0, 10, 10}).solid();
  panel.add("other", {20, 20, 10, 10}).onPage(2).onTap([&] { taps += "o"; });
  const auto tap = [&](Point down, Point up) {
    stage.press(down);
    stage.release(up);
  };

  // The button has no handler, so its parent takes the tap. The second tap also goes to the panel,
  // because "other" belongs to page 2.
  tap({5, 5}, {5, 5});
  tap({25, 25}, {25, 25});
  panel.gotoFrame(2);
  tap({25, 25}, {25, 25});
  // Pressed on "other" but released elsewhere, so it adds nothing.
  tap({25, 25}, {200, 200});
  panel.hide();
  tap({25, 25}, {25, 25});
  EXPECT_EQ(taps, "ppou");
}

TEST(Stage, ADoubleClickDoesNotFallOnTheButtonThatTookThePlace) {
  Stage stage;
  int passes = 0;
  stage.root().add("pass", kStage).onTap([&] { ++passes; });
  Element& thrower = stage.root().add("throw", kStage);
  thrower.onTap([&] { thrower.hide(); });
  // The first tap hides the thrower. The doubled press then lands on "pass", which did not get the
  // first click, and is ignored; a later double on "pass" itself counts.
  for (const auto& [doubled, expected] : {std::pair{false, 0}, {true, 0}, {false, 1}, {true, 2}}) {
    stage.press({1, 1}, doubled);
    stage.release({1, 1});
    EXPECT_EQ(passes, expected);
  }
}

TEST(Stage, AClipThatIsStartedAgainEndsOnlyOnce) {
  Stage stage;
  Element& clip = stage.root().add("clip");
  int ends = 0;
  clip.play({1, 11, 10}, [&] { ++ends; });
  stage.scheduler().advanceTo(500ms);
  EXPECT_EQ(clip.frame(), 6);
  clip.play({21, 31, 10}, [&] { ++ends; });
  EXPECT_TRUE(stage.paint().moving);
  stage.scheduler().advanceTo(5s);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(clip.frame(), 31);
  EXPECT_FALSE(stage.paint().moving);
}

TEST(Stage, TypingCountsCharactersAndGoesOnlyToAFieldInReach) {
  Stage stage;
  TextField& name = stage.root().addText("name", {0, 0, 99, 99}, {}).editable(4);
  ASSERT_EQ(stage.activeInput(), &name);
  // The newline is dropped and the four-byte 𓂀 counts as one character, so "z" would be the fifth.
  name.type("é\nà𓂀çz");
  EXPECT_EQ(name.text(), "éà𓂀ç");
  name.eraseLast();
  name.eraseLast();
  EXPECT_EQ(name.text(), "éà");
  stage.root().add("dialog", kStage).solid();
  EXPECT_EQ(stage.activeInput(), nullptr);
}

TEST(Utf8, BrokenSequencesBecomeReplacementCharacters) {
  for (const char* broken : {"\xC3", "\x80", "\xC0\x80", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF"}) {
    EXPECT_EQ(decodeUtf8(broken).find_first_not_of(U'\uFFFD'), std::u32string::npos);
  }
}

}  // namespace
}  // namespace dovrel

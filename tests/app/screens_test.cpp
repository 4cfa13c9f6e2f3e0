#include <gmock/gmock.h>

#include <cstring>
#include <set>

#include "backends/sdl/folders.h"
#include "support/tour.h"

namespace dovrel {
namespace {

class EveryScreen : public testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, HasTextsThatFitInCharactersThatTheFontHas) {
  Player player;
  player.options.links = {"social", "talvik", "en", "fr", "rate", {"1", "2", "3", "4", "5", "6"}};
  std::set<std::tuple<std::string, double, double>> seen;
  const Tour tour(player, GetParam(), 1, [&](const std::string& where) {
    const Typesetter& typesetter = player->renderer().typesetter();
    const Canvas canvas = player->stage.paint();
    for (const Mark& mark : canvas.marks()) {
      const auto* text = std::get_if<Mark::Text>(&mark.shape);
      if (text && !seen.emplace(text->text, mark.area.w, mark.area.h).second) continue;
      EXPECT_TRUE(typesetter.hasGlyphsFor(mark)) << where << ": " << (text ? text->text : "a sign");
      if (!text) continue;
      EXPECT_TRUE(typesetter.layOut(*text, mark.area).fits) << where << ": " << text->text;
      EXPECT_THAT(text->text, testing::Not(testing::HasSubstr("{"))) << where;
    }
  });
  EXPECT_GT(seen.size(), 500U);
}

INSTANTIATE_TEST_SUITE_P(In, EveryScreen, testing::Values("fra", "eng", "esp", "cat"),
                         [](const auto& tongue) { return tongue.param; });

// This also rasterises every drawing, so one that is missing or has an unfilled blank throws.
TEST(Renderer, RedrawingOnlyWhatChangedGivesTheSamePictureAsAWholeOne) {
  constexpr int kWidth = 333;
  constexpr int kHeight = 200;
  Player player;
  const Assets assets = player->assets;
  Renderer piecemeal(assets);
  Renderer whole(assets);
  const Surface kept = makeSurface(kWidth, kHeight, SDL_PIXELFORMAT_RGB888);
  const Surface fresh = makeSurface(kWidth, kHeight, SDL_PIXELFORMAT_RGB888);
  const Tour tour(player, "eng", 2, [&](const std::string& where) {
    const Canvas canvas = player->stage.paint();
    piecemeal.draw(canvas, *kept);
    EXPECT_FALSE(piecemeal.draw(canvas, *kept).has_value()) << "nothing changed since " << where;
    whole.invalidate();
    whole.draw(canvas, *fresh);
    EXPECT_EQ(std::memcmp(kept->pixels, fresh->pixels, std::size_t{kHeight} * kept->pitch), 0)
        << where;
  });
}

TEST(TitleLists, HoldEveryWordingAndPassOverBlankEntries) {
  const Assets assets(assetFolder());
  for (const char* file : {"titres.xml", "titresEN.xml", "titresES.xml", "titresCA.xml"}) {
    EXPECT_EQ(parseTitleList(assets.read(file)).size(), 147U) << file;
  }
  EXPECT_THAT(parseTitleList("<t><liste> a </liste><liste> </liste><x>y</x><liste>b</liste></t>"),
              testing::ElementsAre("a", "b"));
  EXPECT_THAT(parseTitleList("<t><liste>a</liste>"), testing::IsEmpty());
}

}  // namespace
}  // namespace dovrel

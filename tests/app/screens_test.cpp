/*
 * Checks what the app draws: its texts, its pictures and the lists they come from. Two of the
 * tests hand a callback to a Tour, which leads a player through the screens and calls it at each
 * stop, where the stage is painted to a canvas and the marks on it are examined or drawn. The
 * others question one part directly, such as the wording of a text, the key of a picture or the
 * parsing of a title list.
 */
#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <set>

#include "backends/sdl/folders.h"
#include "support/tour.h"

namespace dovrel {
namespace {

// The parameter is the tongue that the tour is made in, and it also names the test instance.
class EveryScreen : public testing::TestWithParam<std::string> {};

TEST_P(EveryScreen, HasTextsThatFitInCharactersThatTheFontHas) {
  Player player;
  // A link without an address has no button, so each gets one here to have its text checked too.
  player.options.links = {"social", "talvik", "en", "fr", "rate", {"1", "2", "3", "4", "5", "6"}};
  // Texts already checked, with the width and height of their box but not its place: the same word
  // in a box of the same size elsewhere is passed over.
  std::set<std::tuple<std::string, double, double>> seen;
  const Tour tour(player, GetParam(), 1, [&](const std::string& where) {
    const Typesetter& typesetter = player->renderer().typesetter();
    const Canvas canvas = player->stage.paint();
    for (const Mark& mark : canvas.marks()) {
      const auto* text = std::get_if<Mark::Text>(&mark.shape);
      // The emplace also records the text. Marks that are not texts skip it and are checked at
      // each stop.
      if (text && !seen.emplace(text->text, mark.area.w, mark.area.h).second) continue;
      EXPECT_TRUE(typesetter.hasGlyphsFor(mark)) << where << ": " << (text ? text->text : "a sign");
      if (!text) continue;
      EXPECT_TRUE(typesetter.layOut(*text, mark.area).fits) << where << ": " << text->text;
      EXPECT_THAT(text->text, testing::Not(testing::HasSubstr("{"))) << where;
    }
  });
  // Without stops the checks in the callback would pass by never running.
  EXPECT_GT(seen.size(), 500U);
}

INSTANTIATE_TEST_SUITE_P(In, EveryScreen, testing::Values("fra", "eng", "esp", "cat"),
                         [](const auto& tongue) { return tongue.param; });

// Texts that were written once for the game, kept to the letter: blanks, dashes and slips included.
TEST(OwnWords, StandToTheLetterInEveryLanguage) {
  struct Wording {
    Language language;
    std::string path;
    std::string text;
  };
  const std::vector<Wording> wordings = {
      {Language::French, "rateIt.consigne",
       "- félicitations! - \n il s'agit de mon premier jeu, si vous l'appréciez, merci de lui "
       "attribuer une note ;)"},
      {Language::French, "rateIt.nevert", "ne plus demander"},
      {Language::French, "rateIt.notyett", "pas maintenant"},
      {Language::French, "rateIt.letsgot", "j'y vais"},
      {Language::English, "rateIt.consigne",
       "- congratulations! - \n this is my first game, so if you like it, please give it as much "
       "stars as you think it deserves."},
      {Language::English, "rateIt.nevert", "do not ask again"},
      {Language::English, "rateIt.notyett", "not yet"},
      {Language::English, "rateIt.letsgot", "of course"},
      {Language::Spanish, "rateIt.consigne",
       "¡enhorabuena! \n Este es mi primer juego, si te ha gustado ponle nota ;)"},
      {Language::Spanish, "rateIt.nevert", "nunca"},
      {Language::Spanish, "rateIt.notyett", "más tarde"},
      {Language::Spanish, "rateIt.letsgot", "claro"},
      {Language::Catalan, "rateIt.consigne",
       "enhorabona! \n aquest és el meu primer joc, si t’ha agradat posa-li nota ;)"},
      {Language::Catalan, "rateIt.nevert", "mai"},
      {Language::Catalan, "rateIt.notyett", " encara no"},
      {Language::Catalan, "rateIt.letsgot", "és clar"},
      {Language::Spanish, "campagnesBuy.bossTxt13", "séptima \n hora "},
      {Language::Spanish, "campagnesBuy.bossTxt18", "duodécima \n hora "},
      {Language::Catalan, "campagnesBuy.bossTxt13", "setena \n hora "},
      {Language::Catalan, "campagnesBuy.bossTxt18", "dotzena \n hora "},
  };
  // Stays on the splash throughout: a text can be read by its path while its screen is hidden.
  Player player;
  for (const auto& [language, path, text] : wordings) {
    player.sp(uiLanguage) = static_cast<int>(language);
    player.app().texts.fnLangue();
    EXPECT_EQ(player->text(path), text) << path << " in language " << static_cast<int>(language);
  }
}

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
    // An empty result means that nothing was redrawn, as it must be for a canvas drawn just
    // before.
    EXPECT_FALSE(piecemeal.draw(canvas, *kept).has_value()) << "nothing changed since " << where;
    // Forces a full redraw. Otherwise both renderers would work piecemeal and could share the same
    // mistake.
    whole.invalidate();
    whole.draw(canvas, *fresh);
    // One pitch serves for both surfaces because they are made with the same size and format.
    EXPECT_EQ(std::memcmp(kept->pixels, fresh->pixels, std::size_t{kHeight} * kept->pitch), 0)
        << where;
  });
}

TEST(ArtLibrary, KeysAPictureOnlyByWhatItsFileUses) {
  const Assets assets(assetFolder());
  ArtLibrary art(assets);
  const Mark::Picture ring{"kit/ring", {{"ink", Color{0x102030}}, {"w", 40.0}, {"h", 20.0}}};
  const auto with = [&ring](auto change) {
    Mark::Picture changed = ring;
    change(changed);
    return changed;
  };
  const std::string key = art.keyOf(ring);
  EXPECT_EQ(art.keyOf(with([](auto& p) { p.palette.push_back({"unused", Color{7}}); })), key);
  // Put in front, the extra entry shifts the others by one place, so this also shows that entries
  // are found by name and not by position.
  EXPECT_EQ(art.keyOf(with([](auto& p) {
    p.palette.insert(p.palette.begin(), {"face", 2.0});
  })),
            key);
  // Each change touches something the drawing uses, however slightly: 40 against 40.001, or w and
  // h swapped to 20 and 40, where the numbers are the same but belong to other names.
  for (const auto& change : std::vector<std::function<void(Mark::Picture&)>>{
           [](auto& p) { p.palette[0].value = Color{0x102031}; },
           [](auto& p) { p.palette[1].value = 40.001; },
           [](auto& p) { std::swap(p.palette[1].value, p.palette[2].value); },
           [](auto& p) { p.palette.pop_back(); },
           [](auto& p) { p.stretched = true; },
           [](auto& p) { p.art = "kit/plate"; },
       }) {
    EXPECT_NE(art.keyOf(with(change)), key);
  }
}

TEST(TitleLists, HoldEveryWordingAndPassOverBlankEntries) {
  const Assets assets(assetFolder());
  // Equal counts also mean that a position in one language's list exists in the others.
  for (const char* file : {"titres.xml", "titresEN.xml", "titresES.xml", "titresCA.xml"}) {
    EXPECT_EQ(parseTitleList(assets.read(file)).size(), 147U) << file;
  }
  // Blanks around an entry are trimmed, an entry of blanks alone is dropped and other elements are
  // ignored, which leaves a and b.
  EXPECT_THAT(parseTitleList("<t><liste> a </liste><liste> </liste><x>y</x><liste>b</liste></t>"),
              testing::ElementsAre("a", "b"));
  // The root is never closed, so even the complete entry inside it is not returned.
  EXPECT_THAT(parseTitleList("<t><liste>a</liste>"), testing::IsEmpty());
}

}  // namespace
}  // namespace dovrel

#include "art/backdrops.h"

#include <array>
#include <cmath>
#include <span>

#include "art/emblems.h"

namespace dovrel {
namespace {

/// The colours of a scene at one hour.
struct Light {
  Color zenith, high, middle, low, horizon;  // the sky, downwards
  Color gleam;                               // what the sun or a lamp throws on water and walls
  Color marble, lit, shade;                  // stone and sailcloth, from bright to dark
  Color far, ground, near;                   // the land
  Color porphyry = 0, laurel = 0;
};

// clang-format off
constexpr std::array<Light, 2> kEgyptianLights{{  // by Hour
    {0x0C1633, 0x1B2452, 0x47326A, 0xC8624C, 0xF8B45E, 0xFFE6A4, 0xFBE3B8, 0xC06C42, 0x582F42,
     0x7A4046, 0x3A2138, 0x1E1226},
    {0x0A1229, 0x101A38, 0x1F1F44, 0x3E2C44, 0x65493F, 0x7D6A58, 0x6C6472, 0x45333F, 0x261E36,
     0x2C2238, 0x1B172C, 0x101022}}};
constexpr std::array<Light, 2> kRomanLights{{
    {0x0B1B29, 0x14303F, 0x39455C, 0xC47C6C, 0xF8C47E, 0xFFEBB4, 0xF1E0C8, 0xBE9484, 0x60404C,
     0x86626A, 0x4A2436, 0x1A1C22, 0x6A233D, 0x6F9A4E},
    {0x08131C, 0x0C1C28, 0x142836, 0x24394A, 0x585648, 0x8A7444, 0x5E6672, 0x3E4654, 0x202836,
     0x1C2A36, 0x1E141E, 0x0C1218, 0x34101F, 0x34563A}}};
// clang-format on

/// A scene is made of small pieces, since a picture costs as much to rasterise as it has pixels.
struct Piece {
  std::string_view art;
  Rect area;
};

/// The place of a piece as wide as the stage. It has height to spare, so that rounding to pixels
/// never makes it narrower.
constexpr Rect across(double top, double height) { return kStage.band(top, height).inset(-2, -3); }

constexpr auto kEgypt = std::to_array<Piece>({
    {"cloud", {-30, 372, 260, 20}},
    {"cloud", {400, 356, 260, 20}},
    {"cloud", {900, 410, 260, 20}},
    {"pyramids", {20, 330, 640, 190}},
    {"far_bank", across(480, 50)},
    {"nile", {20, 524, 640, 90}},
    {"felucca", {404, 446, 108, 126}},
    {"felucca", {232, 494, 48, 56}},
    {"palm", {-24, 352, 138, 253}},
    {"palm", {34, 440, 90, 165}},
    {"palm", {548, 378, 138, 253}},
    {"palm", {1206, 362, 138, 253}},
    {"papyrus", {622, 556, 54, 66}},
    {"papyrus", {1150, 544, 54, 66}},
    {"near_bank", across(571, 150)},
});

constexpr auto kRome = std::to_array<Piece>({
    {"cloud", {10, 352, 260, 20}},      {"cloud", {420, 364, 260, 20}},
    {"cloud", {900, 410, 260, 20}},     {"aqueduct", {-196, 484, 320, 110}},
    {"aqueduct", {350, 484, 320, 110}}, {"aqueduct", {668, 484, 320, 110}},
    {"aqueduct", {986, 484, 320, 110}}, {"temple", {84, 343, 300, 250}},
    {"cypress", {44, 400, 40, 200}},    {"cypress", {380, 460, 28, 140}},
    {"cypress", {618, 400, 40, 200}},   {"cypress", {594, 460, 28, 140}},
    {"terrace", across(591, 130)},      {"column", {-40, 0, 80, 720}},
    {"column", {1240, 0, 80, 720}},     {"garland", {-42, 150, 80, 70}},
    {"garland", {-42, 330, 80, 70}},    {"garland", {-42, 510, 80, 70}},
    {"garland", {1240, 150, 80, 70}},   {"garland", {1240, 330, 80, 70}},
    {"garland", {1240, 510, 80, 70}},
});

Palette paletteOf(const Light& light) {
  return {{"zenith", light.zenith},     {"high", light.high},       {"middle", light.middle},
          {"low", light.low},           {"horizon", light.horizon}, {"gleam", light.gleam},
          {"marble", light.marble},     {"lit", light.lit},         {"shade", light.shade},
          {"far", light.far},           {"ground", light.ground},   {"near", light.near},
          {"porphyry", light.porphyry}, {"laurel", light.laurel}};
}

/// One narrow strip of the gradient, rasterised once and laid side by side with an overlap.
void drawSky(Canvas& canvas, const Palette& palette) {
  constexpr int kPitch = 64;
  for (int x = 0; x < kStage.w; x += kPitch) {
    canvas.picture("backdrops/sky", kStage.part(x, 0, kPitch, kStage.h).inset(-4, 0), palette);
  }
}

/// Scattered evenly by two irrational strides, and fainter towards the horizon.
void drawStars(Canvas& canvas, double brightness) {
  constexpr int kStars = 72;
  constexpr double kLowest = 330;
  constexpr Rect kLettering{36, 30, 540, 260};  // where a star would pass for an accent
  for (int star = 1; star <= kStars; ++star) {
    const double height = std::fmod(star * star * 0.5698, 1);
    const Point place{std::fmod(star * 0.618034, 1) * kStage.w, 14 + height * kLowest};
    if (kLettering.contains(place)) continue;
    const double size = star % 7 == 0 ? 11 : 6;
    canvas.faded(brightness * (1 - 0.7 * height),
                 [&] { canvas.picture("backdrops/star", Rect::around(place, size, size)); });
  }
}

/// Each band is longer than the stage, so that it is its height that sets its scale.
void drawFriezes(Canvas& canvas, std::string_view art) {
  constexpr double kHeight = 8;
  for (const double top : {0.0, kStage.h - kHeight}) {
    canvas.picture(art, kStage.band(top, kHeight).inset(-160, 0));
  }
}

}  // namespace

void drawBackdrop(Canvas& canvas, int skin, Hour hour) {
  canvas.skin = skin;
  const bool roman = skin == kRomanSkin;
  const Palette palette =
      paletteOf((roman ? kRomanLights : kEgyptianLights)[static_cast<int>(hour)]);
  const double sunX = roman ? 496 : 348;

  drawSky(canvas, palette);
  drawStars(canvas, hour == Hour::Sunset ? 0.8 : 0.4);
  if (hour == Hour::Sunset) {
    canvas.picture("backdrops/sun", {sunX - 220, 254, 440, 270});
  } else {
    canvas.picture("backdrops/moon", Rect::around({sunX, 370}, 120, 120));
  }
  for (const auto& [art, area] : roman ? std::span<const Piece>(kRome) : kEgypt) {
    canvas.picture("backdrops/" + std::string(art), area, palette);
  }
  drawFriezes(canvas, roman ? "backdrops/frieze_rome" : "backdrops/frieze_egypt");
}

void drawCrest(Canvas& canvas, Rect area, int skin) {
  for (const double side : {-1.0, 1.0}) {
    canvas.picture(skin == kRomanSkin ? "backdrops/crest_rome" : "backdrops/crest_egypt", area,
                   {{"side", side}});
  }
}

void drawCampaignScene(Canvas& canvas, Rect area, int campaign) {
  canvas.picture("backdrops/campaign_" + std::to_string(campaign), area);
  if (campaign != 3) return;

  // The gods of the world stand in the sky over their lands.
  constexpr Rect kScene{0, 0, 480, 360};
  constexpr std::array<Point, 6> kPlaces{
      {{54, 126}, {122, 80}, {200, 53}, {280, 53}, {358, 80}, {426, 126}}};
  const double width = std::min(area.w, area.h * kScene.w / kScene.h);
  canvas.scaled(kScene, Rect::around(area.centre(), width, area.h), [&] {
    int boss = 25;
    for (const Point place : kPlaces) drawBossEmblem(canvas, Rect::around(place, 62, 62), boss++);
  });
}

}  // namespace dovrel

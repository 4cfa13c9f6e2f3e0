#include "art/emblems.h"

#include <array>
#include <variant>

#include "art/colors.h"
#include "state/trophies.h"

namespace dovrel {
namespace {

struct Emblem {
  /// A hieroglyph, or the name of a drawing in assets/art/emblems/.
  std::variant<char32_t, std::string_view> sign;
  Color disc;
};

constexpr std::array<Emblem, 36> kBosses{{
    {U'\U000131C9', 0x1F6F9C},   // Hapi: papyrus
    {U'\U0001305F', 0x3A58A6},   // Thoth, ibis-headed
    {U'\U00013065', 0x1B8474},   // Isis, horned
    {U'\U00013063', 0xB8452E},   // Set
    {U'\U00013143', 0x96681A},   // Horus: falcon
    {U'\U000131F6', 0x7B3C86},   // Atum: sunshine
    {U'\U0001329E', 0x8E3E62},   // Twilight: sacred boat
    {U'\U000131CF', 0x4C7A2C},   // Fields of Aaru: reeds
    {U'\U00013217', 0x17587E},   // Primal Waters
    {U'\U0001335D', 0x24634A},   // Trial of Osiris: balance
    {U'\U000132AE', 0xB03820},   // Lakes of Fire: brazier
    {U'\U0001320C', 0xB4641C},   // Dawn: sun on the horizon
    {"trident", 0x14788A},       // Poseidon
    {"helmet", 0x92222A},        // Ares
    {"olympus", 0x4468A8},       // Zeus of Olympus
    {"atlas", 0x6E4A34},         // Titans
    {"step_pyramid", 0x2A7A52},  // Itzamna
    {"sun_face", 0xB0701A},      // Inti
    {U'\U00013069', 0x28489A},   // Amun, plumed
    {U'\U0001300E', 0x8A4226},   // Horemheb: soldier
    {U'\U00013050', 0xAA4A5E},   // Daughters of the Sun: woman
    {U'\U00013124', 0x1A7C8C},   // Nefertiti: beauty
    {U'\U0001315C', 0x6A4694},   // Akhenaten: crested ibis
    {U'\U000131F4', 0xB85A1E},   // Aten: sun and cobra
    {"thunderbolt", 0x2C62B0},   // Zeus
    {"serpent", 0x14805E},       // Quetzalcoatl
    {"triskele", 0x55702A},      // Toutatis
    {"raven", 0x3C4E78},         // Odin
    {"horned_crown", 0x9A5A2A},  // Enlil
    {"eagle", 0x7E2450},         // Jupiter
    {"five_suns", 0xB04A24},     // Five Suns
    {"maize", 0x7C761E},         // Creators
    {"trickster", 0x2C6834},     // Loki
    {"hammer", 0x38688C},        // Thor
    {"wanderer", 0x544884},      // Odin the Wanderer
    {"wolf", 0x781E1E},          // Ragnarok
}};

constexpr std::array<Emblem, victoryTiers.size()> kTiers{{
    {U'\U00013333', 0x5E7428},  // peasant: sickle
    {U'\U00013028', 0x96562A},  // artisan: builder
    {U'\U000133DE', 0x1B8474},  // scribe: palette and reed
    {U'\U000132B8', 0x1F6F9C},  // priest: incense
    {U'\U00013022', 0x3A4CA0},  // high priest: adoration
    {U'\U00013019', 0x7B3C86},  // vizier: official with a staff
    {U'\U00013030', 0xB03828},  // pharaoh
    {U'\U0001305B', 0xA87418},  // god: Ra
}};

constexpr std::array<Emblem, kFeats.size()> kFeatEmblems{{
    {"hourglass", 0x14788A},    // fast win
    {U'\U00013020', 0x24804A},  // won 7-0: rejoicing
    {U'\U0001300F', 0x7A2A3A},  // lost 0-7: captive
}};

constexpr std::array<Emblem, kBossGroups.size()> kSets{{
    {"crook_and_flail", 0xA02C24},  // scourge
    {U'\U00013068', 0x3A3C96},      // eternal: the god of millions of years
    {"aten", 0xB85A1E},             // sun star
    {U'\U00013080', 0x6E2C86},      // supreme being: the whole eye
}};

constexpr std::array<Emblem, 4> kPowers{
    {{"flood", 0x1F6F9C}, {"ammit", 0x8E2A24}, {"ankh", 0x1B8474}, {"lightning", 0x6A3C96}}};

/// What surrounds a trophy's medallion, by TrophyKind.
constexpr std::array<std::string_view, 5> kSettings{"collar", "ribbon", "beads", "laurel", "rays"};

/// Titles that follow one another and name opponents who do.
struct BossTitles {
  int first;
  int count;
  int boss;
};
constexpr std::array<BossTitles, 6> kBossTitles{
    {{12, 1, 2}, {13, 1, 1}, {14, 3, 3}, {30, 6, 19}, {36, 6, 13}, {42, 6, 31}}};
constexpr int kFirstHourTitle = 18;
constexpr int kHours = 12;

/// What a medallion is made of.
struct Finish {
  Color metal;
  Color ink;
};
constexpr Finish kGolden{kGold, kIvory};
constexpr Finish kSilver{0xC8D2DE, kIvory};
constexpr Finish kStone{0x666C78, 0xB0B4BC};
constexpr Color kStoneDisc = 0x3C424E;

Palette paletteOf(Color disc, Finish finish) {
  const double polish = finish.metal == kStone.metal ? 0.1 : 0.55;
  return {{"disc", disc},
          {"glow", mix(disc, kWhite, 0.14)},
          {"cut", mix(disc, kBlack, 0.35)},
          {"metal", finish.metal},
          {"shine", mix(finish.metal, kWhite, polish)},
          {"tarnish", mix(finish.metal, kBlack, 0.35)},
          {"ink", finish.ink}};
}

/// The middle of a square, `share` as wide.
constexpr Rect middle(Rect square, double share) {
  return square.inset(square.w * (1 - share) / 2);
}

void drawEmblem(Canvas& canvas, Rect area, const Emblem& emblem, Finish finish = kGolden) {
  const Rect square = area.square();
  const Palette palette = paletteOf(emblem.disc, finish);
  canvas.picture("emblems/medallion", square, palette);
  if (const auto* art = std::get_if<std::string_view>(&emblem.sign)) {
    return canvas.picture("emblems/" + std::string(*art), middle(square, 0.76), palette);
  }
  // The font's line is a hair: a second impression beside the first gives it weight.
  const Rect place = middle(square, 0.63);
  const double spread = square.w / 300;
  for (const double dx : {-spread, spread}) {
    canvas.glyph(std::get<char32_t>(emblem.sign), place.moved(dx, 0), finish.ink);
  }
}

const Emblem& emblemOf(TrophyEntry trophy) {
  if (countsBossWins(trophy)) return kBosses[trophy.number - 1];
  if (trophy.kind == TrophyKind::Set) return kSets[trophy.number];
  return trophy.kind == TrophyKind::Tier ? kTiers[trophy.number] : kFeatEmblems[trophy.number];
}

/// An hour of the night: a star in a dial of twelve, on a sky that turns from dusk to dawn.
void drawHour(Canvas& canvas, Rect area, int hour) {
  constexpr Color kMidnight = 0x28448C;
  constexpr double kArcOfAnHour = 20;
  const Color sky = hour <= 6 ? mix(0x8E3E62, kMidnight, (hour - 1) / 5.0)
                              : mix(kMidnight, 0x1B8484, (hour - 6) / 6.0);
  drawEmblem(canvas, area, {"star", sky});
  canvas.picture(
      "emblems/dial", middle(area.square(), 0.9),
      {{"gold", kGold}, {"cut", mix(sky, kBlack, 0.5)}, {"elapsed", hour * kArcOfAnHour}});
}

}  // namespace

void drawBossEmblem(Canvas& canvas, Rect area, int boss) {
  drawEmblem(canvas, area, kBosses.at(boss - 1));
}

void drawTrophy(Canvas& canvas, Rect area, int trophy, bool earned) {
  const TrophyEntry entry = trophyEntry(trophy);
  Emblem emblem = emblemOf(entry);
  Finish finish = entry.kind == TrophyKind::TenWins ? kSilver : kGolden;
  if (!earned) {
    emblem.disc = kStoneDisc;
    finish = kStone;
  }
  const Rect square = area.square();
  const std::string setting = "emblems/" + std::string(kSettings[static_cast<int>(entry.kind)]);
  canvas.picture(setting, square, paletteOf(emblem.disc, finish));
  drawEmblem(canvas, middle(square, 0.78), emblem, finish);
}

void drawTitleEmblem(Canvas& canvas, Rect area, int title) {
  if (title >= kFirstHourTitle && title < kFirstHourTitle + kHours) {
    return drawHour(canvas, area, title - kFirstHourTitle + 1);
  }
  for (const auto& [first, count, boss] : kBossTitles) {
    if (title >= first && title < first + count) {
      return drawBossEmblem(canvas, area, boss + title - first);
    }
  }
  drawEmblem(canvas, area, emblemOf(titleEntry(title).rule));
}

void drawPowerIcon(Canvas& canvas, Rect area, PowerIcon icon) {
  drawEmblem(canvas, area, kPowers.at(static_cast<int>(icon) - 1));
}

void drawMedallion(Canvas& canvas, Rect area, char32_t sign, Color disc) {
  drawEmblem(canvas, area, {sign, disc});
}

}  // namespace dovrel

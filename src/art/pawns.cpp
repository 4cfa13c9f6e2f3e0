/*
 * Draws a pawn by looking its set up in a constant table, turning the material of the chosen
 * side's piece into named colours, and painting up to three pictures over one another in the same
 * area. A piece is only a shape and a material, so a shape that already has its picture joins a
 * new set by adding a row. The palette is built anew for each call, which lets one picture serve
 * several materials: the papyrus is faience in set 6 and malachite in set 13. Nothing is kept
 * between calls.
 */
#include "art/pawns.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "art/colors.h"

namespace dovrel {
namespace {

/// What a piece is carved from, and what it is decorated with.
struct Material {
  // The materials below fill these fields by position, and all five have the same type, so two
  // swapped values would still compile and only show on screen.
  Color lit;
  Color body;
  Color shade;
  // Besides its own use, this gives the palette a lighter and a darker variant, and on dark pieces
  // the colour of the grooves.
  Color trim;
  Color gem;
};

// These accents are shared by materials of both players as trim or gem, so changing kRed, for
// example, alters faience as well as ebony.
constexpr Color kRed = 0xD2452F;
constexpr Color kBlue = 0x346CCB;
constexpr Color kGreen = 0x2C9160;
constexpr Color kOrange = 0xF08A3C;
constexpr Color kSteel = 0xD3DEE8;

// The light materials, for player 1.
constexpr Material kAlabaster{0xFFFFFA, 0xF6E6CC, 0xC49F76, 0x2AA596, kRed};
constexpr Material kAmber{0xFFE9A6, 0xFBB040, 0xCF6A1A, kRed, kIvory};
constexpr Material kCeladon{0xF0FCEC, 0xB5DDBE, 0x66A088, kRed, kGold};
constexpr Material kCoral{0xFFE0C8, 0xFB9F7C, 0xCB5A48, 0xFFD666, kRed};
constexpr Material kCrystal{0xF4FDFF, 0xA5DCF5, 0x5094CB, kBlue, kWhite};
constexpr Material kElectrum{0xFFFCE0, 0xF0DE96, 0xB59A48, kGreen, kRed};
constexpr Material kFaience{0xA8F5E6, 0x4CCDBB, 0x17867C, kGold, kRed};
constexpr Material kFineGold{0xFFF4BC, 0xF3C64F, 0xB67A1C, kBlue, kRed};
constexpr Material kJade{0xDDFAC8, 0x86D68E, 0x35935E, kGold, kRed};
constexpr Material kLimestone{0xFFFAEA, 0xEEDDB4, 0xB89A68, kGold, kBlue};
constexpr Material kMarble{0xFFFFFF, 0xECEDF0, 0x9FA6B8, kGold, kBlue};
constexpr Material kPorcelain{0xFFFFFF, 0xF0F4FA, 0xA3B4D2, kBlue, kRed};
constexpr Material kQuartz{0xFFF2F2, 0xF7BCC8, 0xC4758F, kGold, kGreen};
constexpr Material kSandstone{0xFFF0D2, 0xF5CB92, 0xC4864A, kOchre, kTurquoise};
constexpr Material kSilver{0xFFFFFF, 0xCCD6E2, 0x7888A2, kBlue, kGold};
constexpr Material kStraw{0xFFF6C8, 0xEDD07A, 0xB48E3C, kOchre, kGreen};
// The body is the shared kIvory, which is also the gem of amber, so a change to that colour moves
// a main tone here.
constexpr Material kTusk{0xFFFFF6, kIvory, 0xBFA87E, kRed, kGold};

// The dark materials, for player 2.
constexpr Material kAmethyst{0x9268C4, 0x4E2C80, 0x26134A, kGold, kTurquoise};
constexpr Material kBasalt{0x737C88, 0x383E48, 0x181B22, kGold, kTurquoise};
constexpr Material kBronze{0x9A7444, 0x543A1E, 0x281A0C, 0x6FD6B8, kGold};
constexpr Material kEbony{0x7C566A, 0x402838, 0x1C0F1A, kGold, kRed};
constexpr Material kGarnet{0xC04558, 0x74162C, 0x380816, kGold, kIvory};
// Because dark pieces have their grooves inlaid with the trim, kSteel also colours the grooves of
// the raven in set 67 and the kabuto in set 94.
constexpr Material kIron{0x76869C, 0x364254, 0x161C28, kSteel, kRed};
constexpr Material kJasper{0xC05A3C, 0x7E2616, 0x3E0F08, kGold, kTurquoise};
constexpr Material kLacquer{0x685C60, 0x2A2226, 0x100B0E, 0xF0583C, kGold};
constexpr Material kLazuli{0x5F8CE6, 0x2444A4, 0x12225E, kGold, kRed};
constexpr Material kMalachite{0x3C9C74, 0x14583E, 0x072A1E, kGold, kRed};
constexpr Material kNileClay{0x9C6040, 0x5E301C, 0x2E150A, 0xF0D9A8, kTurquoise};
constexpr Material kObsidian{0x767494, 0x2C2A3E, 0x0D0C16, kGold, kOrange};
constexpr Material kPorphyry{0xA4528E, 0x601E52, 0x300C2A, kGold, kIvory};
constexpr Material kSerpentine{0x3C909C, 0x134E5C, 0x06252E, 0xA8EEE0, kGold};
constexpr Material kWalnut{0x8E6844, 0x50341E, 0x26160A, 0xEDD07A, kRed};

// The shape is a view of a literal in kSets, so it stays valid for as long as the program runs.
struct Piece {
  std::string_view shape;  ///< A file of assets/art/pawns.
  Material material;
};

// A shape is not tied to a side: the owl is the dark piece of set 7 and the light one of set 8.
// Within a set the two shapes differ, so the sides can be told apart by more than colour.
struct PawnSet {
  // The key that callers pass, not a position in the table. It must be unique, since the search
  // stops at the first match.
  int number;
  Piece light;
  Piece dark;
};

// The numbers have gaps, from 36 to 61, 72 to 85 and 100 to 105, so a set cannot be found by
// index: set 61 is at index 36. Set 1 must stay the first row, because unknown numbers fall back
// to the front.
constexpr auto kSets = std::to_array<PawnSet>({
    {1, {"cone", kFaience}, {"spool", kEbony}},  // for everyone
    {2, {"pyramid", kLimestone}, {"obelisk", kBasalt}},
    {3, {"sheaf", kStraw}, {"jar", kNileClay}},  // the peasant
    {4, {"duck", kSandstone}, {"bull", kWalnut}},
    {5, {"jar", kAlabaster}, {"mallet", kWalnut}},  // the artisan
    {6, {"papyrus", kFaience}, {"cat", kBronze}},
    {7, {"scroll", kTusk}, {"owl", kEbony}},  // the scribe
    {8, {"owl", kSilver}, {"stele", kMalachite}},
    {9, {"canopic", kAlabaster}, {"jackal", kObsidian}},  // the priest
    {10, {"ankh", kElectrum}, {"djed", kLazuli}},
    {11, {"cat", kFineGold}, {"canopic", kAmethyst}},  // the high priest
    {12, {"pharaoh", kFineGold}, {"sphinx", kLazuli}},
    {13, {"lotus", kCrystal}, {"papyrus", kMalachite}},  // Hapi
    {14, {"hippo", kFaience}, {"fish", kLazuli}},
    {15, {"ibis", kPorcelain}, {"moon", kLazuli}},  // Thoth
    {16, {"moon", kSilver}, {"baboon", kBasalt}},
    {17, {"horns", kFineGold}, {"knot", kJasper}},  // Isis
    {18, {"knot", kQuartz}, {"throne", kLazuli}},
    {19, {"bolt", kAmber}, {"beast", kJasper}},  // Set
    {20, {"beast", kSandstone}, {"hippo", kGarnet}},
    {21, {"falcon", kFineGold}, {"eye", kLazuli}},  // Horus
    {22, {"wings", kFaience}, {"falcon", kBasalt}},
    {23, {"crown", kTusk}, {"pyramid", kObsidian}},  // Atum
    {24, {"obelisk", kFineGold}, {"sun", kGarnet}},
    {25, {"barque", kCoral}, {"ram", kAmethyst}},  // the twilight
    {26, {"star", kElectrum}, {"barque", kPorphyry}},
    {27, {"sheaf", kFineGold}, {"palm", kMalachite}},  // the Fields of Aaru
    {28, {"palm", kJade}, {"duck", kBronze}},
    {29, {"wave", kCrystal}, {"frog", kSerpentine}},  // the Primal Waters
    {30, {"fish", kJade}, {"lotus", kLazuli}},
    {31, {"feather", kMarble}, {"heart", kGarnet}},  // the trial of Osiris
    {32, {"scales", kFineGold}, {"pharaoh", kMalachite}},
    {33, {"flame", kAmber}, {"cobra", kObsidian}},  // the Lakes of Fire
    {34, {"baboon", kFineGold}, {"flame", kGarnet}},
    {35, {"horizon", kCoral}, {"scarab", kLazuli}},  // the dawn
    {36, {"scarab", kQuartz}, {"star", kAmethyst}},
    {61, {"bolt", kFineGold}, {"column", kLazuli}},  // Zeus
    {62, {"column", kMarble}, {"hoplite", kBronze}},
    {63, {"serpent", kJade}, {"teocalli", kJasper}},  // Quetzalcoatl
    {64, {"feather", kFaience}, {"serpent", kObsidian}},
    {65, {"helmet", kElectrum}, {"boar", kWalnut}},  // Toutatis
    {66, {"menhir", kCeladon}, {"cauldron", kIron}},
    {67, {"hammer", kSilver}, {"raven", kIron}},  // Odin
    {68, {"longship", kTusk}, {"helmet", kIron}},
    {69, {"ziggurat", kSandstone}, {"king", kLazuli}},  // Enlil
    {70, {"bull", kFineGold}, {"ziggurat", kSerpentine}},
    {71, {"eagle", kFineGold}, {"temple", kPorphyry}},  // Jupiter
    {72, {"temple", kMarble}, {"laurel", kMalachite}},
    {85, {"ram", kFineGold}, {"pyramid", kJasper}},  // Nubia
    {86, {"lion", kSandstone}, {"elephant", kEbony}},
    {87, {"labrys", kElectrum}, {"bull", kLacquer}},  // Minoan Crete
    {88, {"dolphin", kCrystal}, {"amphora", kJasper}},
    {89, {"king", kFaience}, {"lion", kLazuli}},  // Persia
    {90, {"flame", kFineGold}, {"horse", kAmethyst}},
    {91, {"pagoda", kCeladon}, {"lantern", kGarnet}},  // China
    {92, {"horse", kPorcelain}, {"pagoda", kLacquer}},
    {93, {"fan", kQuartz}, {"torii", kJasper}},  // Japan
    {94, {"crane", kTusk}, {"kabuto", kIron}},
    {95, {"elephant", kTusk}, {"stupa", kPorphyry}},  // India
    {96, {"lotus", kQuartz}, {"peacock", kSerpentine}},
    {97, {"teocalli", kLimestone}, {"jaguar", kMalachite}},  // the Maya
    {98, {"jaguar", kAmber}, {"maize", kAmethyst}},
    {99, {"llama", kAlabaster}, {"tumi", kBronze}},  // the Inca
    {100, {"sun", kFineGold}, {"eagle", kBasalt}},
    {105, {"galley", kLimestone}, {"murex", kPorphyry}},  // Phoenicia
    {106, {"amphora", kCrystal}, {"cedar", kMalachite}},
    {107, {"mosque", kSandstone}, {"mask", kEbony}},  // Mali
    {108, {"camel", kFineGold}, {"drum", kNileClay}},
});

// Searches the rows in order and returns a reference into the constant table, so nothing is copied
// and the result never dangles. Number 40 matches no row, reaches the end and yields set 1, as do
// 0 and negative numbers.
const PawnSet& setNumbered(int number) {
  const auto found = std::ranges::find(kSets, number, &PawnSet::number);
  return found == kSets.end() ? kSets.front() : *found;
}

/// The two turned pieces stand on their own feet; the carved ones share a plinth.
constexpr bool hasPlinth(std::string_view shape) { return shape != "cone" && shape != "spool"; }

/// A groove would not show on a dark piece, so there it is inlaid with the trim.
Palette paletteOf(const Material& material, bool dark) {
  // Worked out first because the grooves of light pieces are mixed from it too.
  const Color edge = mix(material.shade, kBlack, 0.78);
  // The names on the left are what the pictures look their colours up by, so they must match the
  // artwork. For set 2 the limestone pyramid gets its body tone 0xEEDDB4 as rim, while the basalt
  // obelisk gets its lit tone 0x737C88 and grooves of kGold.
  return {{"lit", material.lit},
          {"body", material.body},
          {"shade", material.shade},
          {"rim", dark ? material.lit : material.body},
          {"edge", edge},
          {"groove", dark ? material.trim : mix(material.shade, edge, 0.45)},
          {"trim", material.trim},
          {"trimLit", mix(material.trim, kWhite, 0.4)},
          {"trimShade", mix(material.trim, kInk, 0.3)},
          {"gem", material.gem}};
}

}  // namespace

void drawPawn(Canvas& canvas, Rect area, int set, Side side) {
  // Decided by the side and not by the material, so a light material put in a dark slot would
  // still get the rim and grooves of a dark piece.
  const bool dark = side == Side::Player2;
  const Piece& piece = dark ? setNumbered(set).dark : setNumbered(set).light;
  const Palette palette = paletteOf(piece.material, dark);
  // The pictures go from back to front: shadow, plinth, then the piece. The shadow takes no
  // palette, so it does not vary with the material.
  canvas.picture("pawns/shadow", area);
  // The plinth uses the palette of the piece, so both look carved from the same material.
  if (hasPlinth(piece.shape)) canvas.picture("pawns/plinth", area, palette);
  canvas.picture("pawns/" + std::string(piece.shape), area, palette);
}

}  // namespace dovrel

#pragma once

#include <array>
#include <string>
#include <vector>

#include "state/trophies.h"

namespace dovrel {

/// The items 0 to 73 have a button in the shop.
inline constexpr int kShopButtonCount = 74;
inline constexpr int kPackCount = 10;

inline constexpr int kBossPrice = 500;

/// What an item costs, and takes off the balance once it is owned, whether or not the shop sells
/// it. The items that everybody owns cost nothing.
int priceOf(int item);
bool isForSale(int item);
/// Bought, or free.
bool isOwned(int item, const Progress& progress);

/// The amulets to spend: those earned and granted, less the re-throws and all that is owned.
int amuletBalance(const Progress& progress);

/// What opens a look.
struct UnlockRule {
  enum class Kind : std::uint8_t { Free, Victories, BossWins, Pack };

  Kind kind = Kind::Free;
  int number = 0;  ///< The tier from 0, the opponent, or the pack from 1.
  int needed = 0;  ///< Victories or wins.

  bool isMet(const Progress& progress) const;
  /// The frame of the lock pop-up. A pack has none: it raises the store prompt.
  int lockReason() const;
};

struct LookEntry {
  std::string name;  ///< Of its element. The number in it is not always that of the look.
  int look;
  int page;
  int position;  ///< From 1.
  UnlockRule rule;
};

/// The pages of both choosers, in order. The last is a bonus page without entries.
inline constexpr std::array kChooserPages = {1, 2, 3, 6, 8, 9, 10};

std::vector<LookEntry> pawnCatalogue();
std::vector<LookEntry> boardCatalogue();

/// The board of pack 1 to 10. Its two pawn sets are twice that number, and the one before.
constexpr int packBoard(int pack) { return pack + (pack <= 8 ? 42 : 44); }

}  // namespace dovrel

/*
 * Sets the shop's prices, works out the balance from what is owned, and lists the looks with the
 * rules that open them. The balance is not stored: it is summed afresh from the counters and the
 * owned items, so a changed price also changes what past purchases took off. Both catalogues come
 * from one function, and differ in the looks per rule and the wins they ask for.
 */
#include "state/catalogue.h"

#include <algorithm>

namespace dovrel {
namespace {

/// The items after those of the row before, up to `last`.
struct PriceRange {
  int lastSold;
  int last;
  int price;
};

// Rows ascend, and the first whose last item is not below the one sought applies. Item 60 falls in
// the packs: it costs 375, but lies past 57 and is not for sale.
constexpr std::array<PriceRange, 6> kPrices = {{
    {35, 35, kBossPrice},       // opponents
    {ownsLangCat, 47, 1000},    // languages
    {57, 62, 375},              // packs
    {ownsSticks2, 67, 250},     // sticks
    {ownsInterface2, 72, 375},  // skins
    {ownsNoAds, ownsNoAds, 1500},
}};
constexpr int kMigrationBonus = 2000;

PriceRange rangeOf(int item) {
  const auto* range = std::ranges::find_if(kPrices, [=](auto row) { return item <= row.last; });
  // Items from 74 on match no row and get zeros: no price, and not for sale.
  return range == kPrices.end() ? PriceRange{} : *range;
}

/// Every rule opens one board and two pawn sets, so both catalogues are laid out by the boards.
std::vector<LookEntry> catalogue(const std::string& prefix, int looksPerRule, int bossWins) {
  using Kind = UnlockRule::Kind;
  std::vector<LookEntry> entries;
  const int perPage = 6 * looksPerRule;
  const auto add = [&](int board, int place, UnlockRule rule) {
    for (int back = looksPerRule - 1; back >= 0; --back) {
      // With two looks per rule, board 7 gives looks 13 and 14, at positions 1 and 2 of page 2.
      const int look = board * looksPerRule - back;
      entries.push_back({prefix + std::to_string(place * looksPerRule - back), look,
                         (look - 1) / perPage + 1, (look - 1) % perPage + 1, rule});
    }
  };
  add(1, 1, {});
  for (int tier = 0; tier < 5; ++tier) {
    add(tier + 2, tier + 2, {Kind::Victories, tier, victoryTiers[tier]});
  }
  for (const BossEntry& boss : bossArray) {
    if (!boss.canBeFought()) continue;
    add(boss.bossBoard(), boss.bossBoard(), {Kind::BossWins, boss.number, bossWins});
  }
  for (int pack = 1; pack <= kPackCount; ++pack) {
    // Places run on without the gap in the boards: pack 10 has board 54 but the element name
    // "board52".
    add(packBoard(pack), packBoard(1) + pack - 1, {Kind::Pack, pack});
  }
  return entries;
}

}  // namespace

int priceOf(int item) { return isFree(item) ? 0 : rangeOf(item).price; }

bool isForSale(int item) { return item <= rangeOf(item).lastSold; }

bool isOwned(int item, const Progress& progress) {
  // The items from 74 on have no price, so they count as owned too.
  return progress.owns(item) || priceOf(item) == 0;
}

int amuletBalance(const Progress& progress) {
  // Summed in 64 bits, since the counters may stand at their limits. Negative counters count as 0.
  std::int64_t balance = progress.sp[migrationBonus] == 1 ? kMigrationBonus : 0;
  balance += std::max(progress.sp[earnedAmulets], 0);
  balance -= std::max(progress.sp[rethrowsUsed], 0);
  for (int item = 0; item < kShopItemCount; ++item) {
    if (progress.owns(item)) balance -= priceOf(item);
  }
  return saturated(balance);
}

bool UnlockRule::isMet(const Progress& progress) const {
  switch (kind) {
    case Kind::Free: return true;
    case Kind::Victories: return progress.sp[victoryCount] >= needed;
    case Kind::BossWins: return progress.sp[bossByNumber(number).winSlot] >= needed;
    case Kind::Pack: break;
  }
  // Packs count from 1, so pack 3 is item 48 + 3 - 1 = 50.
  return progress.owns(ownsPack1 + number - 1);
}

int UnlockRule::lockReason() const {
  return kind == Kind::BossWins ? bossByNumber(number).lockFrame() : number + 1;
}

std::vector<LookEntry> pawnCatalogue() { return catalogue("set", 2, kWinsForSilver); }
std::vector<LookEntry> boardCatalogue() { return catalogue("board", 1, kWinsForGold); }

}  // namespace dovrel

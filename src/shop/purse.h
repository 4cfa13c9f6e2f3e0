#pragma once

#include "screens/screens.h"

namespace dovrel {

/// The amulet balance. It is never stored: it is computed from what the games service holds, and
/// moved by hand between two computations.
class Purse {
 public:
  Purse(const Progress& progress, const Situation& situation, Screens& screens);

  /// Computes the balance, shows it in every field, and hides the loading screen.
  void fnTAM();

  int balance() const { return tAm; }
  /// Takes the price off, if the balance covers it.
  bool pay(int price);
  /// A reward shows at once, but can be spent only when the service has confirmed it.
  void expect(int reward) { tAm2 = saturated(std::int64_t{tAm2} + reward); }

  /// Both write the displayed balance, or nothing in offline mode.
  void showOnPlate();
  void showEverywhere();
  /// Writes one text into the menu's field and another into those of the shop.
  void showInMenus(std::string_view inMenu, std::string_view inShop);

 private:
  std::string displayed() const { return situation_.online() ? std::to_string(tAm2) : ""; }

  const Progress& progress_;
  const Situation& situation_;
  Screens& screens_;
  int tAm = 0;   ///< What prices are tested against.
  int tAm2 = 0;  ///< What is displayed.
};

}  // namespace dovrel

#pragma once

#include <gtest/gtest.h>

#include "support/player.h"

namespace dovrel {

/// A player who is online with a profile, the sound on and 1000 amulets, at the main menu.
struct AtTheMenu : testing::Test {
  AtTheMenu() {
    player.goOnline(1000);
    player.introduce();
    player.tap("volume");
  }

  const Board& board() { return player.app().pawns.board(); }
  void setBoard(const Board& position) { player.app().pawns.setBoard(position); }
  int sideToPlay() { return player->frame("player1"); }

  /// Gives up a throw, and lets the computer throw a 2 and hand the turn back.
  void passTheRound(std::vector<int> drawsAtHandBack = {}) {
    player.throwA(2);
    player.tap("next");
    player.nextThrow(2, std::move(drawsAtHandBack));
    player->wait(2s);
  }

  Player player;
};

}  // namespace dovrel

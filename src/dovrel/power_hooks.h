#pragma once

#include "platform/interface.h"

namespace dovrel {

/// The moments of a Dovrel turn at which a campaign opponent may bend the rules.
class PowerHooks : public Interface {
 public:
  /// The board has been laid out for a game.
  virtual void onStart() = 0;
  /// Either side's throw has its value, which does not show yet. This may end the game.
  virtual void onThrow() = 0;
  /// The throw shows, and is still to be played.
  virtual void afterThrow() = 0;
  /// Whether the computer must sit out the throw that it was about to make.
  virtual bool skipsThrow() = 0;
  /// The turn has come back to the person. This may end the game.
  virtual void onHandBack() = 0;
  /// Pawns may have moved.
  virtual void fnChamps() = 0;
};

}  // namespace dovrel

#pragma once

#include "platform/interface.h"
#include "state/situation.h"

namespace dovrel {

/// One of the two games, as the shared turn and the set-up see it.
class Game : public Interface {
 public:
  virtual ActiveBoard kind() const = 0;

  /// Shows its board, or hides it and forgets all that belonged to the game on it.
  virtual void open() = 0;
  virtual void close() = 0;
  /// Lays out the start of a game in the current mode.
  virtual void fnDepart() = 0;

  /// The person's throw has its value, which a power may still change, but does not show yet.
  virtual void onThrow() = 0;
  /// The person's throw shows, and is still to be played.
  virtual void afterThrow() = 0;
  /// The turn has passed to the computer.
  virtual void playComputer() = 0;
  /// The game is over, and its delays are gone.
  virtual void onEnd() {}
};

}  // namespace dovrel

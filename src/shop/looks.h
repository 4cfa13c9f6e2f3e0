#pragma once

#include "screens/screens.h"

namespace dovrel {

/// Draws the four looks on everything that shows them. A look that does not exist is look 1.
class Looks {
 public:
  Looks(Progress& progress, Screens& screens) : progress_(progress), screens_(screens) {}

  /// The look that a slot's number is drawn as.
  int drawn(Slot look) const;

  /// Sets the pawn set and the board, and draws them. The caller writes the save file.
  void wear(int pawnSet, int board);
  void wearOwn() { wear(progress_.sp[ownPawnLook], progress_.sp[ownBoardLook]); }

  void fnChangePion();
  void fnChangePlateau();
  void fnChangeBatonnet();
  void fnChangeInterface();

 private:
  Progress& progress_;
  Screens& screens_;
};

}  // namespace dovrel

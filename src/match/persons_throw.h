#pragma once

#include "match/turn.h"
#include "progress/progress_store.h"

namespace dovrel {

struct PersonsThrowNeeds {
  const Progress& progress;
  const Situation& situation;
  Sound& sound;
  Turn& turn;
  Purse& purse;
  ProgressStore& store;
  MatchScreen& screen;
  Log log;
};

/// The throw button, and the re-throw that one amulet buys.
class PersonsThrow : PersonsThrowNeeds {
 public:
  explicit PersonsThrow(PersonsThrowNeeds needs);

 private:
  void fnRandomP1();
  void fnReRand();
};

}  // namespace dovrel

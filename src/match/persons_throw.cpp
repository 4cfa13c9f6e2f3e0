/*
 * Throws the sticks for a person and stores the result as the turn's pending throw before the game
 * is told of it. A re-throw runs the same path again once an amulet has been paid.
 */
#include "match/persons_throw.h"

namespace dovrel {

PersonsThrow::PersonsThrow(PersonsThrowNeeds needs) : PersonsThrowNeeds(std::move(needs)) {
  screen.rand.onTap([this] { fnRandomP1(); });
  screen.rerand.onTap([this] { fnReRand(); });
}

void PersonsThrow::fnRandomP1() {
  sound.fnClick();
  turn.randP1 = turn.throwSticks(kPersonsLies).value();
  turn.game()->onThrow();
  if (!turn.game()) return;  // Ammit has ended the game.

  screen.dice.setNumber(turn.randP1);
  screen.rand.hide();
  screen.rerand.show(turn.mode() != Mode::TwoPersons && situation.online() &&
                     progress.difficulty() != Difficulty::Heroic);
  screen.next.gotoFrame(kPlain);
  screen.next.show();
  screen.cantMove.hide();
  turn.game()->afterThrow();
}

void PersonsThrow::fnReRand() {
  if (!turn.mayMove() || situation.offVar) return;
  if (!purse.pay(1)) return log("not enough");
  store.countRethrow();
  fnRandomP1();
  // fnRandomP1 may have shown this button again; hiding it afterwards allows one re-throw per
  // throw.
  screen.rerand.hide();
  purse.showOnPlate();
}

}  // namespace dovrel

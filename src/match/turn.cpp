/*
 * Runs the cycle of a game: handTo clears the last throw and offers a new one, the person plays or
 * passes, and fnNext waits before fnTimeOutNext hands over. Against the computer, the game's
 * playComputer then takes its turn. randP1 and passing_ help decide whether a person may move, and
 * end resets both.
 */
#include "match/turn.h"

#include <utility>

namespace dovrel {
namespace {

constexpr Millis kPassDelay = 500ms;

}  // namespace

Turn::Turn(TurnNeeds needs) : TurnNeeds(needs) {
  screen.next.onTap([this] { fnNext(); });
}

void Turn::begin(Game& game, Mode mode) {
  end();
  game_ = &game;
  situation.activeBoard = game.kind();
  setMode(mode);
  screen.des.show();
  screen.hideNum.show();
  handTo(Side::Player1);
}

void Turn::setMode(Mode mode) {
  situation.mode = mode;
  grounds.mode.gotoFrame(static_cast<int>(mode));
}

void Turn::end() {
  scheduler.drop(this);
  passing_ = false;
  randP1 = 0;
  for (Element* control : {&screen.rand, &screen.rerand, &screen.next, &screen.hideNum,
                           &screen.tallies.player1.root, &screen.tallies.player2.root}) {
    control->hide();
  }
  // game_ is null before onEnd runs, so a call to end from there cannot run onEnd a second time.
  if (game_) std::exchange(game_, nullptr)->onEnd();
}

void Turn::leave() {
  end();
  situation.activeBoard = ActiveBoard::None;
  screen.des.hide();
  screen.cantMove.hide();
}

void Turn::afterDelay(Millis delay, Action action) {
  // Passing this as the owner lets end drop the action, so it does not run for a finished game.
  if (game_) scheduler.afterDelay(delay, std::move(action), this);
}

void Turn::setSideToPlay(Side side) {
  sideToPlay_ = side;
  for (const Side plate : kSides) screen.plates[plate].root.gotoFrame(static_cast<int>(side));
}

bool Turn::mayMove() const {
  const bool person = sideToPlay_ == Side::Player1 || mode() == Mode::TwoPersons;
  return game_ && person && randP1 > 0 && !passing_;
}

Throw Turn::throwSticks(int lies) {
  const Throw thrown = drawThrow(random, lies);
  // An unmarked stick shows frame 1, a marked one frame 2.
  for (int stick = 0; stick < 4; ++stick)
    screen.sticks.sticks[stick]->gotoFrame(thrown.marks[stick] + 1);
  screen.sticks.root.gotoFrame(thrown.pos);
  screen.sticks.root.show();
  looks.fnChangeBatonnet();
  return thrown;
}

void Turn::offerThrow() {
  randP1 = 0;
  screen.rand.show(game_ != nullptr);
  screen.next.hide();
}

void Turn::handTo(Side side) {
  setSideToPlay(side);
  screen.sticks.root.hide();
  screen.dice.setText("");
  offerThrow();
}

void Turn::fnNext() {
  screen.next.hide();
  // The game is tested first, so passing_ is not left set when there is no delay to clear it.
  if (game_ && !std::exchange(passing_, true)) afterDelay(kPassDelay, [this] { fnTimeOutNext(); });
}

void Turn::fnTimeOutNext() {
  sound.fnClick();
  passing_ = false;
  randP1 = 0;
  screen.rerand.hide();
  screen.cantMove.hide();
  if (mode() == Mode::TwoPersons) return handTo(other(sideToPlay_));
  setSideToPlay(Side::Player2);
  game_->playComputer();
  fnHapyStop();
}

void Turn::refuseMove() {
  screen.cantMove.show();
  sound.fnErreur();
}

void Turn::fnHapyStop() {
  for (Element* water : grounds.water_array) water->hide();
}

}  // namespace dovrel

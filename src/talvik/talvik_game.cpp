/*
 * Runs the turns of Talvik from a throw to the hand-over. The person's tap enters a pawn or moves
 * one, and the hole it lands on decides between another throw, a second use of this one and the
 * end of the turn. The computer throws, then enters a pawn or moves after a pause. Both sides keep
 * the current throw in turn.randP1 and leave the pawns to the race.
 */
#include "talvik/talvik_game.h"

namespace dovrel {
namespace {

constexpr Side kPerson = Side::Player1;
constexpr Side kComputer = Side::Player2;

constexpr Millis kArrivalDelay = 1500ms;
constexpr Millis kComputersMoveDelay = 1500ms;
constexpr Millis kComputersReplayDelay = 2000ms;

}  // namespace

TalvikGame::TalvikGame(TalvikGameNeeds needs) : TalvikGameNeeds(needs) {
  screen.case0.root.onTap([this] { fn0(); });
  for (const Side row : kSides) {
    for (Hole hole = 1; hole <= Track::kCount; ++hole) {
      // Both rows are wired: a tap on the computer's holes moves nothing, but still clicks and
      // clears the notice.
      screen.hole(row, hole).root.onTap([this, row, hole] { fnCases(row, hole); });
    }
  }
}

void TalvikGame::open() {
  screen.s_tiles2.show();
  plateauFond2.show();
  screen.stakeTxt.setText(situation.online() ? "0" : "");
}

void TalvikGame::close() {
  screen.s_tiles2.hide();
  plateauFond2.hide();
  // Setting up a position leaves the bonus as it was, so it is cleared here for the next game.
  race.stake = {};
  screen.stakeTxt.setText("0");
}

void TalvikGame::fnDepart() {
  race.setUp({});
  // The end zones show the score here.
  for (const Side side : kSides) controls.tallies[side].places.gotoFrame(1);
}

void TalvikGame::onThrow() {
  if (turn.mode() == Mode::Waters) turn.randP1 = fnEaux(turn.randP1, random);
}

void TalvikGame::fn0() {
  if (!turn.mayMove() || race.isUnderWay(kPerson)) return;
  // With no pawn under way, a 5 jumps from hole 5 to 20, and the same 5 can then take it home to
  // 25. Under Atoum it enters on 1 and can go on to 6.
  race.enter(kPerson, afterJump(race.tracks()[kPerson], entryHole(turn.mode(), turn.randP1)));
  controls.rerand.hide();
  if (turn.randP1 == 5) return;  // A 5 brings the pawn in and is still there to move it.
  turn.mode() == Mode::Atoum ? pass() : awaitPass();
}

void TalvikGame::fnCases(Side row, Hole hole) {
  sound.fnClick();
  controls.cantMove.hide();
  const Track& track = race.tracks()[kPerson];
  if (!turn.mayMove() || row != kPerson || hole > kLastRunningHole || track.isEmpty(hole)) return;

  controls.rerand.hide();
  const Hole landing = hole + turn.randP1;
  if (!track.isEmpty(landing)) return turn.refuseMove();
  const Hole rest = afterJump(track, landing);
  race.move(kPerson, hole, rest);
  if (landing >= kFirstHomeHole) {
    turn.afterDelay(kArrivalDelay, [this] { race.fnGGTK(kPerson); });
  } else {
    race.fnHorus2(kPerson, rest);
  }
  // What counts is the hole landed on, not where a jump or Horus has since taken the pawn.
  afterLanding(landing);
}

void TalvikGame::afterLanding(Hole landing) {
  if (landing == kReplayHole) return turn.offerThrow();
  if (landing != kBonusHole) return pass();
  if (!race.stake.take(kPerson)) return awaitPass();
  // randP1 is not cleared: a 3 that led from 12 to 15 can lead on to 18.
  screen.stakeTxt.setNumber(race.stake.stakeVal);  // The throw may be used once more.
}

void TalvikGame::pass() {
  turn.randP1 = 0;
  turn.fnNext();
}

void TalvikGame::awaitPass() {
  turn.randP1 = 0;
  controls.next.gotoFrame(MatchScreen::kMustPass);
}

void TalvikGame::fnAgressiveAITK() {
  turn.randP1 = turn.throwSticks(kComputersLies).value();
  controls.dice.setNumber(turn.randP1);
  race.fnCase0();
  if (race.isUnderWay(kComputer)) return turn.afterDelay(kComputersMoveDelay, [this] { fnAI(); });
  race.enter(kComputer, entryHole(turn.mode(), turn.randP1));
  handBack();
}

void TalvikGame::fnAI() {
  const Track& track = race.tracks()[kComputer];
  const auto from = movablePawn(track, turn.randP1);
  if (!from) return handBack();

  const Hole landing = *from + turn.randP1;
  const Hole rest = afterJump(track, landing);
  race.move(kComputer, *from, rest);
  // Horus is given the computer's pawn only after a jump, such as 5 to 20, or on hole 10.
  if (rest != landing || landing == kReplayHole) race.fnHorus2(kComputer, rest);
  if (landing >= kFirstHomeHole) race.fnGGTK(kComputer);
  // The computer gets no second move from the bonus; taking it bars the person and uses up one of
  // the six.
  if (landing == kBonusHole) race.stake.take(kComputer);
  if (landing != kReplayHole) return handBack();
  turn.randP1 = 0;
  turn.afterDelay(kComputersReplayDelay, [this] { fnAgressiveAITK(); });
}

// The computer's sticks stay in view until the person throws.
void TalvikGame::handBack() {
  // An arrival counted in fnAI may have ended the game, and then no throw must be offered.
  if (!turn.game()) return;
  turn.setSideToPlay(kPerson);
  turn.offerThrow();
  race.fnCase0();
}

}  // namespace dovrel

/*
 * Applies the opponent's power to a Dovrel game, the turn's mode deciding which. onThrow,
 * afterThrow, onHandBack and afterCount pick the method for the mode; that method changes the
 * board through Pawns and the counts through Score, with new boards worked out in power_rules.h.
 * Countdowns, hearts and created pawns live in fight_, which onStart must renew before play, while
 * the Isis counts live in progress.sp. fnAmmit and fnAube call score.fnGG, so they can end the
 * game.
 */
#include "campaigns/powers.h"

#include "campaigns/power_rules.h"

namespace dovrel {
namespace {

constexpr PerSide<Slot> kIsisOut{isisOutP1, isisOutP2};
constexpr double kFaint = 0.1;

}  // namespace

Powers::Powers(PowersNeeds needs) : PowersNeeds(needs) {
  screen.sacrificeBtn.onTap([this] { fnSacrifice(); });
}

void Powers::onStart() {
  // Fields not named here take the defaults in Fight: 25 turns to sunrise, 10 to the deluge, empty
  // hearts and no created pawns.
  fight_ = {.crepusculeTurns = turn.mode() == Mode::Sunset ? kSkippedTurns : 0};
  for (const Side side : kSides) progress.sp[kIsisOut[side]] = 0;
  // Undoes the faintness left by a game in the Fields, since fnChamps returns at once in other
  // modes.
  for (const PawnHolder& square : screen.s_tiles_array) square.root.setAlpha(1);
  screen.sacrificeBtn.hide();
  fnChamps();
  showHearts();
}

void Powers::showHearts() {
  if (turn.mode() != Mode::Trial || situation.activeBoard != ActiveBoard::Dovrel) return;
  for (const Side side : kSides) showHeart(side);
}

void Powers::onThrow() {
  if (turn.mode() == Mode::Waters) turn.randP1 = fnEaux(turn.randP1, random);
  if (turn.mode() == Mode::Trial) fnAmmit();
}

void Powers::afterThrow() {
  const bool person = turn.sideToPlay() == Side::Player1;
  if (turn.mode() == Mode::Hapy && person) fnHapy();
  if (turn.mode() == Mode::Seth && person) fnSeth();
  if (turn.mode() == Mode::Atoum) fnAssemblee();
}

bool Powers::skipsThrow() {
  // Read before the decrement, so a count of 5 skips five throws and the sixth goes ahead.
  const bool skips = fight_.crepusculeTurns > 0;
  if (skips) --fight_.crepusculeTurns;
  if (turn.mode() == Mode::Sunset) plates.player2.titre.setNumber(fight_.crepusculeTurns);
  return skips;
}

void Powers::onHandBack() {
  switch (turn.mode()) {
    case Mode::Fields: return fnChamps();
    case Mode::Sunrise: return fnAube();
    case Mode::Zeus: return fnZeusPower();
    case Mode::Enlil: return fnDelugeCD();
    default: return;
  }
}

void Powers::afterCount(Side side, int draw) {
  switch (turn.mode()) {
    case Mode::Isis: return resurrect(side, draw);
    case Mode::Quetzalcoalt: return screen.sacrificeBtn.show(score.borneOff(Side::Player1) > 0);
    case Mode::Toutatis: return fnDecapitation(side);
    case Mode::Odin: return pawns.setBoard(berserk(pawns.board()));
    case Mode::Jupiter: return pawns.setBoard(legion(pawns.board(), other(side)));
    default: return;
  }
}

void Powers::fnHapy() {
  turn.fnHapyStop();
  if (!waterRises(random, 10)) return;
  banner.show(kFlood);
  // The draw runs over 0 to 29 and the board over 1 to 30, hence the added 1. sendBack passes over
  // empty squares.
  for (const int index : drawFlooded(random, 0, Board::kCount - 1)) pawns.sendBack(index + 1);
}

void Powers::fnSeth() {
  if (random.random(1, 9) != 6) return;
  banner.show(kChaos);
  pawns.setBoard(chaos(pawns.board(), random.getRandomSequence(1, Board::kCount)));
  // resolveMove refuses any move from the water, so a pawn laid there would be stuck; it is sent
  // to be reborn instead.
  pawns.sendBack(kWater);
}

void Powers::fnAssemblee() {
  const Side side = turn.sideToPlay();
  // Only a throw of 2 or 3 makes a pawn, and a side stops at its winning number, 7.
  if (throwsAgain(turn.randP1) || fight_.created[side] == winningNumber(Mode::Atoum, side)) return;
  ++fight_.created[side];
  pawns.fnRebirth(side);
}

void Powers::fnAmmit() {
  constexpr Square kLowestPrey = 3;
  const Side thrower = turn.sideToPlay();
  int& heart = fight_.coeur[thrower];
  heart = weighed(heart, turn.randP1);
  const bool attacks = heart == kFullHeart;
  // The heart empties even when there is no prey: from 4, an odd throw makes 5, and the plate then
  // shows 0.
  if (attacks) heart = 0;
  showHeart(thrower);

  Board board = pawns.board();
  const auto prey = leadingPawn(board, kLowestPrey, other(thrower));
  if (!attacks || !prey) return;
  board.take(*prey);
  pawns.setBoard(board);
  // The pawn taken counts as borne off for its owner, so an attack can win the owner the game.
  score.fnGG(other(thrower));
  banner.show(kAmmit[thrower]);
}

void Powers::showHeart(Side side) {
  texts.write(plates[side].titre, "count.heart", {std::to_string(fight_.coeur[side])});
}

void Powers::fnChamps() {
  if (turn.mode() != Mode::Fields) return;
  for (Square square = 1; square <= Board::kCount; ++square) {
    if (pawns.board().isEmpty(square)) continue;
    screen.square(square).root.setAlpha(pawns.board()[square] == Cell::Player2 ? kFaint : 1);
  }
}

void Powers::fnAube() {
  texts.write(plates.player2.titre, "count.sunrise", {std::to_string(--fight_.sunrise)});
  if (fight_.sunrise > 0) return;
  // Equal counts go to Player2, since Player1 must be strictly ahead.
  const bool ahead = score.borneOff(Side::Player1) > score.borneOff(Side::Player2);
  const Side winner = ahead ? Side::Player1 : Side::Player2;
  // Set to one short of winning, 6 of 7, so that fnGG counts the last pawn and ends the game by
  // its usual path.
  score.setBorneOff(winner, winningNumber(Mode::Sunrise, winner) - 1);
  score.fnGG(winner);
}

void Powers::fnZeusPower() {
  const auto struck = thunder(pawns.board(), random.random(0, Board::kCount - 1) + 1);
  if (!struck) return;
  pawns.setBoard(*struck);
  banner.show(kThunder);
}

void Powers::fnDelugeCD() {
  // Every tenth hand-back brings the deluge, after which the plate shows 10 again.
  if (--fight_.delugeCD == 0) {
    fight_.delugeCD = kTurnsToDeluge;
    banner.show(kDeluge);
    pawns.setBoard(deluge(pawns.board()));
  }
  texts.write(plates.player2.titre, "count.deluge", {std::to_string(fight_.delugeCD)});
}

void Powers::resurrect(Side bearer, int draw) {
  progress.raise(kIsisOut[bearer]);
  int& othersOut = progress.sp[kIsisOut[other(bearer)]];
  // The draw runs from 1 to 4, so this is an even chance. If the other side has 3 out, it drops to
  // 2 and one pawn is reborn.
  if ((draw == 2 || draw == 3) && othersOut > 0) {
    --othersOut;
    banner.show(kResurrection);
    pawns.fnRebirth(other(bearer));
  }
  // Both scores are rewritten from the Isis counts. The upper limit of 6 leaves the winning
  // seventh to fnGG, as setBorneOff never ends a game.
  for (const Side side : kSides) {
    score.setBorneOff(
        side, std::clamp(progress.sp[kIsisOut[side]], 0, winningNumber(Mode::Isis, side) - 1));
  }
  if (bearer == Side::Player2) hideNum.hide();
}

// The button shows only while the person has a pawn to give.
void Powers::fnSacrifice() {
  score.setBorneOff(Side::Player1, score.borneOff(Side::Player1) - 1);
  pawns.fnRebirth(Side::Player1);
  // Added rather than set, so two sacrifices before the computer's next throw cost it 10 throws.
  fight_.crepusculeTurns += kSkippedTurns;
  screen.sacrificeBtn.show(score.borneOff(Side::Player1) > 0);
}

void Powers::fnDecapitation(Side bearer) {
  // No side is passed, so the foremost pawn may be the bearer's own.
  const auto leader = leadingPawn(pawns.board(), bearer == Side::Player1 ? 2 : 1);
  if (!leader) return;
  pawns.sendBack(*leader);
  banner.show(kBeheading);
}

}  // namespace dovrel

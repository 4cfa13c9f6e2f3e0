#pragma once

#include "match/game.h"
#include "match/throws.h"
#include "shop/looks.h"
#include "sound/sound.h"

namespace dovrel {

struct TurnNeeds {
  Situation& situation;
  Scheduler& scheduler;
  Random& random;
  Sound& sound;
  Looks& looks;
  MatchScreen& screen;
  Grounds& grounds;
};

/// The game in play on either board: whose turn it is, the pending throw, the pass, and the delays
/// that belong to the game and end with it.
class Turn : TurnNeeds {
 public:
  explicit Turn(TurnNeeds needs);

  /// Puts a game in play, with player 1 to throw.
  void begin(Game& game, Mode mode);
  void setMode(Mode mode);
  /// The game takes no more throws, moves or counts, and its pending delays are dropped.
  void end();
  /// Ends it, and takes its controls away: no board is in play.
  void leave();

  /// Null when none is in play, or it has ended.
  Game* game() const { return game_; }
  Mode mode() const { return situation.mode; }
  void afterDelay(Millis delay, Action action);

  Side sideToPlay() const { return sideToPlay_; }
  void setSideToPlay(Side side);
  /// Whether a person may now play the pending throw.
  bool mayMove() const;

  /// Throws the sticks and shows them. What the throw is worth is for the caller to say.
  Throw throwSticks(int lies);
  /// The throw is used, and the side to play throws again.
  void offerThrow();
  /// Gives a side the turn, with the last throw cleared away.
  void handTo(Side side);
  /// Passes the turn half a second from now. A second call meanwhile is dropped.
  void fnNext();
  /// Shows the notice that the tapped pawn cannot move, with the error sound.
  void refuseMove();
  void fnHapyStop();

  /// The pending throw, or 0.
  int randP1 = 0;

 private:
  void fnTimeOutNext();

  Game* game_ = nullptr;
  Side sideToPlay_ = Side::Player1;
  bool passing_ = false;
};

}  // namespace dovrel

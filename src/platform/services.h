#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/interface.h"

namespace dovrel {

/// A service's answer: the value, or no value and the reason why.
template <class T = std::monostate>
struct Reply {
  std::optional<T> value;
  std::string reason;
};

template <class T = std::monostate>
using Answer = std::function<void(const Reply<T>&)>;

/// An achievement as the service is set up with it.
struct AchievementDefinition {
  std::string id;
  std::string name;
  std::string description;
  int totalSteps = 0;  ///< 0 for one that is unlocked outright.
};

struct Achievement {
  std::string id;
  std::string name;
  std::string description;
  std::int64_t updatedAt = 0;  ///< Seconds since 1970; 0 when never.
  bool unlocked = false;
  int steps = 0;
};

struct ScoreEntry {
  int rank = 0;
  int score = 0;
  std::string playerName;
  std::string playerId;
};

using Achievements = std::vector<Achievement>;
using Scores = std::vector<ScoreEntry>;

/// The lasting store of a player's progress. No answer comes before its request has returned:
/// each is an event of its own, and they come in the order asked.
class GamesService : public Interface {
 public:
  virtual void signIn(Answer<> answer) = 0;
  virtual void signOut(Answer<> answer) = 0;
  virtual bool isSignedIn() const = 0;
  virtual std::string playerId() const = 0;

  /// Every achievement that is defined, touched or not.
  virtual void loadAchievements(Answer<Achievements> answer) = 0;
  /// Never lowers the steps. An achievement unlocks when they reach its total.
  virtual void setSteps(const std::string& id, int steps) = 0;
  virtual void incrementSteps(const std::string& id, int steps) = 0;
  virtual void unlock(const std::string& id) = 0;

  /// A lower score never replaces a higher one.
  virtual void submitScore(int score, Answer<> answer) = 0;
  /// The top ten by rank, then the player's own entry if it is not among them.
  virtual void loadScores(Answer<Scores> answer) = 0;
  /// Shows the whole leaderboard. A service with no view of its own hands it to `showList`.
  virtual void showLeaderboard(std::function<void(const Scores&)> showList) = 0;
};

class AdService : public Interface {
 public:
  using Event = std::function<void()>;

  virtual void initialise(std::string unitId, bool childDirected) = 0;
  virtual void loadInterstitial(Event onLoaded) = 0;
  virtual bool isReady() const = 0;
  /// Shows the loaded interstitial. A service with no view of its own calls `showCard`, giving it
  /// what the card's close button must run.
  virtual void showInterstitial(std::function<void(Event close)> showCard, Event onDismissed) = 0;
};

/// Finds out whether the network can be reached, without ever blocking.
class Probe : public Interface {
 public:
  /// Answers later, once, and within 2500 ms. The next probe is not asked for before that.
  virtual void probe(std::function<void(bool reachable)> answer) = 0;
};

}  // namespace dovrel

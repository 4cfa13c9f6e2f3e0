/*
 * Wraps a real games service and, on demand, makes its requests fail or go unanswered. Each
 * request first passes through works(), which counts it and decides whether it reaches the real
 * service. The switches live in a Faults owned by the test and held here by reference, so they can
 * be flipped while the app runs, and must outlive the service.
 */
#pragma once

#include <memory>

#include "platform/services.h"
#include "stage/scheduler.h"

namespace dovrel {

struct Faults {
  bool failing = false;  ///< Requests are answered with a failure, and writes are lost.
  bool silent = false;   ///< The achievements never come.
  int requests = 0;      ///< How many were made.
};

/// A games service that lets the app down when told to.
class FlakyGames final : public GamesService {
 public:
  FlakyGames(GamesService& real, Scheduler& scheduler, Faults& faults)
      : real_(real), scheduler_(scheduler), faults_(faults) {}

  void signIn(Answer<> answer) override {
    if (works(answer)) real_.signIn(answer);
  }
  void signOut(Answer<> answer) override {
    if (works(answer)) real_.signOut(answer);
  }
  // Local questions such as this go straight through and are not counted as requests.
  bool isSignedIn() const override { return real_.isSignedIn(); }
  std::string playerId() const override { return real_.playerId(); }

  void loadAchievements(Answer<Achievements> answer) override {
    // Silence is tested first, so a silent request is neither counted nor answered, not even with
    // a failure.
    if (!faults_.silent && works(answer)) real_.loadAchievements(answer);
  }
  void setSteps(const std::string& id, int steps) override {
    // There is no answer to report a failure with, so the write is simply lost.
    if (works()) real_.setSteps(id, steps);
  }
  void incrementSteps(const std::string& id, int steps) override {
    if (works()) real_.incrementSteps(id, steps);
  }
  void unlock(const std::string& id) override {
    if (works()) real_.unlock(id);
  }

  void submitScore(int score, Answer<> answer) override {
    if (works(answer)) real_.submitScore(score, answer);
  }
  void loadScores(Answer<Scores> answer) override {
    if (works(answer)) real_.loadScores(answer);
  }
  void showLeaderboard(std::function<void(const Scores&)> showList) override {
    if (works()) real_.showLeaderboard(showList);
  }

 private:
  bool works() {
    ++faults_.requests;
    return !faults_.failing;
  }

  template <class T>
  bool works(const Answer<T>& answer) {
    if (works()) return true;
    // The failure arrives from the scheduler and not inside the call, so the caller has returned
    // by then. The answer is copied because the caller's own may be gone.
    scheduler_.afterDelay(0ms, [answer] { answer({std::nullopt, "out of order"}); });
    return false;
  }

  GamesService& real_;
  Scheduler& scheduler_;
  Faults& faults_;
};

/// For Harness::Options::wrapGames.
inline auto flakyWith(Faults& faults) {
  return [&faults](GamesService& real, Scheduler& scheduler) {
    return std::make_unique<FlakyGames>(real, scheduler, faults);
  };
}

}  // namespace dovrel

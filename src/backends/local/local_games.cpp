/*
 * Turns the calls of the games service into queued requests, whose work runs later against the
 * store in one transaction for the whole batch. `ask` ties the work to a shared result and
 * `commit` works out who is signed in, has `transact` run the work, then posts the answers. The
 * sign-in state that callers see changes only after the transaction has succeeded. Writes that the
 * store could not take are kept for the next batch.
 */
#include "backends/local/local_games.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace dovrel {
namespace {

constexpr std::size_t kTopScores = 10;

}  // namespace

std::string accountName() {
  const passwd* account = getpwuid(getuid());
  // An account can lack an entry in the user database; user id 1000 then plays as `user1000`.
  return account ? account->pw_name : "user" + std::to_string(getuid());
}

LocalGames::LocalGames(std::filesystem::path file, std::vector<AchievementDefinition> definitions,
                       std::string leaderboardId, Scheduler& scheduler, Log log,
                       std::string account)
    : file_(std::move(file)),
      definitions_(std::move(definitions)),
      leaderboardId_(std::move(leaderboardId)),
      scheduler_(scheduler),
      log_(std::move(log)),
      account_(std::move(account)) {}

LocalGames::~LocalGames() {
  // Owed writes wait for a new request to carry them. With none queued, they get their last
  // attempt here.
  if (queue_.empty()) queue_.swap(owed_);
  commit();
  // Has to follow `commit`, which has just posted answers.
  scheduler_.drop(this);
}

template <class T>
void LocalGames::ask(Kind kind, Answer<T> answer, std::function<void(T& result)> work) {
  // Only the first request of a batch schedules a commit. If `commit` is called sooner, the
  // scheduled one finds an empty queue, which is harmless, or takes the newer requests.
  if (queue_.empty()) {
    queue_.swap(owed_);
    scheduler_.afterDelay(0ms, std::bind_front(&LocalGames::commit, this), this);
  }
  // The work fills this object and the answer reads it in a later event, so both closures share
  // its ownership.
  const auto result = std::make_shared<T>();
  Request request{kind, [result, work = std::move(work)] { work(*result); }};
  if (answer) {
    request.answer = [result, answer = std::move(answer)](const auto& failure) {
      answer(failure ? Reply<T>{.reason = *failure} : Reply<T>{.value = std::move(*result)});
    };
  }
  queue_.push_back(std::move(request));
}

void LocalGames::commit() {
  std::vector<Request> batch = std::exchange(queue_, {});
  // Follows the sign-in state through the batch in order. Starting signed out, the kinds Read,
  // SignIn, Write, SignOut, Read fail at the first and the last alone, and end signed out.
  bool signedIn = signedIn_;
  for (Request& request : batch) {
    if (request.kind == Kind::SignIn || request.kind == Kind::SignOut) {
      signedIn = request.kind == Kind::SignIn;
    } else if (!signedIn) {
      request.failure = "not signed in";
    }
  }
  if (std::ranges::any_of(batch, [](const Request& r) { return r.failure.has_value(); })) {
    log_("games service: not signed in");
  }

  try {
    transact(batch);
    signedIn_ = signedIn;
  } catch (const std::runtime_error& error) {
    // Makes `transact` open the file afresh for the next batch.
    store_.reset();
    log_("games service: cannot use " + file_.string() + ": " + error.what());
    for (Request& request : batch) {
      // A write refused for want of a sign-in is not kept. The copy carries no answer, since the
      // caller hears of the failure below and must not be answered twice.
      if (request.kind == Kind::Write && !request.failure)
        owed_.push_back({Kind::Write, request.work});
      request.failure = error.what();
    }
  }

  for (Request& request : batch) {
    if (!request.answer) continue;
    scheduler_.afterDelay(0ms, std::bind_front(std::move(request.answer), request.failure), this);
  }
}

void LocalGames::transact(const std::vector<Request>& batch) {
  const auto has = [&](Kind kind) {
    return std::ranges::any_of(batch, [&](const auto& r) { return r.kind == kind && !r.failure; });
  };
  // Signing in counts as writing because `noteSignIn` writes. A batch of nothing but sign-outs and
  // refused requests leaves the file alone.
  const bool writing = has(Kind::SignIn) || has(Kind::Write);
  if (!writing && !has(Kind::Read)) return;

  if (!store_) store_.emplace(file_, account_);
  store_->begin(writing);
  for (const Request& request : batch) {
    if (!request.failure) request.work();
  }
  store_->commit();
}

void LocalGames::signIn(Answer<> answer) {
  ask<std::monostate>(Kind::SignIn, std::move(answer), [this](auto&) { store_->noteSignIn(); });
}

void LocalGames::signOut(Answer<> answer) {
  ask<std::monostate>(Kind::SignOut, std::move(answer), [](auto&) {});
}

void LocalGames::loadAchievements(Answer<Achievements> answer) {
  ask<Achievements>(Kind::Read, std::move(answer), [this](Achievements& list) {
    for (const auto& definition : definitions_) list.push_back(store_->achievement(definition));
  });
}

void LocalGames::change(const std::string& id,
                        std::function<void(const AchievementDefinition&)> work) {
  // The closure holds this iterator until its request has run, perhaps in a later batch, so
  // `definitions_` must not change meanwhile.
  const auto definition = std::ranges::find(definitions_, id, &AchievementDefinition::id);
  if (definition == definitions_.end()) return log_("games service: no achievement " + id);
  ask<std::monostate>(Kind::Write, nullptr,
                      [definition, work = std::move(work)](auto&) { work(*definition); });
}

void LocalGames::setSteps(const std::string& id, int steps) {
  change(id, [this, steps](const auto& definition) { store_->raiseSteps(definition, steps); });
}

void LocalGames::incrementSteps(const std::string& id, int steps) {
  change(id, [this, steps](const auto& definition) {
    // The steps are read when the request runs, so increments in one batch add up: from 3 steps,
    // two increments by 2 ask for 5 and then 7. The 64-bit sum cannot overflow an int.
    store_->raiseSteps(definition, std::int64_t{steps} + store_->achievement(definition).steps);
  });
}

void LocalGames::unlock(const std::string& id) {
  change(id, [this](const auto& definition) { store_->unlock(definition); });
}

void LocalGames::submitScore(int score, Answer<> answer) {
  // A failure of the store is answered as such, yet the score stays owed and goes with the next
  // batch.
  ask<std::monostate>(Kind::Write, std::move(answer),
                      [this, score](auto&) { store_->raiseScore(leaderboardId_, score); });
}

void LocalGames::loadScores(Answer<Scores> answer) {
  ask<Scores>(Kind::Read, std::move(answer), [this](Scores& list) {
    for (const ScoreEntry& entry : store_->scores(leaderboardId_)) {
      // A player ranked 14th still appears, after the first ten.
      if (list.size() < kTopScores || entry.playerId == account_) list.push_back(entry);
    }
  });
}

void LocalGames::showLeaderboard(std::function<void(const Scores&)> showList) {
  const auto show = [showList = std::move(showList)](const Reply<Scores>& reply) {
    if (reply.value) showList(*reply.value);
  };
  ask<Scores>(Kind::Read, show, [this](Scores& list) { list = store_->scores(leaderboardId_); });
}

}  // namespace dovrel

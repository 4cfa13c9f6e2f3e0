/*
 * Keeps one player's achievements and scores in a SQLite file that several copies of the app may
 * use. Writes are upserts that only ever raise a value, so repeating or reordering them does no
 * harm. The tables are made by noteSignIn, which must therefore run on a new file before anything
 * else reads or writes them. Calls between begin and commit form one transaction; outside it each
 * statement commits by itself.
 */
#include "backends/local/games_store.h"

#include <algorithm>
#include <stdexcept>

namespace dovrel {
namespace {

/// Ample for another copy of the app to commit, and short enough for the window not to seem frozen.
constexpr std::chrono::milliseconds kPatience{250};

// Runs inside the initialiser of database_, since SQLite makes a missing file but not its folder.
// A bare file name has an empty parent path, hence absolute.
const std::filesystem::path& withFolderMade(const std::filesystem::path& file) {
  create_directories(absolute(file).parent_path());
  return file;
}

}  // namespace

GamesStore::GamesStore(const std::filesystem::path& file, std::string player)
    : database_(withFolderMade(file), kPatience), player_(std::move(player)) {
  if (database_.run("PRAGMA integrity_check(1)").at(0).at(0).text != "ok") {
    throw std::runtime_error("the file is damaged");
  }
  // Keeping the journal file spares each commit the slow flushes of making and removing it.
  database_.run("PRAGMA journal_mode = PERSIST");
  database_.run("PRAGMA synchronous = FULL");
}

void GamesStore::begin(bool writing) {
  // SQLite waits for a lock that is asked for at the start, but not for one needed halfway.
  if (writing) {
    database_.run("BEGIN IMMEDIATE");
  } else {
    database_.run("BEGIN");
  }
}

void GamesStore::commit() { database_.run("COMMIT"); }

void GamesStore::noteSignIn() {
  database_.run(R"(
      CREATE TABLE IF NOT EXISTS players (
        player TEXT PRIMARY KEY, sign_ins INTEGER NOT NULL) WITHOUT ROWID)");
  database_.run(R"(
      CREATE TABLE IF NOT EXISTS achievements (
        player TEXT, id TEXT, steps INTEGER NOT NULL, unlocked INTEGER NOT NULL,
        updated_at INTEGER NOT NULL, PRIMARY KEY (player, id)) WITHOUT ROWID)");
  database_.run(R"(
      CREATE TABLE IF NOT EXISTS scores (
        leaderboard TEXT, player TEXT, score INTEGER NOT NULL,
        updated_at INTEGER NOT NULL, PRIMARY KEY (leaderboard, player)) WITHOUT ROWID)");
  database_.run(
      "INSERT INTO players VALUES (?, 1) ON CONFLICT DO UPDATE SET sign_ins = sign_ins + 1",
      {player_});
}

// The key allows at most one row; without one, the progress fields keep their defaults.
Achievement GamesStore::achievement(const AchievementDefinition& definition) {
  Achievement found{definition.id, definition.name, definition.description};
  for (const auto& row : database_.run(
           "SELECT steps, unlocked, updated_at FROM achievements WHERE player = ? AND id = ?",
           {player_, definition.id})) {
    found.steps = static_cast<int>(row[0].number);
    found.unlocked = row[1].number != 0;
    found.updatedAt = row[2].number;
  }
  return found;
}

// With 10 steps in total, 12 is cut to 10 and unlocks, 4 is stored as progress, and 0 writes
// nothing.
void GamesStore::raiseSteps(const AchievementDefinition& definition, std::int64_t steps) {
  steps = std::min<std::int64_t>(steps, definition.totalSteps);
  if (steps > 0) raise(definition.id, steps, steps == definition.totalSteps);
}

void GamesStore::unlock(const AchievementDefinition& definition) { raise(definition.id, 0, true); }

// If 7 steps are stored, raising to 5 changes nothing, not even updated_at, while an unlock with 0
// steps keeps the 7.
void GamesStore::raise(const std::string& id, std::int64_t steps, bool unlocked) {
  database_.run(R"(
      INSERT INTO achievements VALUES (?1, ?2, ?3, ?4, unixepoch())
      ON CONFLICT DO UPDATE
        SET steps = max(steps, ?3), unlocked = max(unlocked, ?4), updated_at = unixepoch()
        WHERE ?3 > steps OR ?4 > unlocked)",
                {player_, id, steps, std::int64_t{unlocked}});
}

// An equal score leaves the row alone, so its older time still wins the tie in the listing.
void GamesStore::raiseScore(const std::string& leaderboard, int score) {
  database_.run(R"(
      INSERT INTO scores VALUES (?1, ?2, ?3, unixepoch())
      ON CONFLICT DO UPDATE SET score = ?3, updated_at = unixepoch() WHERE ?3 > score)",
                {leaderboard, player_, score});
}

// Equal scores share a rank and the next one skips: 90, 90, 70 rank 1, 1, 3. Among equals, the
// earlier one comes first.
Scores GamesStore::scores(const std::string& leaderboard) {
  const auto rows = database_.run(R"(
      SELECT rank() OVER (ORDER BY score DESC), score, player FROM scores
      WHERE leaderboard = ? ORDER BY score DESC, updated_at, player)",
                                  {leaderboard});
  Scores entries;
  for (const auto& row : rows) {
    entries.push_back({.rank = static_cast<int>(row[0].number),
                       .score = static_cast<int>(row[1].number),
                       .playerName = row[2].text,
                       .playerId = row[2].text});
  }
  return entries;
}

}  // namespace dovrel

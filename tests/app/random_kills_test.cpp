#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <set>
#include <sstream>

#include "support/player.h"

namespace dovrel {
namespace {

/// What the app told of itself through a pipe before it was killed.
struct Told {
  int begunName = -1;  ///< The name that it was about to store.
  int storedName = -1;
  int victories = 0;  ///< As last stored.
};

/// Renames the player and plays a game, over and over, telling every step before and after.
[[noreturn]] void renameAndPlayForever(const std::filesystem::path& folder, int firstName, int seed,
                                       int pipe) {
  const auto tell = [pipe](const std::string& line) {
    if (write(pipe, line.data(), line.size()) < 0) _exit(1);
  };
  try {
    Player player;
    player.options.folder = folder;
    player.options.seed = seed;
    player.restart();
    player.goOnline();
    for (int name = firstName;; ++name) {
      tell(numbered("begun ", name) + "\n");
      player.tap("gameMode.menuBtn", "gameMode.sexeBtn", "sexe.sexeF");
      player->type("sexe.player1", numbered("K", name));
      player.tap("sexe.valider");
      if (player->shown("chooseDifficulty")) player.tap("chooseDifficulty.easy");
      if (player->shown("chooseDifficulty")) player.tap("chooseDifficulty.enregistrer");
      tell(numbered("stored ", name) + "\n");
      player.tap("gameMode.menuRetour");
      player.start(Mode::Solo);
      while (!player->shown("victoire")) player.playOn();
      tell(numbered("victories ", player.sp(victoryCount)) + "\n");
      if (player->shown("rateIt")) player.tap("rateIt.never");
      player.tap("victoire");
      player->back();
    }
  } catch (const std::exception& failure) {
    tell(std::string("failed ") + failure.what() + "\n");
  }
  _exit(1);
}

/// Adds what the app tells to `lines` until they hold one of `words`, or until the app has ended
/// when no word is given.
void readUntil(int pipe, std::string& lines, std::initializer_list<std::string_view> words = {}) {
  const auto told = [&] {
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) {
      return lines.find(word) != std::string::npos;
    });
  };
  std::array<char, 4096> block{};
  for (ssize_t count; !told() && (count = read(pipe, block.data(), block.size())) > 0;) {
    lines.append(block.data(), count);
  }
}

/// Kills the app `delay` after it has told that it stored its first name, however long that took.
Told killAfter(const std::filesystem::path& folder, int firstName, int seed, Millis delay) {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    renameAndPlayForever(folder, firstName, seed, ends[1]);
  }
  close(ends[1]);
  std::string lines;
  readUntil(ends[0], lines, {"stored ", "failed"});
  usleep(static_cast<useconds_t>(delay.count() * 1000));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  readUntil(ends[0], lines);
  close(ends[0]);
  Told told;
  std::istringstream stream(lines);
  for (std::string word; stream >> word;) {
    if (word == "failed") {
      std::getline(stream, word);
      throw std::runtime_error("the app failed:" + word);
    }
    int number = 0;
    stream >> number;
    (word == "begun"    ? told.begunName
     : word == "stored" ? told.storedName
                        : told.victories) = number;
  }
  return told;
}

/// What the next start finds.
struct Found {
  std::string name;
  int victories = 0;
  int balance = 0;
};

Found foundIn(const std::filesystem::path& folder) {
  Player reader;
  reader.options.folder = folder;
  reader.restart();
  reader.goOnline();
  return {reader.app().progress.nom1.value_or(""), reader.sp(victoryCount),
          reader.app().purse.balance()};
}

// A kill at any moment once a name is stored leaves that name or the one that was being stored, and
// no less progress than was stored. DOVREL_KILLS makes the run longer. Kills before anything is
// stored, at start-up, are left to the kills at the writes themselves.
TEST(Kills, LeaveTheOldOrTheNewSettingsAndNeverLessProgress) {
  const char* given = std::getenv("DOVREL_KILLS");
  const int kills = given ? std::stoi(given) : 10;
  const TemporaryFolder folder;
  Random dice(7);
  int name = -1;
  Found before;
  for (int round = 0; round < kills; ++round) {
    SCOPED_TRACE(testing::Message() << "kill " << round);
    const Told told = killAfter(folder.path(), name + 1, round, Millis(dice.random(0, 400)));
    const Found found = foundIn(folder.path());
    const std::set<std::string> expected = {numbered("K", told.storedName),
                                            numbered("K", told.begunName)};
    ASSERT_TRUE(expected.contains(found.name)) << found.name;
    ASSERT_GE(found.victories, std::max(before.victories, told.victories));
    ASSERT_GE(found.balance, before.balance);
    name = std::stoi(found.name.substr(1));
    before = found;
  }
}

}  // namespace
}  // namespace dovrel

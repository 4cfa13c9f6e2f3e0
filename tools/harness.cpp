/*
 * Puts the app together with the surroundings it runs in, and works it by element paths as a user
 * would. Lookups go through at(), and tap() and type() also through reach(), which wants the
 * element visible and uncovered. A request that cannot be met throws std::runtime_error with a
 * readable reason. Taps and the back key end with games.commit(), and wait() moves the scheduler
 * on.
 */
#include "harness.h"

#include <stdexcept>

#include "backends/sdl/folders.h"
#include "state/achievements.h"

namespace dovrel {
namespace {

[[noreturn]] void refuse(std::string_view what, std::string_view why) {
  throw std::runtime_error(std::string(what).append(why));
}

template <int Count>
std::string digitsOf(const Cells<Count>& cells) {
  std::string digits;
  for (int place = 1; place <= Count; ++place)
    digits += std::to_string(static_cast<int>(cells[place]));
  return digits;
}

// Length and digits are checked first, so the loop can index freely. Cells count from 1 and
// characters from 0, hence place - 1; '3' becomes the cell of value 3.
template <int Count>
Cells<Count> cellsOf(std::string_view digits, std::string_view allowed) {
  if (digits.size() != Count || digits.find_first_not_of(allowed) != std::string_view::npos) {
    refuse(digits, numbered(" is not ", Count).append(" digits out of ").append(allowed));
  }
  Cells<Count> cells;
  for (int place = 1; place <= Count; ++place)
    cells.put(place, static_cast<Cell>(digits[place - 1] - '0'));
  return cells;
}

}  // namespace

// The app is given the other members, so it must be declared after them. A wrapper or a probe from
// the options takes the place of games or world.
Harness::Harness(const Options& options)
    : assets(assetFolder()),
      random(options.seed),
      world(stage.scheduler(), options.day),
      storage(options.folder, options.log),
      games(options.folder / LocalGames::kFileName, achievementDefinitions(),
            std::string(kLeaderboardId), stage.scheduler(), options.log),
      ads(stage.scheduler()),
      wrappedGames_(options.wrapGames ? options.wrapGames(games, stage.scheduler()) : nullptr),
      probe_(options.makeProbe ? options.makeProbe(stage.scheduler()) : nullptr),
      app({stage, random, assets, world, world, storage, wrappedGames_ ? *wrappedGames_ : games,
           ads, probe_ ? *probe_ : world, options.log, options.links}) {}

Element& Harness::at(std::string_view path) {
  Element* element = stage.root().find(path);
  if (!element) refuse("no element ", path);
  return *element;
}

TextField& Harness::field(std::string_view path) {
  auto* found = dynamic_cast<TextField*>(&at(path));
  if (!found) refuse(path, " holds no text");
  return *found;
}

Element& Harness::reach(std::string_view path) {
  Element& element = at(path);
  if (!element.isVisible()) refuse(path, " is hidden");
  if (!stage.isReachable(element)) refuse(path, " is covered");
  return element;
}

void Harness::tap(std::string_view path) { tapAt(reach(path).bounds().centre()); }

// Works at a bare point, without the checks of reach().
void Harness::tapAt(Point point) {
  stage.press(point);
  stage.release(point);
  games.commit();
}

void Harness::back() {
  stage.onBackKey();
  games.commit();
}

void Harness::type(std::string_view path, std::string_view typed) {
  reach(path);
  TextField& input = field(path);
  if (!input.isEditable()) refuse(path, " takes no input");
  // Replaces the old text; all refusals come earlier and leave it untouched.
  input.setText("");
  input.type(typed);
}

void Harness::wait(Millis time) { stage.scheduler().advanceTo(stage.scheduler().now() + time); }

// One digit for each cell; in a race, player1's track comes first.
std::string Harness::board() const {
  if (!app.situation.gameOn()) refuse("no board", " is in play");
  if (app.situation.activeBoard == ActiveBoard::Dovrel) return digitsOf(app.pawns.board());
  return digitsOf(app.race.tracks().player1) + digitsOf(app.race.tracks().player2);
}

void Harness::setBoard(std::string_view cells) {
  // board() refuses when no game is on, and the length of its answer tells which game is in play.
  if (board().size() == Board::kCount)
    return app.pawns.setBoard(cellsOf<Board::kCount>(cells, "123"));
  // The first half is player1's, of 1s and 3s, the rest player2's, of 2s and 3s. A short text
  // gives short halves, which cellsOf refuses.
  const std::string_view own = cells.substr(0, Track::kCount);
  app.race.setUp(
      {cellsOf<Track::kCount>(own, "13"), cellsOf<Track::kCount>(cells.substr(own.size()), "23")});
}

Renderer& Harness::renderer() {
  // Built at the first shot and kept, so a run without shots never makes one.
  if (!renderer_) renderer_.emplace(assets);
  return *renderer_;
}

void Harness::shot(const std::filesystem::path& file, int width, int height) {
  renderer().savePng(stage.paint(), width, height, file);
}

}  // namespace dovrel

/*
 * Times the app's own work with Google Benchmark, driving a scripted player instead of a window.
 * InAGame brings a player into a running solo game, from which the benchmarks tap, win or draw;
 * slowestFirstOpening tours the screens instead. Where a round's setup would swamp the result,
 * secondsFor times just the step of interest and SetIterationTime reports it, which needs
 * UseManualTime at the registration. textRefresh and memoryOverAThousandGames leave the timing to
 * the library.
 */
#include <benchmark/benchmark.h>

#include "memory.h"
#include "support/tour.h"

namespace dovrel {
namespace {

// Returns seconds, the unit that SetIterationTime takes. A steady clock is not moved by changes to
// the system time.
double secondsFor(const Action& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct InAGame : Player {
  InAGame() {
    goOnline();
    introduce();
    start(Mode::Solo);
  }

  // The board, the throw and the wait come before the clock starts, so lastTap holds the tap
  // alone. Laying the board out anew lets each round begin from the same position.
  void tapAPawn() {
    app().pawns.setBoard(startLayout(Mode::Solo));
    throwA(5);
    (*this)->wait(200ms);
    lastTap = secondsFor([&] { tap("s_tiles.btn9"); });
  }

  void leave() {
    if ((*this)->shown("rateIt")) tap("rateIt.never");
    tap("victoire");
  }

  double lastTap = 0;
};

Surface screenful() { return makeSurface(1280, 720, SDL_PIXELFORMAT_RGB888); }

void tapOnASquare(benchmark::State& state) {
  InAGame player;
  for ([[maybe_unused]] auto round : state) {
    player.tapAPawn();
    state.SetIterationTime(player.lastTap);
  }
}

/// Each round is in another language, so that every text changes. Each table is read before.
void textRefresh(benchmark::State& state) {
  InAGame player;
  int& language = player.sp(uiLanguage);
  for (const Language each : kLanguages) {
    language = static_cast<int>(each);
    player.app().texts.fnLangue();
  }
  for ([[maybe_unused]] auto round : state) {
    // Cycles through 1 to the number of languages: with three of them, 1 leads to 2, 2 to 3 and 3
    // back to 1.
    language = language % static_cast<int>(kLanguages.size()) + 1;
    player.app().texts.fnLangue();
  }
}

void bookingAWin(benchmark::State& state) {
  InAGame player;
  for ([[maybe_unused]] auto round : state) {
    state.SetIterationTime(secondsFor([&] {
      player.app().outcome.win(false);
      player->wait(0ms);
    }));
    // Outside the timing: the next round needs a game in progress to win.
    player.leave();
    player.start(Mode::Solo);
  }
}

/// The slowest frame of each move, which is its first.
void worstFrameOfAMove(benchmark::State& state) {
  InAGame player;
  const Surface target = screenful();
  const auto draw = [&] { player->renderer().draw(player->stage.paint(), *target); };
  // Drawn once untimed, so that the first round does not also pay for the first picture of the
  // game.
  draw();
  for ([[maybe_unused]] auto round : state) {
    player.tapAPawn();
    double worst = 0;
    // Thirteen frames, at 0, 16 and so on up to 192 ms.
    for (Millis played = 0ms; played <= 200ms; played += 16ms) {
      worst = std::max(worst, secondsFor(draw));
      player->wait(16ms);
    }
    state.SetIterationTime(worst);
  }
}

/// Every stop of the tour is drawn with nothing in the cache but the picture that it follows.
void slowestFirstOpening(benchmark::State& state) {
  const Surface target = screenful();
  for ([[maybe_unused]] auto round : state) {
    Player player;
    Canvas previous;
    double worst = 0;
    const auto measure = [&] {
      Renderer renderer(player->assets);
      // Puts the preceding screen into a new renderer, untimed. At the first stop that screen is
      // an empty canvas.
      renderer.draw(previous, *target);
      return secondsFor([&] { renderer.draw(player->stage.paint(), *target); });
    };
    const Tour tour(player, "eng", static_cast<int>(state.range(0)), [&](const std::string& where) {
      // A second try keeps a hiccup of the machine from passing for the slowest screen.
      if (double taken = measure(); taken > worst && (taken = measure()) > worst) {
        // Here `taken` is the second measurement. With worst at 10 ms, 14 then 12 records 12,
        // while 14 then 9 records nothing.
        state.SetLabel(where);
        worst = taken;
      }
      previous = player->stage.paint();
    });
    state.SetIterationTime(worst);
  }
}

void memoryOverAThousandGames(benchmark::State& state) {
  InAGame player;
  const Surface target = screenful();
  for (int game = 1; [[maybe_unused]] auto round : state) {
    for (int step = 0; !player->shown("victoire"); ++step) {
      player.playOn();
      if (step % 500 == 0) player->renderer().draw(player->stage.paint(), *target);
    }
    player.leave();
    // The opponent's two numbers turn at different rates: game 1 gives 2 and 1, game 3 gives 1 and
    // 2. The board changes every 18 games, so 1 to 17 choose Dovrel and 18 to 35 Talvik.
    player.start(bossInArena(game % 3 + 1, game / 3 % kArenaSlots + 1).bossMode(),
                 game / 18 % 2 == 0 ? ActiveBoard::Dovrel : ActiveBoard::Talvik);
    if (game % 250 == 0) state.counters[numbered("MB_after_", game)] = residentMegabytes();
    ++game;
  }
}

// Benchmarks run in the order of registration by default, so this one comes first, before the
// others can add to the resident memory.
BENCHMARK(memoryOverAThousandGames)->Iterations(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(tapOnASquare)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(textRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(bookingAWin)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(worstFrameOfAMove)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(slowestFirstOpening)
    ->ArgName("skin")
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dovrel

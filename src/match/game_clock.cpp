#include "match/game_clock.h"

namespace dovrel {
namespace {

std::string twoDigits(std::int64_t count) {
  const int shown = static_cast<int>(count % 60);
  return numbered(shown < 10 ? "0" : "", shown);
}

}  // namespace

void GameClock::Chrono_Start() {
  scheduler_.drop(this);
  Temps = scheduler_.now();
  screen_.timer.show();
  Deroulement();
}

Millis GameClock::Chrono_Stop() {
  scheduler_.drop(this);
  screen_.timer.hide();
  return scheduler_.now() - Temps;
}

// The display changes once a second, so nothing needs to wake more often.
void GameClock::Deroulement() {
  const Millis elapsed = scheduler_.now() - Temps;
  screen_.minText.setText(twoDigits(elapsed / 1min));
  screen_.secText.setText(twoDigits(elapsed / 1s));
  scheduler_.afterDelay(
      1s, [this] { Deroulement(); }, this);
}

}  // namespace dovrel

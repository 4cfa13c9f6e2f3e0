#!/usr/bin/env bash
# Usage: xvfb-run window.sh BUILD_FOLDER. Measures the start, the memory and the rest of a window.
set -euo pipefail
build=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
# A sound device that plays to nowhere, so that the sound is loaded and mixed as on a desktop.
export SDL_AUDIODRIVER=dummy
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

# start LABEL COMMAND...: the median time of 15 runs, and the memory that the command prints.
start() {
  local label=$1 begun megabytes
  shift
  for _ in {1..15}; do
    begun=${EPOCHREALTIME/[.,]/}
    megabytes=$("$@")
    echo "$(((${EPOCHREALTIME/[.,]/} - begun) / 1000)) ms, $megabytes MB"
  done | sort -n | sed -n "8s/^/$label: /p"
}
start "bare SDL window, with a renderer" "$build/bare_window"
start "bare SDL window, surface only" "$build/bare_window" surface
start "Dovrel's first picture" "$build/window_bench"
echo "Dovrel after every screen: $("$build/window_bench" tour) MB"

"$build/dovrel" 2>/dev/null &
game=$!
window=$(xdotool search --sync --onlyvisible --name '^Dovrel$')
click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.6; }

# The time on a core, in nanoseconds, and the wake-ups of all the game's threads so far.
spent() { cat /proc/$game/task/*/schedstat | awk '{ time += $1; runs += $3 } END { printf "%.0f %d\n", time, runs }'; }

# load LABEL: the share of a core that the game uses over ten seconds, and how often it is run.
load() {
  local before after
  read -ra before < <(spent)
  sleep 10
  read -ra after < <(spent)
  echo "$1: $(awk "BEGIN { printf \"%.3f\", $((after[0] - before[0])) / 1e8 }") % of a core," \
    "$((after[1] - before[1])) wake-ups in 10 s"
}
click 955 264 # continue
load "at rest in the menu"
for place in "955 180" "808 296" "640 346" "860 618" "640 346" "640 520"; do # into a game
  # shellcheck disable=SC2086
  click $place
done
load "in a game, with the clock running"

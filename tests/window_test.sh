#!/usr/bin/env bash
# Usage: xvfb-run window_test.sh DOVREL. Uses the real program with real clicks and keys.
set -euo pipefail
program=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME SDL_AUDIODRIVER=none
# D-Bus, which SDL loads for a window, keeps memory to the end. The other tests look for leaks.
export ASAN_OPTIONS=detect_leaks=0
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
log=$XDG_DATA_HOME/log
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
  echo "$1" >&2
  tail -n 20 "$log" >&2
  exit 1
}

# Without a display, or without its assets, it says so in one line and fails.
refuses() {
  local reason=$1
  shift
  if "$@" 2>"$log"; then fail "it ran, despite: $reason"; fi
  [[ $(grep -c '' "$log") == 1 ]] && grep -q "$reason" "$log" || fail "no clear line for: $reason"
}
refuses "no display" env -u DISPLAY "$program"
cp "$program" "$XDG_DATA_HOME/alone"
refuses "missing asset" "$XDG_DATA_HOME/alone"

(cd / && exec "$program" 2>"$log") &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Dovrel$')
xdotool windowfocus "$window"

# The picture below the plates, where the clock does not tick.
picture() { xwd -silent -id "$window" | tail -c $((1280 * 570 * 4)) | cksum; }

# changes COMMAND...: runs xdotool, and waits until the picture has changed and come to rest.
changes() {
  local before last now
  before=$(picture)
  last=$before
  xdotool "$@"
  for _ in {1..100}; do
    sleep 0.3
    now=$(picture)
    [[ $now != "$before" && $now == "$last" ]] && return
    last=$now
  done
  fail "nothing changed after: $*"
}
click() { changes mousemove --window "$window" "$1" "$2" click 1; }

xdotool mousemove --window "$window" 1196 54 click 1 # the sound switch
click 955 264  # continue
# The step that logs the achievements also takes the loading screen away, so every click from now
# on, coming after it, finds the menu.
until grep -q "Unlocked" "$log"; do sleep 0.1; done
click 955 180  # play
click 808 296  # one player
changes key --repeat 8 BackSpace
changes type Amina
click 640 346  # female
click 860 618  # save
click 640 346  # normal
click 640 520  # save
click 1120 630 # throw
changes key Escape
click 778 458  # yes, leave
click 1100 642 # exit
xdotool mousemove --window "$window" 640 520 click 1 # close the card

wait "$game" || fail "it did not quit cleanly"
grep -q Amina "$XDG_DATA_HOME/kolva/dovrel/score1.kolva" || fail "the typed name was not saved"

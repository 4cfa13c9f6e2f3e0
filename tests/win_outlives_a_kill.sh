#!/usr/bin/env bash
# Usage: win_outlives_a_kill.sh DOVREL_DRIVE. Wins a game with a paid re-throw, kills the driver the moment
# the result panel shows, and checks that a new run finds the win, its reward and the re-throw.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

coproc drive { exec "$1" --data "$folder" --day 31 2>"$folder/log"; }
# Bash unsets drive_PID once it has reaped the coprocess, which may be before the kill returns.
driver=$drive_PID

# Sends one command and fails unless the answer is the one given.
ask() {
  local answer
  echo "$1" >&"${drive[1]}"
  read -r -t 10 answer <&"${drive[0]}"
  [[ $answer == "$2" ]] || { echo "$1: '$answer', not '$2'" >&2; exit 1; }
}

# A throw of 1 takes square 30 off the board; its count comes 1500 ms later.
bearOff() {
  ask "board 323232323232333333333333333331" ok
  ask "draws 1 1 0 0 0 1" ok
  ask "tap rand" ok
  if [[ ${1-} == rethrow ]]; then
    ask "draws 1 1 0 0 0 1" ok
    ask "tap rerand" ok
    ask "get player1.piratesTxt text" "ok 9"
  fi
  ask "tap s_tiles.btn30" ok
  ask "draws 1" ok
  ask "wait 1500" ok
}

ask "score 10" ok
ask "tap splash.barre.next" ok
ask "wait 250" ok
for step in gameMode.menuBtn gameMode.sexeBtn sexe.sexeF; do ask "tap $step" ok; done
ask "type sexe.player1 Amina" ok
for step in sexe.valider chooseDifficulty.easy chooseDifficulty.enregistrer gameMode.menuRetour \
  gameMode.jouer gameMode.solo; do
  ask "tap $step" ok
done
bearOff rethrow
for _ in 2 3 4 5 6 7; do bearOff; done
ask "get victoire shown" "ok 1"
ask "get victoire.amW text" "ok + 2"
kill -KILL "$driver"
wait "$driver" 2>/dev/null || true

# 10 earned, 2 won, 1 spent on the re-throw.
expected="ok
ok
ok 11
ok 1
ok 1
ok 12"
diff <(echo "$expected") <(printf '%s\n' "tap splash.barre.next" "wait 250" \
  "get gameMode.pirateTxt text" "slot sp 0" "slot sp 67" "slot sp 61" |
  "$1" --data "$folder" --day 31 2>>"$folder/log")

#!/usr/bin/env bash
# Usage: kills_at_writes.sh DOVREL_DRIVE [KILLS]. Kills the app KILLS times (200 unless given) just
# before one of its writes to the store, flushes or renames, chosen at random, as it renames the
# player and raises the score again and again. After each kill the name is the last one stored or the one
# that was being stored, and the score is no lower than the last one stored. Needs strace.
set -euo pipefail
drive=$1
kills=${2:-200}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# renames FIRST: from the menu, names the player K<n> and submits the score n, for 20 n from FIRST.
renames() {
  echo "tap splash.barre.next"
  echo "wait 250"
  for ((n = $1; n < $1 + 20; n++)); do
    printf '%s\n' "tap gameMode.menuBtn" "tap gameMode.sexeBtn" "tap sexe.sexeF" \
      "type sexe.player1 K$n" "tap sexe.valider" "tap chooseDifficulty.normal" \
      "tap chooseDifficulty.enregistrer" "tap gameMode.menuRetour" "score $n"
  done
}

# What the next start finds: the name and the balance, which is the score.
found() {
  printf '%s\n' "tap splash.barre.next" "wait 250" "tap gameMode.menuBtn" "tap gameMode.sexeBtn" \
    "get sexe.player1 text" "get gameMode.pirateTxt text" |
    "$drive" --data "$folder" 2>/dev/null | sed -n 's/^ok //p' | paste -sd' '
}

# How often a whole run makes each of these calls, as "call count" lines. The leak sanitizer, if
# the program has it, fails at the end under strace.
renames 0 >"$folder/commands"
strace -f -c -o "$folder/counts" -e trace=pwrite64,fsync,fdatasync,rename \
  "$drive" --data "$folder/trial" <"$folder/commands" >/dev/null 2>&1 || true
mapfile -t counts < <(awk '$NF ~ /^(pwrite64|fsync|fdatasync|rename)$/ { print $NF, $4 }' "$folder/counts")

name=-1 # The last name stored, as its number.
score=0
newer=0
declare -A killed
for ((round = 0; round < kills; round++)); do
  first=$((name + 1))
  renames $first >"$folder/commands"
  read -r call count <<<"${counts[RANDOM % ${#counts[@]}]}"
  # The answers say how far the app went: 2 lines to the menu, then 9 for each name.
  (strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=$((RANDOM % count + 1))" \
    "$drive" --data "$folder" <"$folder/commands" >"$folder/answers" || true) 2>/dev/null
  answered=$(wc -l <"$folder/answers")
  done=$(((answered - 2) / 9))
  stored=$((done > 0 ? first + done - 1 : name))
  read -r shown balance <<<"$(found)"
  if [[ $shown != "K$stored" && $shown != "K$((stored + 1))" && ! ($name -lt 0 && $shown == Joueur*) ]]; then
    echo "kill $round after $answered answers: the name is '$shown', not K$stored or K$((stored + 1))"
    exit 1
  fi
  least=$((done > 0 ? stored : score))
  if ((${balance:-0} < least || ${balance:-0} < score)); then
    echo "kill $round after $answered answers: the score fell to ${balance:-nothing} from $least"
    exit 1
  fi
  [[ $shown == K* ]] && name=${shown#K}
  score=${balance:-0}
  [[ $shown == "K$((stored + 1))" ]] && ((++newer))
  killed[$call]=$((${killed[$call]:-0} + 1))
done
for call in "${!killed[@]}"; do echo "killed at $call: ${killed[$call]}"; done
echo "$kills kills, after $newer of which the name was the one being stored; the last is K$name," \
  "and the score $score"

#!/usr/bin/env bash
# Usage: driver_test.sh DOVREL_DRIVE. Each line is a command, " => " and the answer that it must get.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

script="tap gameMode.jouer => error gameMode.jouer is covered
score 40 => ok
tap splash.barre.next => ok
wait 250 => ok
get gameMode.pirateTxt text => ok 40
get gameMode.macaron frame => ok 11
tap gameMode.solo => error gameMode.solo is hidden
board => error no board is in play
tap gameMode.jouer => ok
draws 9 => ok
tap gameMode.solo => ok
get player2.nom text => ok Nefertari
type sexe.player1 Zoé la belle => ok
get sexe.player1 text => ok Zoé la bel
board => ok 121212121212123333333333333333
board 333333333333333333333333333312 => ok
get s_tiles.btn30 frame => ok 2
board 12 => error 12 is not 30 digits out of 123
get s_tiles.btn30 alpha => ok 1
back => ok
get confirmation.consigne text => ok the current game \\n will not be saved. \\n do you wish to leave?
slot sp2 5 1 => ok
slot sp2 5 => ok 1
slot sp 200 => error bad number '200'
net down => ok
wait 3000 => ok
get offline shown => ok 1
shot $folder/shot.png => ok
dance => error no command 'dance'"

diff <(sed 's/.* => //' <<<"$script") \
  <(sed 's/ => .*//' <<<"$script" | "$1" --data "$folder" --day 11 --size 320x180 2>"$folder/log")
[[ -s $folder/shot.png && -s $folder/score1.kolva ]]

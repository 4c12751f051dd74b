#!/usr/bin/env bash
# runner_race.sh <zindle-game> <zindle-room-server> <content>: the runner's race
# puts two worlds in one room of the room server, each drives its racer
# through every checkpoint of three rounds, and both see both finish.
set -euo pipefail
game="$1"; server="$2"; content="$3"
source "$(dirname "$0")/room_server.sh"
out="$("$game" --content "$content" --race --room "127.0.0.1:$port")" || { echo "the race failed: $out"; exit 1; }
for w in A B; do
  n="$(echo "$out" | grep -c "^$w t=.*s checkpoint: round [1-3] segment [0-2] rank [12]$" || true)"
  [ "$n" -eq 8 ] || { echo "world $w passed $n checkpoints, not 8: $out"; exit 1; }
  echo "$out" | grep -q "^$w t=.*s finish: rank [12]$" || { echo "world $w did not finish: $out"; exit 1; }
  echo "$out" | grep -Eq "^$w sees: A rank [12] B rank [12]$" || { echo "world $w did not see both end: $out"; exit 1; }
done
echo "$out" | grep -q "^race over$" || { echo "no end of the race: $out"; exit 1; }

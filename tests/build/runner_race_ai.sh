#!/usr/bin/env bash
# runner_race_ai.sh <zindle-game> <zindle-room-server> <content>: the runner's
# race with seven AI racers: the scripted racer passes every checkpoint of
# three rounds, ranks come every 5 s, and all eight finish in an order of eight.
set -euo pipefail
game="$1"; server="$2"; content="$3"
source "$(dirname "$0")/room_server.sh"
out="$("$game" --content "$content" --race --ai 7 --room "127.0.0.1:$port")" || { echo "the race failed: $out"; exit 1; }
n="$(grep -c "^t=.*s player checkpoint: round [1-3] segment [0-2] rank [1-8]$" <<<"$out" || true)"
[ "$n" -eq 8 ] || { echo "the player passed $n checkpoints, not 8: $out"; exit 1; }
grep -Eq "^t=5\.[0-9]s ranks:( [1-8] [^ ]+( [0-9]+)?){8}$" <<<"$out" || { echo "no ranks at 5 s: $out"; exit 1; }
f="$(grep -c "^t=.*s .* finish: rank [1-8]$" <<<"$out" || true)"
[ "$f" -eq 8 ] || { echo "$f racers finished, not 8: $out"; exit 1; }
grep -Eq "^finish order: 1 .* 8 " <<<"$out" || { echo "no finish order: $out"; exit 1; }
grep -q "^race over$" <<<"$out" || { echo "no end of the race: $out"; exit 1; }

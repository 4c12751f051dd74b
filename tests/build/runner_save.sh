#!/usr/bin/env bash
# runner_save.sh <zindle-game> <zindle-room-server> <content>: the runner makes
# the player's save on an empty data folder and loads it on the next run.
set -euo pipefail
game="$1"; server="$2"; content="$3"
source "$(dirname "$0")/room_server.sh"
run() { "$game" --content "$content" --data "$work/data" --seconds 0.5 --room "127.0.0.1:$port"; }
first="$(run)"
second="$(run)"
grep -q "^save created: $work/data/UserDatas$" <<<"$first" || { echo "first run: $first"; exit 1; }
grep -q '"level"' <<<"$first" || { echo "no main record printed: $first"; exit 1; }
grep -q "^save loaded: $work/data/UserDatas$" <<<"$second" || { echo "second run: $second"; exit 1; }

#!/usr/bin/env bash
# runner_save.sh <zindle-game> <zindle-room-server> <content>: the runner makes
# the player's save on an empty data folder and loads it on the next run.
set -euo pipefail
game="$1"; server="$2"; content="$3"
work="$(mktemp -d)"
log="$work/server.log"
"$server" --port 0 >"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do grep -q "listening on" "$log" && break; sleep 0.05; done
port="$(sed -n 's/.*listening on .*:\([0-9]*\)$/\1/p' "$log")"
[ -n "$port" ] || { echo "the room server did not start"; exit 1; }
run() { "$game" --content "$content" --data "$work/data" --seconds 0.5 --room "127.0.0.1:$port"; }
first="$(run)"
second="$(run)"
echo "$first" | grep -q "^save created: $work/data/UserDatas$" || { echo "first run: $first"; exit 1; }
echo "$first" | grep -q '"level"' || { echo "no main record printed: $first"; exit 1; }
echo "$second" | grep -q "^save loaded: $work/data/UserDatas$" || { echo "second run: $second"; exit 1; }

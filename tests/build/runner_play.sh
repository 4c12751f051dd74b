#!/usr/bin/env bash
# runner_play.sh <zindle-game> <zindle-room-server> <content>: on an empty data
# folder the played game boots, passes title and login and reaches the lobby,
# printing its screens; the next run finds the same player.
set -euo pipefail
game="$1"; server="$2"; content="$3"
source "$(dirname "$0")/room_server.sh"
run() { "$game" --content "$content" --data "$work/data" --play --room "127.0.0.1:$port"; }
first="$(run)" || { echo "first run failed: $first"; exit 1; }
second="$(run)" || { echo "second run failed: $second"; exit 1; }
for screen in Title{Ready,Run}State UILobbyRunState; do
  echo "$first" | grep -q "^screen: .*$screen$" || { echo "first run never showed $screen: $first"; exit 1; }
done
line1="$(echo "$first" | grep "^account created: ")" || { echo "first run: $first"; exit 1; }
line2="$(echo "$second" | grep "^account found: ")" || { echo "second run: $second"; exit 1; }
[ "${line1#account created: }" = "${line2#account found: }" ] || { echo "not the same player: $line1 / $line2"; exit 1; }

#!/usr/bin/env bash
# runner_play.sh <zindle-game> <zindle-room-server> <content>: on an empty data
# folder the played game boots, passes title and login, plays the tutorial's
# pages (--tutorial) and reaches the lobby, printing its screens; the next run
# finds the same player and goes straight to the lobby.
set -euo pipefail
game="$1"; server="$2"; content="$3"
source "$(dirname "$0")/room_server.sh"
run() { "$game" --content "$content" --data "$work/data" "$1" --room "127.0.0.1:$port"; }
first="$(run --tutorial)" || { echo "first run failed: $first"; exit 1; }
second="$(run --play)" || { echo "second run failed: $second"; exit 1; }
for screen in Title{Ready,Run}State UITutorial{Ready,Run}State UILobbyRunState; do
  grep -q "^screen: .*$screen$" <<<"$first" || { echo "first run never showed $screen: $first"; exit 1; }
done
[ "$(grep -c "^tutorial page [0-9]*/21: " <<<"$first")" = 21 ] || { echo "tutorial pages: $first"; exit 1; }
grep -q "^tutorial page 21/21: lesson 100 " <<<"$first" || { echo "no last page: $first"; exit 1; }
for count in 1/3 2/3 3/3; do
  for lesson in 22 41; do
    grep -q "^tutorial lesson $lesson: .*$count" <<<"$first" || { echo "lesson $lesson never at $count: $first"; exit 1; }
  done
done
grep -q "^tutorial complete$" <<<"$first" || { echo "the tutorial never completed: $first"; exit 1; }
! grep -q "^tutorial\|UITutorial" <<<"$second" || { echo "a second tutorial: $second"; exit 1; }
line1="$(grep "^account created: " <<<"$first")" || { echo "first run: $first"; exit 1; }
line2="$(grep "^account found: " <<<"$second")" || { echo "second run: $second"; exit 1; }
[ "${line1#account created: }" = "${line2#account found: }" ] || { echo "not the same player: $line1 / $line2"; exit 1; }

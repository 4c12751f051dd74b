#!/usr/bin/env bash
# runner_play.sh <zindle-game> <zindle-room-server> <content>: on an empty data
# folder the played game boots, passes title and login, plays the tutorial's
# pages and reaches the lobby, printing its screens, then plays the road: the
# match popup's quick match fills a room with bots, the race is driven through
# the HUD to the finish, the result popup is tapped closed and the lobby shows
# the gains; the next run finds the same player, goes straight to the lobby
# and plays the road again.
set -euo pipefail
game="$1"; server="$2"; content="$3"
source "$(dirname "$0")/room_server.sh"
run() { "$game" --content "$content" --data "$work/data" "$1" --room "127.0.0.1:$port"; }
first="$(run --play)" || { echo "first run failed: $first"; exit 1; }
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
# The same player and name (the gold is the race's apart).
who1="${line1#account created: }"; who2="${line2#account found: }"
[ "${who1% gold=*}" = "${who2% gold=*}" ] || { echo "not the same player: $line1 / $line2"; exit 1; }

# The road, in this order, on both runs.
road=(
  "^press: .*/LobbyMain/PersonalButton"
  "^popup: UIMatchPopupState$"
  "^press: .*/Tuto_QuickMatchButton"
  "^popup: UIMatchLoadingAIPopupState$"
  "^UIMatchLoadingAIPopup: /Body/Left/Slot0/SoloMe/Nick = "
  "^UIMatchLoadingAIPopup: /Body/Right/Slot0/SoloEnemy/Nick = "
  "^t=.* OnMatchToGameStart PvPScene_"
  "^game state: GamePvPRunState$"
  "^t=.* OnStartCountDown 1$"
  "^t=.* OnStartCountDownOut$"
  "^t=.* checkpoint: round 1 segment 1 "
  "^t=.* checkpoint: round 2 segment 0 "
  "^t=.* finish: rank [1-8]$"
  "^popup: UIDungeonResultPopupState$"
  "^finish order: .* me"
  "^UIDungeonResultPopup: /Body/Personal/ResultTitle = "
  "^gains: gold +[0-9]* trophy [+-][0-9]*$"
  "^press: .*/TapToClose$"
  "^game state: GameLobbyRunState$"
  "^lobby after the flight: /Gold/Text = "
  "^road: back in the lobby$"
)
for output in "$first" "$second"; do
  rest="$output"
  for step in "${road[@]}"; do
    at="$(grep -n -m1 -e "$step" <<<"$rest" | cut -d: -f1)" || true
    [ -n "$at" ] || { echo "the road never came to \"$step\" (in order): $output"; exit 1; }
    rest="$(echo "$rest" | tail -n "+$((at + 1))")"
  done
done
# A new player's first lobby is the Solo Race tutorial's: both its pages tapped.
for page in 1 2; do
  grep -q "^lobby tutorial page $page: .* tapped$" <<<"$first" || { echo "lobby tutorial page $page: $first"; exit 1; }
done
# The first race earns gold (the backend refuses a second result within a
# minute of the last, so the second run may earn nothing).
grep -q "^gains: gold +[1-9]" <<<"$first" || { echo "the first race earned no gold: $first"; exit 1; }
# The gold the first run's lobby counted up to is what the second run finds saved.
shown="$(echo "$first" | sed -n 's/^lobby after the flight: \/Gold\/Text = //p' | tail -1)"
saved="$(echo "$second" | sed -n 's/^account found: .* gold=\([0-9]*\)$/\1/p')"
[ -n "$shown" ] && [ "$shown" = "$saved" ] || { echo "the lobby showed gold $shown, the next run found $saved"; exit 1; }

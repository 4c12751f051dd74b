#!/usr/bin/env bash
# runner_race.sh <zindle-game> <zindle-room-server> <content>: the runner's race
# puts two worlds in one room of the room server, the first fills the other six
# places with bots through the AI-filled match (each arrival, the match
# count-down and the start printed), each drives its racer through every
# checkpoint of three rounds among the bots' racers, and both see both finish;
# the race round's count-downs start and end the race on both worlds; each
# world's HUD shows the banners and the rank table, and sends its own result
# request.
set -euo pipefail
game="$1"; server="$2"; content="$3"
source "$(dirname "$0")/room_server.sh"
out="$("$game" --content "$content" --race --room "127.0.0.1:$port")" || { echo "the race failed: $out"; exit 1; }
bots="$(grep -Ec '^A t=.*s bot 10[1-6] ".+" level [1-9][0-9]* arrives \([3-8] players\)$' <<<"$out" || true)"
[ "$bots" -eq 6 ] || { echo "$bots bots arrived, not 6: $out"; exit 1; }
grep -q "^A t=.*s OnMatchCountDown 10$" <<<"$out" || { echo "no match count-down: $out"; exit 1; }
grep -q "^A t=.*s OnMatchToGameStart PvPScene_1$" <<<"$out" || { echo "the match did not start: $out"; exit 1; }
for w in A B; do
  n="$(grep -c "^$w t=.*s checkpoint: round [1-3] segment [0-2] rank [1-8]$" <<<"$out" || true)"
  [ "$n" -eq 8 ] || { echo "world $w passed $n checkpoints, not 8: $out"; exit 1; }
  grep -q "^$w t=.*s finish: rank [1-8]$" <<<"$out" || { echo "world $w did not finish: $out"; exit 1; }
  grep -Eq "^$w sees: A rank [1-8] B rank [1-8]$" <<<"$out" || { echo "world $w did not see both end: $out"; exit 1; }
  for b in 3 2 1 go; do
    grep -q "^$w t=.*s banner $b$" <<<"$out" || { echo "world $w showed no banner \"$b\": $out"; exit 1; }
  done
  grep -Eq "^$w t=.*s banner (win|lose)$" <<<"$out" || { echo "world $w showed no final banner: $out"; exit 1; }
  grep -Eq "^$w t=.*s rank table: [1-8] .* [1-8] " <<<"$out" || { echo "world $w printed no rank table: $out"; exit 1; }
  grep -Eq "^$w t=.*s result request: DungeonPersonalResult rank [1-8] \(result\)$" <<<"$out" ||
    { echo "world $w sent no result request: $out"; exit 1; }
  for e in "OnStartCountDown 1" OnStartCountDownOut "OnEndCountDown 10" OnEndCountDownOut; do
    grep -q "^$w t=.*s $e$" <<<"$out" || { echo "world $w did not count \"$e\": $out"; exit 1; }
  done
done
grep -Eq "^finish order: [AB] [AB]$" <<<"$out" || { echo "no finish order: $out"; exit 1; }
grep -q "^race over$" <<<"$out" || { echo "no end of the race: $out"; exit 1; }

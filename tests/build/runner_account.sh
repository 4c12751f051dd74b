#!/usr/bin/env bash
# runner_account.sh <zindle-game> <zindle-room-server> <content>: on an empty
# data folder the runner makes an account and prints it; the next run on the
# same folder logs in to that account.
set -euo pipefail
game="$1"; server="$2"; content="$3"
source "$(dirname "$0")/room_server.sh"
run() { "$game" --content "$content" --data "$work/data" --seconds 0.5 --room "127.0.0.1:$port"; }
first="$(run)"
second="$(run)"
pattern='^account %s: player=\([0-9A-Za-z]*\) name=\(G[A-Z]*[0-9]\{5\}\) gold=[0-9-]* save=.*/UserDatas$'
line1="$(grep "^account created: " <<<"$first")" || { echo "first run: $first"; exit 1; }
line2="$(grep "^account found: " <<<"$second")" || { echo "second run: $second"; exit 1; }
grep -q "$(printf "$pattern" created)" <<<"$line1" || { echo "first account line: $line1"; exit 1; }
grep -q "$(printf "$pattern" found)" <<<"$line2" || { echo "second account line: $line2"; exit 1; }
[ "${line1#account created: }" = "${line2#account found: }" ] || { echo "not the same account: $line1 / $line2"; exit 1; }

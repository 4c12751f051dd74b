#!/usr/bin/env bash
# runner_console.sh <zindle-game> <zindle-room-server> <content>: in test mode
# the runner runs the console lines of its command line and prints the
# console's buffer; without test mode it has no console and refuses them.
set -euo pipefail
game="$1"; server="$2"; content="$3"
source "$(dirname "$0")/room_server.sh"
run() { "$game" --content "$content" --data "$work/data" --seconds 0.2 --room "127.0.0.1:$port" "$@"; }
out="$(run --test-mode --console "BK_INFO" --console "BK_SHOW_TIMESTAMP 2")"
grep -q "^console buffer:$" <<<"$out" || { echo "no buffer printed: $out"; exit 1; }
grep -q "^<color=#00FFFF>> Brakkel$" <<<"$out" || { echo "no about text: $out"; exit 1; }
grep -q "^Version 1.0$" <<<"$out" || { echo "no version line: $out"; exit 1; }
grep -q "<color=#FF0000>> The entered value is not a valid boolean value" <<<"$out" || { echo "no refusal: $out"; exit 1; }
if refused="$(run --console "BK_INFO" 2>&1)"; then echo "a normal build took a console line: $refused"; exit 1; fi
grep -q "needs --test-mode" <<<"$refused" || { echo "unexpected refusal: $refused"; exit 1; }
plain="$(run)"
if grep -q "console buffer" <<<"$plain"; then echo "a normal build printed a console: $plain"; exit 1; fi

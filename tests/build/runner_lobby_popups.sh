#!/usr/bin/env bash
# runner_lobby_popups.sh <zindle-game> <zindle-room-server> <content>: on an
# empty data folder the scripted player reaches the lobby, opens every lobby
# popup from its button (the option popup's nickname and language popups
# too), prints what it shows and closes it.
set -euo pipefail
game="$1"; server="$2"; content="$3"
source "$(dirname "$0")/room_server.sh"
out="$("$game" --content "$content" --data "$work/data" --lobby-popups --room "127.0.0.1:$port")" ||
  { echo "run failed: $out"; exit 1; }
for popup in UIAttendancePopup UIBoosterPopup UIShopPopup UILeaderboardPopup UICharacterCollectionPopup \
             UICharacterInfoPopup UIOptionPopup UINickNamePopup UILanguagePopup; do
  grep -q "^opened: $popup$" <<<"$out" || { echo "never opened $popup: $out"; exit 1; }
  grep -q "^closed: $popup$" <<<"$out" || { echo "never closed $popup: $out"; exit 1; }
  grep -q "^$popup: " <<<"$out" || { echo "$popup showed nothing: $out"; exit 1; }
done
# On a fresh account the first day is the one to claim, and only it.
[ "$(grep -c "^UIAttendancePopup: /Body/Days/Day[0-6] claimable$" <<<"$out")" = 1 ] &&
  grep -q "^UIAttendancePopup: /Body/Days/Day0 claimable$" <<<"$out" || { echo "claimable days: $out"; exit 1; }
grep -q "^UIBoosterPopup: /Body/Remain = [0-9][0-9]:[0-9][0-9]$" <<<"$out" || { echo "no booster time: $out"; exit 1; }
[ "$(grep -c "^UIShopPopup: /Body/Frame/Card[0-9]/Price/Text = " <<<"$out")" = 6 ] || { echo "shop cards: $out"; exit 1; }
grep -q "^UICharacterCollectionPopup: .*/Level = LV 1$" <<<"$out" || { echo "no character levels: $out"; exit 1; }
# A fresh account stands on the world board at once: its own row and a row of the list, no loading.
nick="$(echo "$out" | sed -n 's/^account created: .* name=\([^ ]*\) .*$/\1/p')"
[ -n "$nick" ] || { echo "no account name: $out"; exit 1; }
grep -q "^UILeaderboardPopup: /Body/Mine/Name = $nick$" <<<"$out" || { echo "no own ranking row: $out"; exit 1; }
grep -q "^UILeaderboardPopup: /Body/List/Content/[^ ]*/Name = $nick$" <<<"$out" || { echo "no ranking rows: $out"; exit 1; }
! grep -q "^UILeaderboardPopup: /Body/Loading = " <<<"$out" || { echo "the ranking still loads: $out"; exit 1; }
grep -q "^UIOptionPopup: /Body/SFX/On = ON$" <<<"$out" || { echo "no option switches: $out"; exit 1; }
grep -q "^lobby popups: all closed$" <<<"$out" || { echo "$out"; exit 1; }

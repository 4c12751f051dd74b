#!/usr/bin/env bash
# runner_friend_race.sh <zindle-game> <zindle-room-server> <content>: two
# runners on the wall clock race each other as friends (scripts/friend-race):
# the host makes a friend room and prints its code, the guest types that code
# into the join popup and both list each other, the host starts, the room
# turns into a match of two that counts down, both race to the finish, read
# their ranks and results and come back to the lobby.
set -euo pipefail
game="$1"; server="$2"; content="$3"
out="$("$(dirname "$0")/../../scripts/friend-race" "$game" "$server" "$content")" || { echo "friend race failed: $out"; exit 1; }
code="$(sed -n 's/^friend-race: the host.s room code is \([0-9]*\)$/\1/p' <<<"$out")"
[ -n "$code" ] && [ "$code" -ge 1 ] && [ "$code" -le 999998 ] || { echo "no room code: $out"; exit 1; }

# Each player's road, in this order.
host=(
  "^host: press: .*/Body/FriendMatchButton$"
  "^host: press: .*/UIMatchFriendPopup(Clone)/Body/CreateButton$"
  "^host: popup: UIMatchFriendMasterPopupState$"
  "^host: friend code: $code$"
  "^host: UIMatchFriendMasterPopup: /Body/Row1_0/Connect/Nick = "
  "^host: UIMatchFriendMasterPopup: /Body/Row1_1/Connect/Nick = "
  "^host: press: .*/UIMatchFriendMasterPopup(Clone)/Body/StartButton$"
  "^host: popup: UIMatchLoadingPopupState$"
)
guest=(
  "^guest: press: .*/Body/FriendMatchButton$"
  "^guest: press: .*/UIMatchFriendPopup(Clone)/Body/AttendButton$"
  "^guest: popup: UIMatchFriendAttendPopupState$"
  "^guest: typed: $code$"
  "^guest: press: .*/UIMatchFriendAttendPopup(Clone)/Body/ConfirmButton$"
  "^guest: popup: UIMatchFriendGuestPopupState$"
  "^guest: UIMatchFriendGuestPopup: /Body/Row1_0/Connect/Nick = "
  "^guest: UIMatchFriendGuestPopup: /Body/Row1_1/Connect/Nick = "
  "^guest: popup: UIMatchLoadingPopupState$"
)
both=(
  "UIMatchLoadingPopup: /Body/PlayerCount = Racers : 2 / 8$"
  "t=.* OnMatchToGameStart PvPScene_"
  "game state: GamePvPRunState$"
  "t=.* OnStartCountDownOut$"
  "t=.* checkpoint: round 2 segment 0 "
  "t=.* finish: rank [12]$"
  "popup: UIDungeonResultPopupState$"
  "finish order: [12] .* [12] "
  "UIDungeonResultPopup: /Body/Personal/ResultTitle = "
  "press: .*/TapToClose$"
  "game state: GameLobbyRunState$"
  "road: back in the lobby$"
)
in_order() {  # who, steps...
  local who="$1" rest="$out" step at; shift
  for step in "$@"; do
    [ "${step:0:1}" = "^" ] || step="^$who: $step"
    at="$(grep -n -m1 -e "$step" <<<"$rest" | cut -d: -f1)" || true
    [ -n "$at" ] || { echo "the $who never came to \"$step\" (in order): $out"; exit 1; }
    rest="$(tail -n "+$((at + 1))" <<<"$rest")"
  done
}
in_order host "${host[@]}" "${both[@]}"
in_order guest "${guest[@]}" "${both[@]}"
# Each counts the match down from 10 (two players are enough) and lists both
# players' names.
for who in host guest; do
  for n in 10 1; do
    grep -q "^$who: t=.* OnMatchCountDown $n$" <<<"$out" || { echo "the $who never counted $n: $out"; exit 1; }
  done
  n="$(grep -c "^$who: UIMatchLoadingPopup: /Body/\(Left\|Right\)/Slot0/Solo\(Me\|Enemy\)/Nick = " <<<"$out" || true)"
  [ "$n" -ge 2 ] || { echo "the $who's match loading listed $n players: $out"; exit 1; }
done
grep -q "^friend-race: both raced each other to the result and are back in the lobby$" <<<"$out" ||
  { echo "no end line: $out"; exit 1; }

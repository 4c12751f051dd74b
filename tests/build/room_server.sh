# Sourced by the runner tests: starts the room server on a free port in a
# fresh work folder, sets $work and $port, and cleans both up on exit.
# Needs $server (the zindle-room-server executable).
work="$(mktemp -d)"
log="$work/server.log"
"$server" --port 0 >"$log" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do grep -q "listening on" "$log" && break; sleep 0.05; done
port="$(sed -n 's/.*listening on .*:\([0-9]*\)$/\1/p' "$log")"
[ -n "$port" ] || { echo "the room server did not start"; exit 1; }

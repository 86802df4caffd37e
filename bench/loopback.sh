# Sourced by the loopback benchmarks: the protocol test server on free ports in $work, the
# optimised client's command line in the array `client`, and a first scripted run that logs alice
# in and stores her credentials, so the measured runs start straight into the lobby.
# The server keeps to the time the clients on the virtual clock report, as in the end-to-end runs:
# on the wall's, its pings came several of the racing client's seconds apart, and the client rebuilt
# its link (and paid for the new session) whenever 35 of its seconds passed without one.
# loopback_start NAME [content folders ...]   (NAME prefixes the error messages)
loopback_start() {
  local name="$1"
  shift
  local dirs=()
  for dir in "$@"; do dirs+=(--content-dir "$dir"); done
  python3 tools/testserver/main.py --game-ports 0 0 --http-port 0 --coordinator-port 0 "${dirs[@]}" \
    --follow-client-clocks --ready-file "$work/ready" >"$work/server.out" 2>&1 &
  server=$!
  for _ in $(seq 1 100); do [ -s "$work/ready" ] && break; sleep 0.1; done
  [ -s "$work/ready" ] || { echo "$name: the test server did not start" >&2; cat "$work/server.out" >&2; exit 1; }
  read -r ports http coordinator < <(python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))
print(",".join(str(p) for p in r["game"]), r["http"], r["coordinator"])' "$work/ready")
  client=(build-release/quarvyn --headless --device "${QUARVYN_BENCH_DEVICE:-1280x720@320}" --ports="$ports" --httpPort="$http"
          --coordinator="127.0.0.1:$coordinator" --contentHost="127.0.0.1:$http" --data-dir="$work/data"
          --screenshot-dir="$work")
}

# loopback_login NAME
loopback_login() {
  cat >"$work/login.script" <<'SCRIPT'
gone launcher 20000
expect serverName Test server within 20000
pause 500
tap ok
wait login 20000
tap user
type alice
tap pass
type alice-pass-1
tap login
wait logout 20000
exit
SCRIPT
  "${client[@]}" --virtual-clock --script="$work/login.script" >"$work/login.out" 2>&1 ||
    { echo "$1: the first log-in failed:" >&2; cat "$work/login.out" >&2; exit 1; }
}

# Closes the lobby's first-visit tips for every player, as the end-to-end runs do: their bubbles
# blink and stand over buttons a benchmark's script taps. The codes are the e2e fixture's list.
loopback_close_lobby_tips() {
  local codes
  codes=$(sed -n '/kLobbyTips =/,/;/p' tests/e2e/ServerRunTest.h | grep -o '"[^"]*"' | tr -d '"\n')
  python3 -c 'import sys, urllib.request; urllib.request.urlopen(sys.argv[1], timeout=10).read()' \
    "http://127.0.0.1:$http/control/close-tips?codes=$codes" ||
    { echo "$1: the tips could not be closed" >&2; exit 1; }
}

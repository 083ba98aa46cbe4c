#!/usr/bin/env bash
# The room server is out of reach, and then dies in the middle of a battle. The first time the captain is asked whether
# to try again; the second time he is taken back to the port. Either way he keeps what he had, and the game's player is
# the one the backend stored. The backend and the room server run apart, as for a group spread over two machines.
# Optional second argument: a folder for screenshots.
set -euo pipefail
export LC_ALL=C
bin=$1
shots=${2:-}
source "$(dirname "$0")/parts/hosted.bash"
hosted_script rooms_lost backend rooms game
shot() { [[ -n $shots ]] && echo "shot $shots/$1.png" || true; }

# A captain past the offline limit, written into the backend's store before it starts.
past_offline_limit game

head -c 32 /dev/urandom | base64 >"$work/room.key"
chmod 600 "$work/room.key"
"$bin/quorvane-server" --only backend --listen 127.0.0.1:0 --room-key-file "$work/room.key" \
    --data-dir "$work/server" >"$work/backend.out" 2>"$work/backend.err" &
pids+=($!)
backend=$(address_of $! "$work/backend.out" backend)
[[ -n $backend ]] || fail "the backend did not start"

# Nothing answers on the discard port.
dead=127.0.0.1:9
"$bin/quorvane-drive" --data-dir "$work/game" --backend "$backend" --rooms "$dead" \
    >"$work/game.out" 2>"$work/game.err" <<SCRIPT || fail "with the room server out of reach"
pref GoogleLoginDontShowMore 1
include parts/harbour.inc
let silver player money/silver
tap control UIMainHeader_StartBattle 0
until text "The battle server cannot be reached" 30
until state Main 30
step 1
expect text "The battle server cannot be reached"
$(shot unreachable)
expect player money/silver == \$silver
expect player statistics/battles == 11
expect agree
SCRIPT
echo "rooms_lost: out of reach, the captain was asked whether to try again"

"$bin/quorvane-server" --only rooms --listen 127.0.0.1:0 --rooms-port 0 --backend "$backend" \
    --room-key-file "$work/room.key" --data-dir "$work/rooms" >"$work/rooms.out" 2>"$work/rooms.err" &
rooms_pid=$!
pids+=($rooms_pid)
rooms=$(address_of $rooms_pid "$work/rooms.out" rooms)
[[ -n $rooms ]] || { ended_how $rooms_pid; fail "the room server did not start: it $how"; }

# The drive reads from a pipe, so that the room server can be killed while the battle runs. Nobody referees the end of
# that battle, so it does not count, and the backend has nothing of it to pay.
mkfifo "$work/game.in"
"$bin/quorvane-drive" --data-dir "$work/game" --backend "$backend" --rooms "$rooms" \
    --verbose <"$work/game.in" >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
pids+=($game_pid)
exec {to_game}>"$work/game.in"
sent=0
send() {
    echo "$1" >&"$to_game"
    sent=$((sent + 1))
}
# For as long as the game lives. A drive answers no more after a command that failed.
answer() {
    while [[ $(wc -l <"$work/game.out") -lt $sent ]]; do
        if tail -n 1 "$work/game.out" | grep -q '"ok":false'; then fail "$(tail -n 1 "$work/game.out")"; fi
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
        sleep 0.01
    done
    local last
    last=$(tail -n 1 "$work/game.out")
    jq -e '.ok' <<<"$last" >/dev/null || fail "$last"
    echo "$last"
}
run() {
    while IFS= read -r command; do [[ -n $command ]] && send "$command"; done <<<"$1"
    answer >/dev/null
}

run "pref GoogleLoginDontShowMore 1
include parts/harbour.inc
let silver player money/silver
let gold player money/gold
tap control UIMainHeader_StartBattle 0
until state Battle 90
key W down
step 5
expect battle online == true"
stop_own "$rooms_pid" KILL
echo "rooms_lost: the room server was killed in the middle of the battle"
run "until state Main 60
step 2
$(shot killed)
expect player money/silver >= \$silver
expect player money/gold == \$gold
expect player statistics/battles == 11
expect agree"
exec {to_game}>&-
wait "$game_pid" || fail "the game ended badly"
echo "rooms_lost: the captain came back to the port with what he had, and the backend agrees"

#!/usr/bin/env bash
# The backend hangs a moment before an online battle ends, so that the room server's result gets no answer. In one
# round the backend is then killed and started again on its port and data; in another it is let go on, and takes
# the result it held as well as the one sent again; in the last the whole server, room server and backend, is killed
# and started again on its ports and data, and the room server finds the result that it had kept on disk. Each way
# the room server sends the result until the backend has stored it, the backend stores it once, the room server logs
# it as stored, and the captain is paid what the reward screen showed, once, with the game and the backend agreeing.
# The backend and the room server run apart, as for a group spread over two machines.
set -euo pipefail
export LC_ALL=C
bin=$1
source "$(dirname "$0")/parts/hosted.bash"
hosted_script backend_hangs_at_the_end backend rooms killed resumed whole
# A stopped program takes no TERM: the backend is let go on first, however the script ends.
trap '[[ -n ${backend_pid:-} ]] && stop_own "$backend_pid" CONT; hosted_cleanup' EXIT
source "$(dirname "$0")/parts/online.bash"

# Long enough to have fired, under the sanitizers too, as the other hosted scripts give their battles.
match=60

# Two captains past the offline limit, so that each battle is fought online, written into the backend's store before
# it starts.
past_offline_limit killed resumed whole

head -c 32 /dev/urandom | base64 >"$work/room.key"
chmod 600 "$work/room.key"
# start_backend ADDRESS: sets `backend_pid` and `backend`. It holds no game's pipe open, or that game would never see
# the end of its commands. Its address is read from an output that the script empties first: a backend before it wrote
# there too.
start_backend() {
    : >"$work/backend.out"
    (
        for fd in "${to[@]}"; do eval "exec $fd>&-"; done
        exec "$bin/quorvane-server" --only backend --listen "$1" --room-key-file "$work/room.key" \
            --data-dir "$work/server" >>"$work/backend.out" 2>>"$work/backend.err"
    ) &
    backend_pid=$!
    pids+=($backend_pid)
    backend=$(address_of $backend_pid "$work/backend.out" backend)
    [[ -n $backend ]] || { ended_how $backend_pid; fail "the backend did not start: it $how"; }
}
start_backend 127.0.0.1:0
# start_rooms PORT: sets `rooms_pid` and `rooms`; its log goes on in rooms.err.
start_rooms() {
    : >"$work/rooms.out"
    (
        for fd in "${to[@]}"; do eval "exec $fd>&-"; done
        exec "$bin/quorvane-server" --only rooms --listen 127.0.0.1:0 --rooms-port "$1" --backend "$backend" \
            --room-key-file "$work/room.key" --match-seconds $match --harmless-bots --data-dir "$work/rooms" \
            >>"$work/rooms.out" 2>>"$work/rooms.err"
    ) &
    rooms_pid=$!
    pids+=($rooms_pid)
    rooms=$(address_of $rooms_pid "$work/rooms.out" rooms)
    [[ -n $rooms ]] || { ended_how $rooms_pid; fail "the room server did not start: it $how"; }
}
start_rooms 0

# count PATTERN: how many lines of the room server's log hold it.
count() { grep -c -- "$1" "$work/rooms.err" || true; }
# wait_for PATTERN N SECONDS: until the room server's log holds the pattern on N lines.
wait_for() {
    local end=$((SECONDS + $3))
    until (($(count "$1") >= $2)); do
        ((SECONDS < end)) || fail "the room server did not log \"$1\" within $3 s"
        sleep 0.1
    done
}

# What the room server logs when it has waited for the backend's answer as long as it waits (10 s): a room server
# that gave the result up said so too.
no_answer='No answer came for a battle result\|the result of player [0-9]* was not stored'
for name in killed resumed whole; do
    start_game "$name" "$rooms"
    to_harbour "$name"
    playing=$(count '"now Playing"')
    unanswered=$(count "$no_answer")
    send_script "$name" 'let silver player money/silver
expect player statistics/battles == 11'
    send_script "$name" "$sail_online_script"

    # The room's own clock: it logs the moment its battle begins, and ends it the match's length later.
    wait_for '"now Playing"' $((playing + 1)) 120
    began=$EPOCHREALTIME
    # A battle counts, and pays, only with damage dealt or a win: she has hit a ship before the backend hangs.
    hit_a_ship "$name"
    while IFS= read -r command; do send "$name" "$command"; done <<<"$reward_script"
    rest=$(jq -n "$began + $match - 1.5 - $EPOCHREALTIME")
    if jq -e "$rest > 0" <<<null >/dev/null; then sleep "$rest"; fi
    stop_own "$backend_pid" STOP
    echo "backend_hangs_at_the_end: $name: the backend hangs 1.5 s before the battle's end"
    answer "$name" >/dev/null

    # The room server has waited for its answer as long as it waits.
    wait_for "$no_answer" $((unanswered + 1)) 60
    if [[ $name == killed ]]; then
        stop_own "$backend_pid" KILL
        { wait "$backend_pid"; } 2>/dev/null || true
        address=${backend#http://}
        start_backend "${address%/}"
        echo "backend_hangs_at_the_end: $name: the backend was killed and started again on its port and data"
    elif [[ $name == whole ]]; then
        stop_own "$rooms_pid" KILL
        stop_own "$backend_pid" KILL
        { wait "$rooms_pid" "$backend_pid"; } 2>/dev/null || true
        address=${backend#http://}
        start_backend "${address%/}"
        start_rooms "${rooms##*:}"
        echo "backend_hangs_at_the_end: $name: the whole server was killed and started again on its ports and data"
    else
        stop_own "$backend_pid" CONT
        echo "backend_hangs_at_the_end: $name: the backend went on"
    fi

    # However late the result was stored, it is paid as the reward screen showed it, and once.
    while IFS= read -r command; do send "$name" "$command"; done <<'SCRIPT'
tap control UIReward_collectNormal 0
until state Main 60
until player money/silver == $silver + $earned + $bonus 120
expect player money/silver > $silver
expect player statistics/battles == 12
step 12
expect player money/silver == $silver + $earned + $bonus
expect player statistics/battles == 12
expect player battleResults == []
expect agree
SCRIPT
    answer "$name" >/dev/null
    exec {to[$name]}>&-
    wait "${game[$name]}" || fail "$name: the game ended badly"
    echo "backend_hangs_at_the_end: $name: paid as the reward screen said, once, and the backend agrees"
done

# Each result is logged as it went: stored, and never as lost; the one that the killed room server had kept, by the
# room server that found it.
stored=$(count 'the result of player [0-9]* was stored')
((stored == 2)) || fail "the room server logged $stored results as stored, not 2"
kept=$(count 'A battle result kept from before the last stop was stored')
((kept == 1)) || fail "the room server logged $kept kept results as stored, not 1"
# A try that the backend could not take while it was down is logged as one to send again; only a result given up
# names its player, or its key when it was kept from before the stop.
(($(count 'player [0-9]* was not stored\|before the last stop was not stored') == 0)) ||
    fail "the room server logged a stored result as not stored"
echo "backend_hangs_at_the_end: the room server logged each result as stored"

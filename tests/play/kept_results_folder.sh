#!/usr/bin/env bash
# A server whose folder of kept battle results holds what cannot be a result (a folder or a FIFO named like one) starts
# all the same and says which entry it set aside; one whose folder is a plain file says so in one line and exits with
# an error. Either way a stop signal ends it at whatever moment of its start it comes.
set -euo pipefail
export LC_ALL=C
bin=$1
source "$(dirname "$0")/parts/hosted.bash"
hosted_script kept_results_folder server

# Far beyond what a start or a stop takes on a busy machine under the sanitizers: only a server that hangs meets it.
limit=60

# start DATA: the whole server on that data folder; sets `server_pid`.
start() {
    : >"$work/server.out"
    : >"$work/server.err"
    "$bin/quorvane-server" --data-dir "$1" --listen 127.0.0.1:0 --rooms-port 0 \
        >>"$work/server.out" 2>>"$work/server.err" &
    server_pid=$!
    pids+=($server_pid)
}
# ended_within SECONDS: waits until the server has ended, at most that long; sets `how`.
ended_within() {
    local end=$((SECONDS + $1))
    while ((SECONDS < end)); do
        ended_how $server_pid
        [[ $how == "still runs" ]] || return 0
        sleep 0.1
    done
    fail "the server still runs $1 s later"
}
# serves_within SECONDS: waits until the server has said where its room server listens, at most that long.
serves_within() {
    local end=$((SECONDS + $1))
    until grep -q '^rooms ' "$work/server.out"; do
        kill -0 $server_pid 2>/dev/null || { ended_how $server_pid; fail "the server did not start: it $how"; }
        ((SECONDS < end)) || fail "the server did not start within $1 s"
        sleep 0.1
    done
}

mkdir -p "$work/plain"
echo "not a folder" >"$work/plain/room-results"
start "$work/plain"
ended_within $limit
[[ $how == "ended with status 1" ]] || fail "with a plain file for its results folder it $how"
said=$(grep -c "cannot keep battle results in $work/plain/room-results" "$work/server.err" || true)
((said == 1)) || fail "the server did not say in one line that it cannot keep its results there"
echo "kept_results_folder: a plain file for the folder: one line, and an exit with an error"

for entry in folder fifo; do
    data="$work/$entry"
    mkdir -p "$data/room-results"
    odd="$data/room-results/00000000-0000-0000-0000-00000000000${#entry}.result"
    if [[ $entry == folder ]]; then mkdir "$odd"; else mkfifo "$odd"; fi
    start "$data"
    serves_within $limit
    grep -qF "$odd cannot be a kept battle result" "$work/server.err" || fail "the $entry was not named"
    [[ -e $data/room-results/set-aside/${odd##*/} ]] || fail "the $entry was not set aside"
    stop_own $server_pid
    ended_within $limit
    [[ $how == "ended with status 0" ]] || fail "stopped with a $entry among its results, it $how"
    echo "kept_results_folder: a $entry named like a result is set aside, and the server starts and stops"
done

# A stop signal at each of several moments of the start, from the first on: each ends the server.
for delay in 0 0.01 0.05 0.2 0.5 1; do
    data="$work/stopped-$delay"
    mkdir -p "$data/room-results"
    mkfifo "$data/room-results/00000000-0000-0000-0000-000000000009.result"
    start "$data"
    sleep "$delay"
    stop_own $server_pid
    ended_within $limit
    [[ $how == "ended with status 0" || $how == "was ended by signal TERM" ]] ||
        fail "stopped $delay s after its start, it $how"
done
echo "kept_results_folder: a stop signal ends the server at every moment of its start"

#!/usr/bin/env bash
# A play script stops what it started when it ends, and nothing else. One of its programs that has ended by itself
# may by then have given its id to a stranger, as soon happens on a busy machine: a test beside it, say, which must
# not be stopped in its place. Here a program that is not the script's own stands under such an id.
set -euo pipefail
cd "$(dirname "$0")"
# Alive, and not only waiting to be reaped: whoever has taken on the stranger may not reap at once.
alive() {
    local stat state
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    read -r state _ <<<"${stat##*) }"
    [[ $state != Z ]]
}
stranger=$(sleep 120 >/dev/null 2>&1 & echo $!)
own=$(mktemp)
trap 'kill "$stranger" 2>/dev/null || true; rm -f "$own"' EXIT

STRANGER=$stranger OWN=$own bash -c '
    source parts/hosted.bash
    hosted_script script_cleanup
    sleep 120 &
    pids+=($! "$STRANGER")
    echo $! >"$OWN"
    # A signal that comes before the shell that started the program has turned into it is taken by that shell, and
    # lost; the programs of a play script have long been running when it ends.
    for _ in {1..500}; do
        [[ $(cat /proc/$!/comm 2>/dev/null) == sleep ]] && break
        sleep 0.01
    done
'
own_pid=$(<"$own")
if alive "$own_pid"; then
    kill "$own_pid"
    echo "the script left its own program running"
    exit 1
fi
alive "$stranger" || { echo "the script stopped a program that was not its own"; exit 1; }

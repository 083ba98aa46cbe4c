# The frame of a play script that runs several programs side by side. The script sets `bin` and sources this first.
source "$(dirname "${BASH_SOURCE[0]}")/processes.bash"

# hosted_script NAME LOG...: a scratch folder in `work` (kept when KEEP is set), the ids of what the script starts in
# `pids`, those still running stopped on exit; `fail MESSAGE` says what went wrong and ends each LOG's .out and .err
# files.
hosted_script() {
    script_name=$1
    shift
    script_logs=("$@")
    work=$(mktemp -d)
    pids=()
    trap hosted_cleanup EXIT
}
hosted_cleanup() {
    local pid
    for pid in "${pids[@]}"; do stop_own "$pid"; done
    wait 2>/dev/null || true
    [[ -n ${KEEP:-} ]] || rm -rf "$work"
}
fail() {
    echo "$script_name: $*" >&2
    for name in "${script_logs[@]}"; do
        echo "--- $name" >&2
        tail -n 20 "$work/$name.out" "$work/$name.err" 2>/dev/null | cut -c 1-400 >&2 || true
    done
    exit 1
}

# past_offline_limit NAME...: players in the data folders $work/NAME, past the offline limit, written into the backend's
# store in $work/server before it starts, by way of the drive, whose backend store lives in DATA/server. They stand
# early in a long rank, so that no battle of a script promotes them: a promotion pays silver of its own, which the
# reward screen does not list.
past_offline_limit() {
    mkdir -p "$work/server"
    for name in "$@"; do
        mkdir -p "$work/$name"
        ln -s "$work/server" "$work/$name/server"
        printf 'account statistics/battles 11\naccount experience 5500\n' |
            "$bin/quorvane-drive" --data-dir "$work/$name" --backend http://127.0.0.1:9/ >/dev/null
    done
}

# address_of PID FILE NAME: waits, however long a busy machine takes to start the process PID, until FILE holds the
# line "NAME ADDRESS", and prints ADDRESS; prints nothing once the process has ended without saying it. FILE must have
# been emptied before the process started, and the process must append to it.
address_of() {
    until grep -q "^$3 " "$2"; do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    sed -n "s/^$3 //p" "$2"
}

# ended_how PID: sets `how` to how the program PID, a child of this shell, ended: its status, or the signal that ended
# it; or to say that it still runs. Not in a subshell, to which the program is no child.
ended_how() {
    local status=0 stat=
    read -r stat 2>/dev/null <"/proc/$1/stat" || true
    # The state follows the name in brackets; one that has ended and is not yet waited for is a zombie.
    if [[ -n $stat && ${stat##*) } != Z* ]]; then
        how="still runs"
        return
    fi
    wait "$1" 2>/dev/null || status=$?
    if ((status > 128)); then
        how="was ended by signal $(kill -l $((status - 128)) 2>/dev/null || echo $((status - 128)))"
    else
        how="ended with status $status"
    fi
}

# start_hosted_server MATCH_SECONDS [OPTION...]: the backend and the room server in one process, on loopback, with
# battles of at most MATCH_SECONDS and the server's other OPTIONs; sets `backend` and `rooms` to their addresses, and
# `server_pid`. On the ports of `listen` and `rooms_port` when they are set, as for a server started again on its own.
start_hosted_server() {
    local seconds=$1
    shift
    # Emptied here, not by the server's own redirection, which a busy machine may carry out only after the wait below
    # has read what a server before it wrote. Its log goes on after the last one's.
    : >"$work/server.out"
    "$bin/quorvane-server" --listen "${listen:-127.0.0.1:0}" --rooms-port "${rooms_port:-0}" \
        --match-seconds "$seconds" --data-dir "$work/server" "$@" >>"$work/server.out" 2>>"$work/server.err" &
    server_pid=$!
    pids+=($server_pid)
    # However long a busy machine takes to start it: only a server that has ended, or never says where it is, fails.
    for _ in $(seq 3000); do
        grep -q '^rooms ' "$work/server.out" && break
        kill -0 $server_pid 2>/dev/null || break
        sleep 0.1
    done
    backend=$(sed -n 's/^backend //p' "$work/server.out")
    rooms=$(sed -n 's/^rooms //p' "$work/server.out")
    if [[ -z $backend || -z $rooms ]]; then
        ended_how $server_pid
        fail "the server did not start: it $how"
    fi
}

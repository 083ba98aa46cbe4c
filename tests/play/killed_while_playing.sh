#!/usr/bin/env bash
# The game is killed at random moments of play, again and again, on one data folder. Each start must find the same
# player, with no fewer battles, shots or experience than the start before it saw, and the game's copy of the player
# must equal what its backend stored.
set -euo pipefail
drive=$1/quorvane-drive
cd "$(dirname "$0")"
source parts/processes.bash
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
RANDOM=11

counters=(experience statistics/battles statistics/shoots)
script() {
    # The first start writes the counters into the stored player, so that losing it shows.
    if [[ $2 == 1 ]]; then printf 'account experience 150\naccount statistics/battles 9\naccount statistics/shoots 40\n'; fi
    echo "pref GoogleLoginDontShowMore 1"
    echo "include parts/harbour.inc"
    echo "expect agree"
    echo "get player _id"
    for counter in "${counters[@]}"; do echo "get player $counter"; done
    echo "monkey ${1}"
}
value() { grep -F "\"command\":\"get player $1\"" "$2" | sed 's/.*"value":\(.*\)}$/\1/'; }

declare -A seen
id=
for round in 1 2 3 4 5; do
    out=$data/round$round.out
    script 900 "$round" | "$drive" --seed "$round" --data-dir "$data/game" >"$out" 2>"$data/round$round.err" &
    game=$!
    # Wait for the counters, however long a busy machine takes to bring the game to them, then let the monkey play for
    # a while before the kill.
    while :; do
        grep -q '"command":"monkey' "$out" && break
        [[ $(value statistics/shoots "$out") ]] && break
        kill -0 $game 2>/dev/null || break
        sleep 0.1
    done
    sleep "$((RANDOM % 10 + 3)).$((RANDOM % 10))"
    stop_own $game KILL
    wait $game 2>/dev/null || true

    if ! grep -q '"command":"expect agree","ok":true' "$out"; then
        echo "Round $round: the game did not come back to a port that agrees with its backend:"
        grep -v '"ok":true' "$out" | tail -3
        tail -5 "$data/round$round.err"
        exit 1
    fi
    now=$(value _id "$out")
    if [[ -n $id && $now != "$id" ]]; then
        echo "Round $round: the player was $id and is now $now"
        exit 1
    fi
    id=$now
    for counter in "${counters[@]}"; do
        count=$(value "$counter" "$out")
        if ((count < ${seen[$counter]:-1})); then
            echo "Round $round: $counter went back from ${seen[$counter]:-what the account was given} to $count"
            exit 1
        fi
        seen[$counter]=$count
    done
    echo "Round $round: ${seen[*]}"
done

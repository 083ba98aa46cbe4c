#!/usr/bin/env bash
# A slow newcomer sails the steering lesson: she looks at the screen once every 15 seconds, turns toward the gate
# only a second or two after she has seen where it lies, and holds A or D for five to nine seconds without watching,
# far longer than the turn needs. Each seed gives her other delays. She must pass the gate within three minutes of game
# time on every seed, and whenever the mentor speaks during the lesson he says the lesson's own words. Usage:
# tutorial_slow_newcomer.sh BIN [SEED...]; prints each seed's time, and with QUORVANE_SLOW_REPORT=1 goes on past a
# failure so that every seed's time is printed.
set -euo pipefail
bin=$(cd "$1" && pwd)
shift
seeds=("$@")
[[ ${#seeds[@]} -gt 0 ]] || seeds=(1 2 3 4 5 6 7 8)
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
limit=180   # s of game time
give_up=600 # s: how long a seed is sailed at most, so that a slow one is measured rather than cut off at the limit
failed=0

for seed in "${seeds[@]}"; do
    coproc DRIVE { "$bin/quorvane-drive" --seed "$seed" 2>"$work/$seed.err"; }
    # say COMMAND: sends it and leaves its answer in $reply; a failed command ends this seed.
    say() {
        echo "$1" >&"${DRIVE[1]}"
        IFS= read -r reply <&"${DRIVE[0]}" || { echo "seed $seed: the game ended at: $1"; tail -3 "$work/$seed.err"; exit 1; }
        jq -e '.ok' <<<"$reply" >/dev/null || { echo "seed $seed: $1: $(cut -c1-300 <<<"$reply")"; exit 1; }
    }
    # Her delays are the same for the same seed.
    RANDOM=$seed
    # late LO HI: waits for a while of LO to HI tenths of a second, drawn for this seed.
    late() { wait_for $(($1 + RANDOM % ($2 - $1 + 1))); }
    seconds() { printf '%d.%d' $(($1 / 10)) $(($1 % 10)); }

    # To the lesson, as the steering script takes it.
    say "step 2"
    say "tap text Accept"
    say "until state Battle 120"
    say "until text \"Welcome aboard\""
    say "tap at 200 200"
    say "until text \"golden buoy on your left\""
    say "step 1"
    say "while not text \"Well spotted\" 40 do drag 640 300 600 300; step 0.1"
    say "step 1"
    say "while not text \"get under way\" 60 do drag 640 300 680 300; step 0.1"
    say "step 1"
    say "key W press"
    say "until text \"A fine run\" 60"
    say "step 1"
    say "while not text \"Raise the sails again\" 60 do drag 640 300 680 300; step 0.1"
    say "step 1"
    say "key W press"
    say "until text \"steer into the green gate\" 10"

    clock=0 # tenths of a second since the lesson began
    passed=
    # bearing: sets b to the degrees that the gate lies to starboard of her bow, or to nothing once the lesson has
    # ended. (Not in a subshell, which has no way to the game.) The gate is the steering lesson's, on the tutorial
    # map; QUORVANE_GATE=X,Z names another.
    bearing() {
        b=
        say "get pref TUTORIAL_PROGRESS"
        jq -e '.value | fromjson | .current == 8' <<<"$reply" >/dev/null || return 0
        say 'if widget MentorLeft != null then expect text "steer into the green gate"'
        say "get battle"
        b=$(jq -r --arg gate "${QUORVANE_GATE:-105,-95}" '.value as $b | ($gate | split(",") | map(tonumber)) as [$x, $z]
            | ((($x - $b.me.x) as $dx | ($z - $b.me.z) as $dz | atan2($dx; $dz)) * 180 / 3.14159265 - $b.me.yaw + 540)
            | . - 360 * ((. / 360) | floor) - 180 | round' <<<"$reply")
    }
    wait_for() { # tenths
        say "step $(seconds "$1")"
        clock=$((clock + $1))
    }
    # She reads the words first.
    late 30 60
    while [[ -z $passed && $clock -lt $((give_up * 10)) ]]; do
        cycle=$clock
        bearing
        [[ -n $b ]] || { passed=$clock; break; }
        if ((b > 10 || b < -10)); then
            ((b > 0)) && k=D || k=A
            late 10 25
            say "key $k down"
            # She holds it for a few seconds without watching, so the bow swings past the gate as often as not.
            late 50 90
            say "key $k up"
        fi
        # Then she watches for the rest of her 15 seconds.
        while [[ -z $passed && $clock -lt $((cycle + 150)) ]]; do
            wait_for 5
            bearing
            [[ -n $b ]] || passed=$clock
        done
    done
    # The lesson she passed is the steering one, and the next begins.
    [[ -z $passed ]] || say "until text \"An enemy approaches\" 5"
    # Shut the game's input: at its end the drive stops.
    fd=${DRIVE[1]}
    exec {fd}>&-
    wait "$DRIVE_PID" 2>/dev/null || true
    if [[ -n $passed ]]; then
        echo "seed $seed: through the gate after $(seconds "$passed") s"
        ((passed <= limit * 10)) || failed=1
    else
        echo "seed $seed: not through the gate after $give_up s"
        failed=1
    fi
    if ((failed)) && [[ ${QUORVANE_SLOW_REPORT:-} != 1 ]]; then
        echo "seed $seed: the slow newcomer took longer than $limit s of game time"
        exit 1
    fi
done
exit "$failed"

#!/usr/bin/env bash
# The tutorial's duel, with a newcomer who sails away from the fight to the edge of the bay and heaves to there: the
# enemy comes after her, within reach of her guns, within a minute and a half, however far from the middle she lies.
# Each seed sends her to another place. Usage: duel_far_corner.sh BIN [SEED...]; prints, for each seed, the seconds
# from her stop to the enemy's coming within reach.
set -euo pipefail
bin=$(cd "$1" && pwd)
shift
seeds=("$@")
[[ ${#seeds[@]} -gt 0 ]] || seeds=(1 2 3 4)
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
reach=280 # m: the tutorial ship's guns
wait_limit=90 # s of game time hove to

for seed in "${seeds[@]}"; do
    coproc DRIVE { "$bin/quorvane-drive" --seed "$seed" 2>"$work/$seed.err"; }
    say() {
        echo "$1" >&"${DRIVE[1]}"
        IFS= read -r reply <&"${DRIVE[0]}" || { echo "seed $seed: the game ended at: $1"; tail -3 "$work/$seed.err"; exit 1; }
        jq -e '.ok' <<<"$reply" >/dev/null || { echo "seed $seed: $1: $(cut -c1-300 <<<"$reply")"; exit 1; }
    }
    # Past the first battle to the duel, the quick way.
    say "step 2"
    say "tap text Accept"
    say "until state Battle 120"
    say "until text \"Welcome aboard\""
    say "tap at 640 600"
    say "until text \"golden buoy on your left\""
    say "tap text \"Skip tutorial\""
    say "until state Main 60"
    say "until control Tutorial_nextButton"
    say "tap control Tutorial_nextButton"
    say "until text \"Graphics\" 30"
    say "step 1"
    say "tap text Done"
    say "until text \"Click Battle!\""
    say "step 1"
    say "tap control UIMainHeader_StartBattle"
    say "until state Battle 60"
    say "while text \"Battle begins\" 30 do step 0.5"
    say "get battle map"
    [[ $(jq -r .value <<<"$reply") == Map_Battle_Tutorial1x1 ]] || { echo "seed $seed: the duel is not in its bay"; exit 1; }

    # Open water near the edge of the bay, well away from its middle.
    corners=("-380 -380" "0 430" "430 150" "-430 -120")
    read -r cx cz <<<"${corners[$(((seed - 1) % 4))]}"
    # look: sets d to the enemy's distance (empty with none afloat), b to the bearing of the corner from her bow, c to
    # her distance from it, and sunk when she has gone down.
    look() {
        say "get battle"
        read -r d b c sunk < <(jq -r --argjson cx "$cx" --argjson cz "$cz" '.value as $v | $v.me as $m
            | ($v.ships | map(select(.team != $m.team and (.sunk | not))) | first) as $e
            | [(if $e then (($e.x - $m.x) as $x | ($e.z - $m.z) as $z | ($x * $x + $z * $z) | sqrt | round) else "-" end),
               ((($cx - $m.x) as $x | ($cz - $m.z) as $z | atan2($x; $z)) * 180 / 3.14159265 - $m.yaw + 540
                | . - 360 * ((. / 360) | floor) - 180 | round),
               ((($cx - $m.x) as $x | ($cz - $m.z) as $z | ($x * $x + $z * $z) | sqrt | round)), $m.sunk] | @tsv' <<<"$reply")
        [[ $d != - ]] || d=
    }

    # Full sail for the corner, steering at it.
    say "key W down"
    held=
    for ((t = 0; ; t++)); do
        ((t < 240)) || { echo "seed $seed: she never reached the corner ($cx, $cz): $c m off"; exit 1; }
        look
        [[ $sunk == false ]] || { echo "seed $seed: sunk on her way to the corner"; exit 1; }
        ((c > 40)) || break
        want=
        ((b > 8)) && want=D
        ((b < -8)) && want=A
        if [[ $want != "$held" ]]; then
            [[ -z $held ]] || say "key $held up"
            [[ -z $want ]] || say "key $want down"
            held=$want
        fi
        say "step 0.5"
    done
    [[ -z $held ]] || say "key $held up"
    say "key W up"
    for _ in 1 2 3 4; do say "key S press"; say "step 0.3"; done

    # Hove to, she waits for the enemy. One that went down meanwhile, or sank her, was within reach.
    came=
    for ((t = 0; t < wait_limit * 2; t++)); do
        look
        if [[ $sunk == true || -z $d ]] || ((d <= reach)); then
            came=$t
            break
        fi
        say "step 0.5"
    done
    fd=${DRIVE[1]}
    exec {fd}>&-
    wait "$DRIVE_PID" 2>/dev/null || true
    if [[ -z $came ]]; then
        echo "seed $seed: hove to at ($cx, $cz), the enemy stayed out of reach for $wait_limit s, $d m off at the end"
        exit 1
    fi
    echo "seed $seed: hove to at ($cx, $cz), the enemy came within reach after $(printf '%d.%d' $((came / 2)) $((came % 2 * 5))) s"
done

#!/usr/bin/env bash
# A player with one ship sails into the fight of an offline battle and is sunk. From the moment she goes down, through
# the sinking and the hand-over to the spectator's camera half a second into it, until she has asked to watch on, the
# view looks at her wreck from the port camera's start heading and tilt: 235 degrees (its start yaw of -125) and 5
# degrees down. That is the same for every sinking on every map, whatever lies round the wreck and however she lay.
# Three seeds on each of the four maps, at 1280x720: 1, 5 and 9 in Scotland (on 1 she runs onto its cliffs), 2, 3 and 7
# off Barbados, 6, 12 and 13 in the fjords and 8, 16 and 37 among Thailand's islands.
set -euo pipefail
drive=$1/quorvane-drive
cd "$(dirname "$0")"

# The heading and the tilt, checked now while the battle goes on for her.
view() {
    local checks="expect battle camera/yaw >= 234.5; expect battle camera/yaw <= 235.5"
    checks+="; expect battle camera/pitch >= 4.5; expect battle camera/pitch <= 5.5"
    for state in Battle Death Spectator; do echo "if state $state then $checks"; done
}

wreck() {
    cat <<SCRIPT
account statistics/battles 5
pref GoogleLoginDontShowMore 1
include parts/harbour.inc
tap control UIMainHeader_StartBattle 0
until state ChooseShipInBattle 60
tap control UIChooseShip_ToBattle 0
until state Battle 60
get battle map
key W press
step 0.3
key W press
step $1
key $2 down
step $3
key $2 up
until battle me/sunk == true 600
expect state Battle
SCRIPT
    view
    # The port camera over the wreck, the spectator's from half a second on, then the death screen, for ten seconds or
    # until the battle is over for her.
    for _ in $(seq 1 40); do
        echo "step 0.25"
        view
    done
    echo "if control UIDeath_ShowSpectator 0 then tap control UIDeath_ShowSpectator 0; until state Spectator 5"
    view
}

# One battle: seed, then how long she sails before she puts the helm over, to which side and for how long. It prints
# the map she was sunk on.
sink() {
    local seed=$1 log
    log=$(mktemp)
    if ! wreck "$2" "$3" "$4" | "$drive" --seed "$seed" --size 1280x720 >"$log"; then
        { echo "seed $seed:"; grep -v '"ok":true' "$log"; } >&2
        rm -f "$log"
        return 1
    fi
    local map
    map=$(grep -o '"value":"Map_Battle_[A-Za-z0-9]*"' "$log" | head -1 | cut -d'"' -f4 || true)
    rm -f "$log"
    [[ -n $map ]] || { echo "seed $seed: the drive did not tell the map" >&2; return 1; }
    echo "$map"
}

# The twelve battles side by side: one after another they took most of an hour under the sanitizers on a busy machine.
maps=()
trap 'kill $(jobs -p) 2>/dev/null || true; rm -f "${maps[@]}"' EXIT
while read -r battle; do
    maps+=("$(mktemp)")
    # shellcheck disable=SC2086 # a battle's four words
    sink $battle >"${maps[-1]}" &
done <<'SEEDS'
1 4 A 3
5 4 A 3
9 4 D 3
2 4 A 3
3 4 A 3
7 4 D 3
6 4 A 3
12 4 D 3
13 4 A 3
8 4 A 3
16 4 A 3
37 4 D 3
SEEDS
failed=0
for job in $(jobs -p); do wait "$job" || failed=1; done
declare -A sunk
while read -r map; do sunk[$map]=$((${sunk[$map]:-0} + 1)); done < <(cat "${maps[@]}")
((failed == 0)) || exit 1
[[ ${#sunk[@]} == 4 ]] || { echo "sunk on ${#sunk[@]} maps, not on all four" >&2; exit 1; }
for map in "${!sunk[@]}"; do echo "$map: ${sunk[$map]}"; done

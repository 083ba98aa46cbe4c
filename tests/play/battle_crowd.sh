#!/usr/bin/env bash
# Ten ships close on each other at each of three window sizes. The start count is gone soon after the ships get under way.
# While the fleets meet among the islands, every ship's indicators stand over her, wherever that puts them. A drag turns
# the view off the bow. A screenshot of the crowded moment is taken at each size. Before the first shot the scores
# already name a best captain of each side.
#
# Each size is played twice, turning to starboard and to port. In another battle, on seed 7, she sinks within half a
# minute.
#
# Among the limestone towers of seed 23 an ally comes up close on the player's starboard quarter, low on the screen
# behind the guns' controls, while she fires and turns: her name and distance still stand over her, under the controls
# if that is where she is.
set -euo pipefail
drive=$1/quorvane-drive
cd "$(dirname "$0")"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# A captain of ten battles with a second ship sails out of the harbour into a battle against bots.
into_battle() {
    cat <<SCRIPT
account ships/8 "new"
account statistics/battles 9
account experience 5500
pref GoogleLoginDontShowMore 1
pref SHOWED_OFFERS_DATA {"2":2}
include parts/harbour.inc
tap control UIMainHeader_StartBattle 0
until state ChooseShipInBattle 60
tap control UIChooseShip_ToBattle 0
until state Battle 60
SCRIPT
}

crowd() {
    into_battle
    cat <<SCRIPT
# Before anyone has fired, once both fleets are on the water, the scores name the first captain of each side as its
# best: the player on her own side, and whoever heads the enemy's rows on theirs.
step 1
key Tab press
step 0.5
expect text "Your squadron"
expect battle me/damage == 0
expect widget OwnSide/Best/Name == "Captain"
expect widget EnemySide/Column/Row/Row/Name != null
expect widget EnemySide/Best/Name == widget EnemySide/Column/Row/Row/Name
key Tab press
step 0.5
expect not text "Your squadron"
key W down
until battle me/speed > 1 30
# The count runs on to 0 a moment after she gets under way, and goes at the next second.
until not text "Battle begins" 3
drag 500 400 960 400
expect battle camera/offBow > 30
# Back, and round to look over the bow at the fleets ahead: the camera starts a little to starboard of it.
drag 960 400 500 400
while battle camera/offBow > 4 5 do key Left down; step 0.05; key Left up
SCRIPT
    # The two fleets meet some ten seconds after the start, in front of the player's ship, between two islands. She
    # fires every second and turns after a while ($3: D to starboard, A to port), so that damage numbers rise among the
    # labels.
    for second in $(seq 1 25); do
        echo "step 1"
        echo "expect battle labels/astray == 0"
        echo "key Space press"
        [[ $second == 12 ]] && echo "key $3 down"
        [[ $second == 15 ]] && echo "key $3 up"
        if [[ $second == 8 ]]; then
            echo "expect battle labels/texts >= 5"
            echo "shot $2"
        fi
    done
}

# The same battle on seed 7, where the player's ship sinks within half a minute.
flight() {
    into_battle
    cat <<SCRIPT
step 1
key W down
until battle me/speed > 1 30
drag 640 400 1100 400
step 4
SCRIPT
    for second in $(seq 1 30); do
        echo "step 1"
        echo "key Space press"
        [[ $second == 12 ]] && echo "key D down"
        [[ $second == 15 ]] && echo "key D up"
    done
    echo "expect battle me/sunk == true"
}

close_aboard() {
    into_battle
    cat <<SCRIPT
step 1
key W down
until battle me/speed > 1 30
SCRIPT
    for second in $(seq 1 20); do
        echo "step 1"
        echo "expect battle labels/astray == 0"
        echo "key Space press"
        if [[ $second == 12 ]]; then echo "key $1 down"; fi
        if [[ $second == 15 ]]; then echo "key $1 up"; fi
    done
}

run() {
    "$drive" "$@" >"$shots/run.log" || { grep -v '"ok":true' "$shots/run.log" >&2; exit 1; }
}

for size in 1280x720 1024x768 2560x1080; do
    for turn in D A; do
        crowd "$size" "$shots/crowd-$size-$turn.png" "$turn" | run --size "$size"
        [[ -s $shots/crowd-$size-$turn.png ]]
    done
done
flight | run --size 1280x720 --seed 7
for size in 1280x720 1024x768 2560x1080; do
    for turn in D A; do
        close_aboard "$turn" | run --size "$size" --seed 23
    done
done

#!/usr/bin/env bash
# A player with one ship sails into the fight of an offline battle and is sunk. From the sinking until she presses the
# button to watch on, the view stays on her wreck and the sea round it: the camera over the wreck looks down on her
# from where land fills the least of the view, and the spectator's camera, which takes the view over half a second
# later, holds it as it was handed, neither tipped up toward the land beyond nor lifted off her by a shore nearby.
# Every half second, land fills less than 45% of the view. At 1280x720, on three maps: on seed 1 she runs onto
# Scotland's cliffs and is the last of her side to go down; on 3 she sinks off a fjord's shore, and on 37 among
# Thailand's islands.
set -euo pipefail
drive=$1/quorvane-drive
cd "$(dirname "$0")"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

wreck() {
    cat <<SCRIPT
account statistics/battles 5
pref GoogleLoginDontShowMore 1
include parts/harbour.inc
tap control UIMainHeader_StartBattle 0
until state ChooseShipInBattle 60
tap control UIChooseShip_ToBattle 0
until state Battle 60
key W press
step 0.3
key W press
step $1
key $2 down
step $3
key $2 up
until battle me/sunk == true 600
let pitch battle camera/pitch
let yaw battle camera/yaw
let height battle camera/y
SCRIPT
    # Both cameras over the wreck, then the death screen, for ten seconds or until the battle is over for her.
    for _ in $(seq 1 20); do
        for state in Battle Death; do
            echo "if state $state then expect battle camera/landInView < 0.45;" \
                "expect battle camera/pitch >= \$pitch - 1; expect battle camera/pitch <= \$pitch + 1;" \
                "expect battle camera/yaw >= \$yaw - 1; expect battle camera/yaw <= \$yaw + 1;" \
                "expect battle camera/y <= \$height + 2"
        done
        echo "step 0.5"
    done
    echo "if control UIDeath_ShowSpectator 0 then tap control UIDeath_ShowSpectator 0; until state Spectator 5"
}

# Seed, then how long she sails before she puts the helm over, to which side and for how long.
while read -r seed sail side turn; do
    wreck "$sail" "$side" "$turn" | "$drive" --seed "$seed" --size 1280x720 >"$log" ||
        { echo "seed $seed:" >&2; grep -v '"ok":true' "$log" >&2; exit 1; }
done <<'SEEDS'
1 4 A 3
3 4 A 3
37 4 D 3
SEEDS

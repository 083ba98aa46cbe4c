#!/usr/bin/env bash
# A player with one ship is sunk early in an offline battle and watches the rest from the spectator's camera, which
# she flies straight on with W held for a minute, never turning it herself. Every second, either a ship afloat shows
# in the view with no land between, or the spectator's plate says where the nearest one lies; and for much of the
# minute one does show, since the camera held against the battle's edge turns back toward the fight instead of
# looking out at empty sea. It never stands inside land, nor with land just below.
#
# Seeds on all four maps: 37 (Thailand) flies away from the fight from the start, into a corner; 9 (Scotland) flies
# among cliffs.
set -euo pipefail
drive=$1/quorvane-drive
cd "$(dirname "$0")"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

flight() {
    cat <<'SCRIPT'
include parts/sunk_spectator.inc
step 0.5
key W down
let seen 0
SCRIPT
    for _ in $(seq 1 60); do
        echo "step 1"
        echo "expect state Spectator"
        echo "if battle camera/inView == 0 then expect text \"No ship in sight\""
        echo "if battle camera/inView > 0 then let seen \$seen + 1"
        echo "expect battle camera/clearance >= 10"
    done
    echo "key W up"
    echo "expect \$seen >= 20"
}

for seed in 37 4 3 9; do
    flight | "$drive" --seed "$seed" >"$log" || { echo "seed $seed:" >&2; grep -v '"ok":true' "$log" >&2; exit 1; }
done

#!/usr/bin/env bash
# A player with one ship is sunk early in an offline battle and watches the rest from the spectator's camera, which
# she flies straight on with W held for a minute, never turning it herself. It keeps the heading it was handed all the
# way, and once it reaches the edge of the battle it goes no farther however long W is held; over the sea there it
# stands 25 to 140 m above the water.
#
# Seeds on all four maps: 37 (Thailand), 12 (Norway), 3 (Barbados) and 9 (Scotland).
set -euo pipefail
drive=$1/quorvane-drive
cd "$(dirname "$0")"
log=$(mktemp)
trap 'rm -f "$log"' EXIT

flight() {
    cat <<'SCRIPT'
include parts/sunk_spectator.inc
let yaw battle camera/yaw
key W down
SCRIPT
    for _ in $(seq 1 60); do
        echo "step 1"
        echo "if state Spectator then expect battle camera/yaw == \$yaw"
    done
    cat <<'SCRIPT'
if state Spectator then let x battle camera/x; let z battle camera/z
step 2
if state Spectator then expect battle camera/x == $x; expect battle camera/z == $z; expect battle camera/y >= 24
key W up
SCRIPT
}

for seed in 37 12 3 9; do
    flight | "$drive" --seed "$seed" >"$log" || { echo "seed $seed:" >&2; grep -v '"ok":true' "$log" >&2; exit 1; }
done

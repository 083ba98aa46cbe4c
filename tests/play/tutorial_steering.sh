#!/usr/bin/env bash
# A new player takes the first battle's looks and runs with the mouse and the keys alone, at three window sizes. The
# rudder goes over while D is held and comes back when the key is let go, and the steering lesson is sailed in well
# under a minute. Screenshots go to $QUORVANE_SHOTS when it names a folder, else to one made here and removed.
set -euo pipefail
drive=$1/quorvane-drive
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${QUORVANE_SHOTS:-$work}

for size in 1280x720 1024x768 2560x1080; do
    out=$work/$size.out
    if ! "$drive" --size "$size" --failure-shot "$shots/$size-failure.png" >"$out" 2>"$work/$size.err" <<SCRIPT; then
include parts/tutorial_opening.inc
step 1
shot $shots/$size-look-left.png
while not text "Well spotted" 40 do drag 640 300 600 300; step 0.1
step 1
shot $shots/$size-look-right.png
while not text "get under way" 60 do drag 640 300 680 300; step 0.1
step 1
key W press
until text "A fine run" 60
step 1
while not text "Raise the sails again" 60 do drag 640 300 680 300; step 0.1
step 1
key W press
until text "steer into the green gate" 10
step 1
expect battle me/steer == 0
key D down
step 0.6
expect battle me/steer > 0.4
shot $shots/$size-steer.png
until battle me/yaw >= 18 20
key D up
step 1.5
expect battle me/steer == 0
# From the moment the rudder went over, the gate is reached in well under a minute.
until text "An enemy approaches" 30
SCRIPT
        echo "At $size the lesson stopped here:"
        grep -v '"ok":true' "$out" | cut -c1-600 | tail -3
        tail -5 "$work/$size.err"
        exit 1
    fi
done

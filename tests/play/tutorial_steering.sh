#!/usr/bin/env bash
# A new player takes the first battle's looks and runs with the mouse and the keys alone, at three window sizes. The
# buoy or gate to reach is pointed at from the edge of the screen on its side while it is out of sight, the rudder goes
# over while D is held and comes back when the key is let go, and the steering lesson is sailed in well
# under a minute. Screenshots go to $QUORVANE_SHOTS when it names a folder, else to one made here and removed.
set -euo pipefail
drive=$1/quorvane-drive
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${QUORVANE_SHOTS:-$work}

# The middle of the goal's distance, as a share of the window's width, at the n-th `ui` of the output.
goal_x() {
    grep -F '"command":"ui"' "$2" | sed -n "$3p" |
        jq -e --argjson width "$1" '[.value[] | select(.path | endswith("UITutorial/Goal/Distance/Text")) |
            (.rect[0] + .rect[2] / 2) / $width] | first'
}

for size in 1280x720 1024x768 2560x1080; do
    width=${size%x*}
    out=$work/$size.out
    if ! "$drive" --size "$size" --failure-shot "$shots/$size-failure.png" >"$out" 2>"$work/$size.err" <<SCRIPT; then
include parts/tutorial_opening.inc
step 1
ui
shot $shots/$size-look-left.png
while not text "Well spotted" 40 do drag 640 300 600 300; step 0.1
step 1
ui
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
ui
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
    # The buoy on the left is pointed at from the left edge, the one on the right from the right edge.
    left=$(goal_x "$width" "$out" 1) && right=$(goal_x "$width" "$out" 2) || {
        echo "At $size the goal's arrow is missing while the buoy is out of sight"
        exit 1
    }
    if ! jq -en --argjson l "$left" --argjson r "$right" '$l < 0.3 and $r > 0.7' >/dev/null; then
        echo "At $size the goal's arrow stands at $left and $right of the width, not on the buoys' sides"
        exit 1
    fi
    goal_x "$width" "$out" 3 >/dev/null || { echo "At $size the gate of the steering lesson is not pointed at"; exit 1; }
done

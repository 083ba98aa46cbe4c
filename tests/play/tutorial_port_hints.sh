#!/usr/bin/env bash
# The tutorial's first words in the port, at three window sizes: the mentor leaves the port's panels readable and
# his Next button off the ship's stats; after a restart, a control that the lesson holds back does nothing, and his
# words stay away; Esc asks to quit and a second Esc takes the question back, in the port and in the duel that
# follows alike, since while the tutorial runs the key reaches no window. Screenshots go to $QUORVANE_SHOTS when
# it names a folder, else to one made here and removed.
set -euo pipefail
drive=$1/quorvane-drive
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${QUORVANE_SHOTS:-$work}

for size in 1280x720 1024x768 2560x1080; do
    out=$work/$size.out
    # Where the port shows only the sea and the ship, in window pixels from the bottom left.
    width=${size%x*} height=${size#*x}
    sea="$((width * 45 / 100)) $((height * 40 / 100))"
    if ! "$drive" --size "$size" --failure-shot "$shots/$size-failure.png" >"$out" 2>"$work/$size.err" <<SCRIPT; then
include parts/tutorial_opening.inc
tap text "Skip tutorial"
until state Main 60
until text "Welcome to your port"
step 1
shot $shots/$size-welcome.png
expect clear "Fair wind"
expect clear "The shipyard is idle: order a ship"
expect clear "Cannons"
expect clear "Handling"
expect clear "Welcome to your port, Captain!"
ui
tap control Tutorial_nextButton
# The graphics question comes in the port, before the duel.
until text "Graphics" 30
step 1
tap text "Done"
until text "Click Battle!"

restart
until state Main 60
until text "Click Battle!"
step 1
# A press on the sea puts the words away, as the mentor's words in the port do.
tap at $sea
step 0.5
expect not text "Click Battle!"
tap control UIMainMenu_Settings
step 0.5
expect state Main
expect not text "Ready for a real duel?"
shot $shots/$size-held.png
tap control UIMainMenu_ShipYard 1
step 0.5
expect state Main
tap control UIMainMenu_OpenFreeChest
step 0.5
expect state Main
expect not text "Ready for a real duel?"
tap control UIMoney_btn 2
step 0.5
expect state Main
expect not text "Ready for a real duel?"

key Escape press
step 0.5
expect text "Leave the game?"
key Escape press
step 0.5
expect not text "Leave the game?"
expect state Main

tap control UIMainHeader_StartBattle
until state Battle 60
until control UIMatch_Menu 0 30
key Escape press
step 0.5
expect text "Leave the game?"
expect not control UISettingsBattle_close
shot $shots/$size-duel-esc.png
key Escape press
step 0.5
expect not text "Leave the game?"
expect state Battle
SCRIPT
        echo "At $size the port's lesson stopped here:"
        grep -v '"ok":true' "$out" | cut -c1-600 | tail -3
        tail -5 "$work/$size.err"
        exit 1
    fi
    # The Next button keeps off the stats panel, whose words stand at least this far inside it.
    grep -F '"command":"ui"' "$out" | jq -e '
        def apart(a; b): a[0] + a[2] <= b[0] or b[0] + b[2] <= a[0] or a[1] + a[3] <= b[1] or b[1] + b[3] <= a[1];
        [.value[] | select(.path | test("UIMainMenu/RightRoom/Right/Panel/"))] as $stats |
        [.value[] | select(.control == "Tutorial_nextButton 0")][0].rect as $next |
        ($stats | length) > 0 and ($stats | all(.rect as $r | apart($next; [$r[0] - 24, $r[1] - 24, $r[2] + 48, $r[3] + 48])))
    ' >/dev/null || {
        echo "At $size the mentor's Next button lies over the ship's stats"
        exit 1
    }
done

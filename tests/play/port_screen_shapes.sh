#!/usr/bin/env bash
# The leaderboard, the premium window, the workshop's gun section and a ship's inspection at each window shape that the
# game suits, each shot into a scratch folder (kept when KEEP is set): the leaderboard's rows line up, premium tells its
# bonus and closes, the side menu shows its buttons, and the inspection shows a ship whole, flags and all.
set -euo pipefail
bin=$(readlink -f "$1")
work=$(mktemp -d)
[[ -n ${KEEP:-} ]] && echo "shots in $work" || trap 'rm -rf "$work"' EXIT
cd "$(dirname "$0")"

for size in 1280x720 1024x768 2560x1080; do
    "$bin/quorvane-drive" --size "$size" --data-dir "$work/$size" >"$work/$size.out" <<SCRIPT || {
pref GoogleLoginDontShowMore 1
account statistics/damage 5000
account tops/damage {"endTime":"2027-03-08T00:00:00Z","value":0}
include parts/harbour.inc
tap control UIMainMenu_showSideMenuButton
step 6
expect text "Spare parts"
shot $work/side-menu-$size.png
tap control UIMainMenu_hideSideMenuButton
step 1
show UIRatings
until text "5000" 5
shot $work/ratings-$size.png
key Escape press
step 0.5
tap control UIMainMenu_PremiumBuyButton
until text "% silver and" 5
expect clear "% silver and"
shot $work/premium-$size.png
tap control UIPopUpPremium_CloseButton
step 0.5
expect not text "% silver and"
expect state Main
include parts/workshop.inc
tap control UIWorkshop_UpgradeCannons
until control UIWorkshop_UpDmg 0 3
step 1
shot $work/workshop-guns-$size.png
tap control UIWorkshop_backbutton
until state Main 5
step 1
tap control UIMainMenu_ShipYard 2
until state TreeShipyard
tap text Sandpiper
until text "Inspect"
tap text Inspect
step 1
expect port camera/flags == true
shot $work/inspection-$size.png
SCRIPT
        echo "port_screen_shapes: failed at $size" >&2
        tail -n 5 "$work/$size.out" >&2
        exit 1
    }
done

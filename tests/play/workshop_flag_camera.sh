#!/usr/bin/env bash
# The workshop's flags tab, at each of three window sizes: the camera turns to the ship's upper rig, and her flags are
# wholly on screen at the customisation tab's field of view. A screenshot of the tab is taken at each size.
set -euo pipefail
drive=$1/quorvane-drive
cd "$(dirname "$0")"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

flags() {
    cat <<SCRIPT
include parts/harbour.inc
include parts/workshop.inc
tap control UIWorkshop_UpgradePaint
until control UICustomizationItem_OnClick 1 3
tap text FLAGS
step 1.5
expect port camera/flags == true
shot $1
SCRIPT
}

for size in 1280x720 1024x768 2560x1080; do
    flags "$shots/flags-$size.png" | "$drive" --size "$size" >"$shots/$size.log" ||
        { grep -v '"ok":true' "$shots/$size.log" >&2; exit 1; }
    [[ -s $shots/flags-$size.png ]]
done

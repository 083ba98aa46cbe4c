#!/usr/bin/env bash
# Each button of the port that leads out of the game answers on a desktop that has no web browser and no account
# sign-in: the settings' links say where their pages are.
# Each answer is read on screen, clear of every other window, and put away with the back key.
set -euo pipefail
drive=$(readlink -f "$1")/quorvane-drive
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The window that holds the button, the button's control key, and words of its answer.
cases=(
    "UISettingsMenu|UISettingsMenu_rateGame|Rate the game at https://quorvane.example/download"
    "UISettingsMenu|UISettingsMenu_privacy|Read the privacy terms at"
    "UISettingsMenu|UISettingsMenu_privacy|documents/terms_of_use.html"
    "UISettingsMenu|UISettingsMenu_fb|Find Harbour news at https://community.quorvane.example/harbour"
    "UISettingsMenu|UISettingsMenu_vk|Find Fleet club at https://community.quorvane.example/fleet"
)

# One game for each case, so that every button without an answer is named.
failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r window control answer <<<"$entry"
    if ! "$drive" --data-dir "$work/data" >"$work/out" 2>"$work/err" <<SCRIPT; then
include parts/harbour.inc
show $window
step 0.5
tap control $control
until text "$answer" 5
expect clear "$answer"
key Escape press
step 0.5
expect not text "$answer"
SCRIPT
        echo "port_windows_links: $control gave no answer \"$answer\"" >&2
        grep '"ok":false' "$work/out" | tail -n 1 | cut -c 1-400 >&2
        failed=1
    fi
done
exit $failed

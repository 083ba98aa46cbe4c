#!/usr/bin/env bash
# A game that is older than its backend stops at the screen that asks for an update, and stays there once its button
# has handed the store page to the desktop.
exec "$1/quorvane-drive" --backend-revision 9999 <<'SCRIPT'
pref terms_of_use_accepted true
until control UINewVersion_Update 0 5
step 10
expect state SplashLoading
expect text A newer version of the game is out
tap control UINewVersion_Update 0
step 2
expect state SplashLoading
expect text A newer version of the game is out
SCRIPT

#!/usr/bin/env bash
# A game that is older than its backend stops at the screen that asks for an update, whose button says where the new
# version is, since nothing on this computer opens web pages.
exec "$1/quorvane-drive" --backend-revision 9999 <<'SCRIPT'
pref terms_of_use_accepted true
until control UINewVersion_Update 0 5
step 10
expect state SplashLoading
expect text A newer version of the game is out
tap control UINewVersion_Update 0
until text "Get the new version at https://quorvane.example/download" 5
SCRIPT

#!/usr/bin/env bash
# Friends behind one home address meet a hosted server's limit of new players. Once the address has made its share,
# a friend's fresh game stays under the no-connection window and tries again by itself. Optional second argument: a
# folder for a screenshot.
set -euo pipefail
source "$(dirname "$0")/parts/hosted_game.bash" new_players_limit "$@"

start_hosted_server 60
port=${backend#http://127.0.0.1:}
port=${port%/}

# log_in DEVICE: the status of a device's log-in, sent as a game would but by hand.
log_in() {
    local body="{\"token\":\"notoken\",\"aId\":\"$1\"}" status
    exec 3<>"/dev/tcp/127.0.0.1/$port"
    printf 'POST /api/auth/token HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n' >&3
    printf 'Content-Length: %d\r\nConnection: close\r\n\r\n%s' "${#body}" "$body" >&3
    read -r _ status _ <&3
    exec 3<&-
    echo "$status"
}
for i in $(seq 10); do
    status=$(log_in "$(printf 'a-friend-of-the-house-%02d' "$i")")
    [[ $status == 200 ]] || fail "new player $i was answered $status"
done
[[ $(log_in one-friend-too-many-here) == 429 ]] || fail "the eleventh new player was not refused"

"$bin/quorvane-drive" --size 1280x720 --data-dir "$work/game" --backend "$backend" >"$work/game.out" \
    2>"$work/game.err" <<SCRIPT || fail "the game did not show that it cannot get in"
pref terms_of_use_accepted true
# The window comes once ten requests in a row have failed, and the refused log-ins are tried again after 1, 2, 4, 8
# and 16 s and then every 30 s: the tenth fails about two and a half minutes in.
until clear "lost sight of the harbour" 240
expect state SplashLoading
$shot
step 3
expect clear "lost sight of the harbour"
expect state SplashLoading
SCRIPT
logins=$(grep -c 'HTTP error 429, requested url = .*api/auth/token' "$work/game/game.log" || true)
((logins >= 2)) || fail "the game did not try again ($logins refused log-ins in its log)"
echo "new_players_limit: the game stays under the no-connection window over the limit, and tries again"

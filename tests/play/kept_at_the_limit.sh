#!/usr/bin/env bash
# A captain at the offline limit fights offline on a hosted server, which dies before the battle's result reaches it.
# The game keeps the result and is closed; the server comes back and the game starts again. The kept result is paid
# at once, the game's player is the backend's, and the battle after it (online now, by the backend's count) is paid
# too.
set -euo pipefail
export LC_ALL=C
bin=$1
source "$(dirname "$0")/parts/hosted.bash"
hosted_script kept_at_the_limit server game

# The last battle that may still be fought offline, written into the backend's store before it starts.
mkdir -p "$work/server" "$work/game"
ln -s "$work/server" "$work/game/server"
printf 'account statistics/battles 10\n' |
    "$bin/quorvane-drive" --data-dir "$work/game" --backend http://127.0.0.1:9/ >/dev/null
start_hosted_server 60 --harmless-bots
source "$(dirname "$0")/parts/online.bash"

start_game game "$rooms"
to_harbour game
send game 'get player money/silver'
silver=$(answer game | jq '.value')
while IFS= read -r command; do send game "$command"; done <<'SCRIPT'
expect player statistics/battles == 10
tap control UIMainHeader_StartBattle 0
until state ChooseShipInBattle 60
tap control UIChooseShip_ToBattle 0
until state Battle 60
step 6
expect battle online == false
key W down
while battle me/damage == 0 300 do key Space press; step 2
SCRIPT
answer game >/dev/null

stop_own "$server_pid" KILL
{ wait "$server_pid"; } 2>/dev/null || true
echo "kept_at_the_limit: the server was killed before the battle's end"
while IFS= read -r command; do send game "$command"; done <<'SCRIPT'
key Escape press
step 1
tap control UISettingsBattle_leave
until text "will be paid once the server is reached" 30
tap text OK
step 2
SCRIPT
answer game >/dev/null
exec {to[game]}>&-
wait "${game[game]}" || fail "the game ended badly"
echo "kept_at_the_limit: the game kept the result and was closed"

# Back where it was, with what it had stored.
was=$backend
listen=${backend#http://}
listen=${listen%/}
rooms_port=${rooms##*:}
start_hosted_server 60 --harmless-bots
[[ $backend == "$was" ]] || fail "the server came back on $backend, not on $was"
rm "$work/game.in"
start_game game "$rooms"
to_harbour game
while IFS= read -r command; do send game "$command"; done <<SCRIPT
until player statistics/battles == 11 60
expect player battleResults == []
expect player money/silver > $silver
expect agree
let silver player money/silver
SCRIPT
# A battle counts, and pays, only with damage dealt or a win: she fires until she has hit a ship.
send_script game "$sail_online_script"
hit_a_ship game
answer game >/dev/null
echo "kept_at_the_limit: the kept result was paid at the start, and the next battle is online"
play_to_reward game
answer game >/dev/null
exec {to[game]}>&-
wait "${game[game]}" || fail "the game ended badly"
echo "kept_at_the_limit: the battle after it was paid too, and the game agrees with its backend"

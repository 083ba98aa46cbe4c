#!/usr/bin/env bash
# A captain's game is killed in the middle of an online battle on a hosted server and started again at once; her room
# server stores that battle's result only once it has given her up, after the new start. She goes straight into the
# next battle. The result that came late is paid in that sitting, the next battle is paid as its reward screen said,
# and game and backend agree on her, battle count and all, without another start. (Whether each battle adds to her
# count is the backend's to say: one counts only with damage dealt or a win, and the kill may come before the room has
# heard of her hit.)
set -euo pipefail
export LC_ALL=C
bin=$1
source "$(dirname "$0")/parts/hosted.bash"
hosted_script killed_in_online_battle server game
past_offline_limit game
start_hosted_server 60 --harmless-bots
source "$(dirname "$0")/parts/online.bash"

start_game game "$rooms"
to_harbour game
send_script game "$sail_online_script"
hit_a_ship game
answer game >/dev/null
stop_own "${game[game]}" KILL
{ wait "${game[game]}"; } 2>/dev/null || true
exec {to[game]}>&-
echo "killed_in_online_battle: the game was killed in its battle"

rm "$work/game.in"
start_game game "$rooms"
to_harbour game
send game 'get player statistics/battles'
battles=$(answer game | jq '.value')
# A machine slow enough to take the room server's whole time of grace over the new start has it paid at the log-in.
[[ $battles == 11 ]] || echo "killed_in_online_battle: the killed battle's result came before the new start"
send game 'let silver player money/silver'
answer game >/dev/null
send_script game "$sail_online_script"
answer game >/dev/null
while IFS= read -r command; do send game "$command"; done <<<"$reward_script"
while IFS= read -r command; do send game "$command"; done <<'SCRIPT'
tap control UIReward_collectNormal 0
until state Main 60
step 12
expect player money/silver >= $silver + $earned + $bonus
expect player battleResults == []
expect agree
step 12
expect player battleResults == []
expect agree
get $earned + $bonus
SCRIPT
shown=$(answer game | jq '.value')
send game 'get player money/silver - $silver'
paid=$(answer game | jq '.value')
echo "killed_in_online_battle: the reward screen showed $shown silver; $paid were paid since the new start"
exec {to[game]}>&-
wait "${game[game]}" || fail "the game ended badly"
echo "killed_in_online_battle: both battles were paid in the sitting, and the game agrees with its backend"

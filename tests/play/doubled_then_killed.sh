#!/usr/bin/env bash
# A captain doubles the battle's reward by a video and sees "Reward doubled!", and the game is killed on the reward
# screen before she collects it. At the next start she is paid what the screen said: doubled. Once offline, where the
# game sent the result itself, and once online, where the room server brought it, on a hosted server.
set -euo pipefail
export LC_ALL=C
bin=$1
source "$(dirname "$0")/parts/hosted.bash"
hosted_script doubled_then_killed server offline online
source "$(dirname "$0")/parts/online.bash"

# Captains written into the backend's store before it starts: one who still fights offline, one past the offline
# limit. Early in a long rank, so that no promotion adds a reward of its own.
mkdir -p "$work/server"
for name in offline online; do
    battles=5
    [[ $name == online ]] && battles=11
    mkdir -p "$work/$name"
    ln -s "$work/server" "$work/$name/server"
    printf 'account statistics/battles %s\naccount experience 5500\n' "$battles" |
        "$bin/quorvane-drive" --data-dir "$work/$name" --backend http://127.0.0.1:9/ >/dev/null
done
start_hosted_server 60 --harmless-bots

# value NAME COMMAND: sets `got` to what the game answers to the `get`, as a number. Not in a subshell, which would
# keep the count of commands sent to itself.
value() {
    send "$1" "get $2"
    local last
    last=$(answer "$1")
    got=$(jq -r '.value' <<<"$last" | tr -d ' ')
}

for name in offline online; do
    start_game "$name" "$rooms"
    to_harbour "$name"
    value "$name" 'player money/silver'
    silver=$got
    value "$name" 'player experience'
    experience=$got
    if [[ $name == offline ]]; then
        send_script "$name" 'tap control UIMainHeader_StartBattle 0
until state ChooseShipInBattle 60
tap control UIChooseShip_ToBattle 0
until state Battle 60
step 6
expect battle online == false
key W down'
        send_script "$name" "$hit_script"
        send_script "$name" 'while state Battle 900 do key Space press; step 2'
    else
        send_script "$name" "$sail_online_script"
        hit_a_ship "$name"
        send_script "$name" 'while state Battle 300 do step 1'
    fi
    send_script "$name" 'if state Death then tap control UIDeath_ShowReward 0
until state TableReward 60
tap control UITableReward_toRewards 0
until state AdditionalReward 30'
    if [[ $name == offline ]]; then
        # The video that a new captain is shown unasked earns one extra without another.
        send_script "$name" 'until text "Skip without reward" 20
until not text "Skip without reward" 10
tap widget Take'
    else
        send_script "$name" 'until widget Watch != null 30
tap widget Watch
until text "Skip without reward" 20
until not text "Skip without reward" 10'
    fi
    send_script "$name" 'until text "Reward doubled!" 10'
    answer "$name" >/dev/null
    value "$name" 'widget DoubledSilver'
    doubled=$got
    value "$name" 'widget DoubledExperience'
    doubledExperience=$got
    send_script "$name" 'tap text Splendid
step 1
tap text Continue
until state Reward 30
step 2
let bonus 0
if widget BonusRewards/UIRewardListItem/silver != null then let bonus widget BonusRewards/UIRewardListItem/silver'
    answer "$name" >/dev/null
    value "$name" 'widget Rewards/UIRewardListItem/silver'
    shown=$got
    value "$name" '$bonus'
    bonus=$got
    ((shown == doubled)) || fail "$name: the reward screen shows $shown silver, not the doubled $doubled"

    stop_own "${game[$name]}" KILL
    { wait "${game[$name]}"; } 2>/dev/null || true
    exec {to[$name]}>&-
    rm "$work/$name.in"
    echo "doubled_then_killed: $name: killed on the reward screen, which showed $doubled silver, doubled"

    start_game "$name" "$rooms"
    to_harbour "$name"
    send_script "$name" "until player money/silver == $((silver + doubled + bonus)) 120
expect player experience == $((experience + doubledExperience))
step 12
expect player money/silver == $((silver + doubled + bonus))
expect player battleResults == []
expect agree"
    answer "$name" >/dev/null
    exec {to[$name]}>&-
    wait "${game[$name]}" || fail "$name: the game ended badly"
    echo "doubled_then_killed: $name: paid doubled at the next start, as the screen said, once"
done

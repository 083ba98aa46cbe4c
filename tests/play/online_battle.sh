#!/usr/bin/env bash
# Two games on one hosted server meet in a room with bots. Each sees the other's ship where its owner has it, their
# guns damage each other, both are told the same outcome, and each is paid once. The server keeps the battle to 90 s;
# the test takes about two minutes.
set -euo pipefail
export LC_ALL=C
bin=$1
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "online_battle: $*" >&2
    for name in server a b; do
        echo "--- $name" >&2
        tail -n 20 "$work/$name.out" "$work/$name.err" >&2 2>/dev/null || true
    done
    exit 1
}

# Both players are past the offline limit. They are written into the server's store before it starts, by way of the
# drive, whose backend store lives in DATA/server.
mkdir -p "$work/server" "$work/a" "$work/b"
for name in a b; do
    ln -s "$work/server" "$work/$name/server"
    printf 'account statistics/battles 11\n' |
        "$bin/quorvane-drive" --data-dir "$work/$name" --backend http://127.0.0.1:9/ >/dev/null
done

"$bin/quorvane-server" --listen 127.0.0.1:0 --rooms-port 0 --match-seconds 90 --data-dir "$work/server" \
    >"$work/server.out" 2>"$work/server.err" &
pids+=($!)
for _ in $(seq 100); do grep -q '^rooms ' "$work/server.out" && break; sleep 0.1; done
backend=$(sed -n 's/^backend //p' "$work/server.out")
rooms=$(sed -n 's/^rooms //p' "$work/server.out")
[[ -n $backend && -n $rooms ]] || fail "the server did not start"

# Each drive reads commands from a pipe, so that the two play side by side; in the room each plays on between
# commands, as a game does. Each answer is stamped with the moment it came.
source "$(dirname "$0")/parts/online.bash"
for name in a b; do start_game $name "$rooms" --seed "${#name}$RANDOM"; done

for name in a b; do
    send $name 'pref GoogleLoginDontShowMore 1'
    send $name 'include parts/harbour.inc'
    answer $name >/dev/null
done
# Both ask for a battle at the same moment, and meet in one room.
send a 'tap control UIMainHeader_StartBattle 0'
send b 'tap control UIMainHeader_StartBattle 0'
send a 'until state Battle 90'
send b 'until state Battle 90'
answer a >/dev/null
answer b >/dev/null
both 'step 3'
both 'let silver player money/silver'

# Each compares its own ship with the other's copy of it, taken back to the moment at which the other game answered:
# from the first seconds under full sail, and then while the two close and turn to pass each other.
# look_both: each answers `get battle` in seen[NAME], and stopped[NAME] is when.
declare -A seen stopped
look_both() {
    send a 'get battle'
    send b 'get battle'
    seen[a]=$(answer a)
    seen[b]=$(answer b)
    stopped=([a]=$(stamp_of a) [b]=$(stamp_of b))
}
worst=0
close=0
measured=0
measure() {
    local owner viewer later apart
    for pair in "a|b" "b|a"; do
        IFS='|' read -r owner viewer <<<"$pair"
        later=$((${stopped[$viewer]/./} - ${stopped[$owner]/./}))
        jq -e '.value.online' <<<"${seen[$owner]}" >/dev/null || fail "not online: ${seen[$owner]}"
        apart=$(apart "${seen[$owner]}" "${seen[$viewer]}" "$later")
        worst=$(jq -n "[$worst, $apart] | max")
        measured=$((measured + 1))
        if jq -e -n "$apart < 3" >/dev/null; then close=$((close + 1)); fi
    done
}
both 'key W down'
for round in 1 2 3 4 5; do
    both 'step 1'
    look_both
    if ((round == 1)); then
        [[ $(jq '.value.me.id' <<<"${seen[a]}") != $(jq '.value.me.id' <<<"${seen[b]}") ]] ||
            fail "each is alone in a room of its own"
    fi
    measure
done
team_a=$(jq '.value.me.team' <<<"${seen[a]}")
team_b=$(jq '.value.me.team' <<<"${seen[b]}")
[[ $team_a != "$team_b" ]] || fail "both players are in team $team_a: they cannot fight each other"
bots=$(jq '[.value.ships[] | select(.id > 2)] | length' <<<"${seen[a]}")
[[ $bots -gt 0 ]] || fail "no bots in the room"

# They spawn facing each other across the sea. Each steers by A and D to pass the other to port, some 45 m off, and
# while she is in range turns the view onto her, unless it is locked onto her already, and fires: for a minute at
# most, until each game has heard the rules credit each one's guns with damage to the other's hull.
declare -A id=([a]=$(jq '.value.me.id' <<<"${seen[a]}") [b]=$(jq '.value.me.id' <<<"${seen[b]}"))
declare -A other=([a]=b [b]=a) rudder=([a]=none [b]=none)
hurt() { jq --argjson id "${id[$2]}" --arg by "${id[$3]}" '[.value.ships[] | select(.id == $id)][0].hurtBy[$by] // 0' \
    <<<"${seen[$1]}"; }
fought=false
deadline=$((SECONDS + 60))
while ((SECONDS < deadline)); do
    for name in a b; do
        read -r distance wanted aim < <(jq -r --argjson other "${id[${other[$name]}]}" '.value.aim as $aim | .value.me as $me
            | [.value.ships[] | select(.id == $other)][0] as $her
            | ($her.x - $me.x) as $dx | ($her.z - $me.z) as $dz | (($dx * $dx + $dz * $dz) | sqrt) as $distance
            | ($dx | atan2(.; $dz) * 180 / 3.14159265) + ([1, 45 / $distance] | min | asin * 180 / 3.14159265)
            | (((. - $me.yaw + 540) % 360) - 180) as $off
            | "\($distance | floor) \(if $off > 4 then "D" elif $off < -4 then "A" else "none" end) \($aim)"' \
            <<<"${seen[$name]}")
        [[ -n $wanted ]] || fail "$name cannot see ${other[$name]}: ${seen[$name]}"
        if [[ $wanted != "${rudder[$name]}" ]]; then
            [[ ${rudder[$name]} == none ]] || send $name "key ${rudder[$name]} up"
            [[ $wanted == none ]] || send $name "key $wanted down"
            rudder[$name]=$wanted
        fi
        if ((distance < 280)); then
            [[ $aim == "${id[${other[$name]}]}" ]] || send $name "look ${id[${other[$name]}]}"
            send $name 'key Space press'
        fi
        send $name 'step 0.25'
    done
    answer a >/dev/null
    answer b >/dev/null
    look_both
    measure
    for name in a b; do
        jq -e '.value.me.sunk | not' <<<"${seen[$name]}" >/dev/null || fail "$name was sunk before the two had fought"
    done
    # Each game's own count of the guns of each: what it heard for the other's ship, and for its own.
    if (($(hurt a b a) > 0 && $(hurt b b a) > 0 && $(hurt b a b) > 0 && $(hurt a a b) > 0)); then
        fought=true
        break
    fi
done
[[ $fought == true ]] || fail "they did not both hit each other: a's guns $(hurt a b a) to b, b's $(hurt b a b) to a"
for name in a b; do
    jq -e '.value.me | .damage > 0 and .health < .maxHealth' <<<"${seen[$name]}" >/dev/null ||
        fail "$name did not both deal and take damage: ${seen[$name]}"
    [[ ${rudder[$name]} == none ]] || send $name "key ${rudder[$name]} up"
done
echo "online_battle: a's guns did $(hurt b b a) to b, b's guns $(hurt a a b) to a"
# A crowded machine may hold up one game for a moment: not the worst, then.
echo "online_battle: $close of $measured copies were within 3 m of their ships, the worst $worst m"
((close * 10 >= measured * 9)) || fail "only $close of $measured copies were within 3 m of their ships"

both 'key W up'

# To the end of the battle and the reward. Both are told one outcome, each is paid once and what the reward screen
# showed, and each game's player is the one the backend stored: the game counts only the damage the room credited.
script='while state Battle 120 do step 1
if state Death then tap control UIDeath_ShowReward 0
until state TableReward 60
let won 0
if text Victory then let won 1
get $won
tap control UITableReward_toRewards 0
until state AdditionalReward 30
tap text Continue
until state Reward 30
step 2
let earned widget UIRewardListItem
expect $earned > 0
let bonus 0
if text "Victory bonus" then let bonus 500
tap control UIReward_collectNormal 0
until state Main 60
step 2
expect player money/silver > $silver
expect player money/silver == $silver + $earned + $bonus
expect player statistics/battles == 12
step 5
expect player statistics/battles == 12
expect agree'
outcome=()
for name in a b; do
    while IFS= read -r command; do send $name "$command"; done <<<"$script"
done
for name in a b; do
    answer $name >/dev/null
    outcome+=("$(grep -F '"command":"get $won"' "$work/$name.out" | cut -f 2- | jq '.value')")
done
# Opponents cannot both win; a draw is a defeat for everyone.
if [[ $team_a == "$team_b" ]]; then agreed=$([[ ${outcome[0]} == "${outcome[1]}" ]] && echo true || echo false)
else agreed=$([[ ${outcome[0]}${outcome[1]} != 11 ]] && echo true || echo false); fi
[[ $agreed == true ]] || fail "teams $team_a and $team_b, victories ${outcome[0]} and ${outcome[1]}"
echo "online_battle: teams $team_a and $team_b were told victories ${outcome[0]} and ${outcome[1]}"
exit 0

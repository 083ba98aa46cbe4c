#!/usr/bin/env bash
# Two games on one hosted server meet in a room with bots. Each sees the other's ship where its owner has it, their
# guns damage each other, both are told the same outcome, and each is paid once. The server keeps the battle to 180 s,
# time enough for the two to meet however few looks a crowded machine allows; the test takes about three and a half
# minutes.
set -euo pipefail
export LC_ALL=C
bin=$1
source "$(dirname "$0")/parts/hosted.bash"
hosted_script online_battle server a b
past_offline_limit a b
# On a map whose middle is open water, with bots that do no damage: the two fight each other, whatever the bots do.
# By the server's seed the room puts them on the middle lanes of their sides.
start_hosted_server 180 --map 3 --harmless-bots --seed 5

# Each drive reads commands from a pipe, so that the two play side by side; in the room each plays on between
# commands, as a game does. Each answer is stamped with the moment it came.
source "$(dirname "$0")/parts/online.bash"
start_game a "$rooms" --seed 1
start_game b "$rooms" --seed 2

to_harbour a b
# Both ask for a battle at the same moment, and meet in one room.
send a 'tap control UIMainHeader_StartBattle 0'
send b 'tap control UIMainHeader_StartBattle 0'
send a 'until state Battle 90'
send b 'until state Battle 90'
answer a >/dev/null
answer b >/dev/null
both 'step 3'
both 'let silver player money/silver'

# Each compares its own ship, where she was at the moment of the room's clock at which the other game answered, with
# the other's copy of her: from the first seconds under full sail, and then while the two close and turn to pass each
# other.
# look_both: each answers `get battle` in seen[NAME], and then its course so far in track[NAME].
declare -A seen track
look_both() {
    send a 'get battle'
    send b 'get battle'
    seen[a]=$(answer a)
    seen[b]=$(answer b)
    send a 'get track'
    send b 'get track'
    track[a]=$(answer a)
    track[b]=$(answer b)
}
worst=0
measured=0
held_up=0
after_verdict=0
measure() {
    local owner viewer apart
    for pair in "a|b" "b|a"; do
        IFS='|' read -r owner viewer <<<"$pair"
        jq -e '.value.online' <<<"${seen[$owner]}" >/dev/null || fail "not online: ${seen[$owner]}"
        # With its verdict the room lets every player leave, and a game sinks the ships of those who left: her copy
        # stays where she went down, while her owner sails on until his own results come up.
        if jq -e '.value.finished' <<<"${seen[$viewer]}" >/dev/null; then
            after_verdict=$((after_verdict + 1))
            continue
        fi
        if ! steady "${track[$owner]}" "${seen[$owner]}" "${seen[$viewer]}"; then
            held_up=$((held_up + 1))
            continue
        fi
        apart=$(apart "${track[$owner]}" "${seen[$owner]}" "${seen[$viewer]}")
        worst=$(jq -n "[$worst, $apart] | max")
        measured=$((measured + 1))
        jq -e -n "$apart < 3" >/dev/null || fail "$viewer's copy of $owner's ship lay $apart m from her"
    done
}
both 'key W down'
for round in 1 2 3 4 5; do
    both 'step 1'
    look_both
    if ((round == 1)); then
        [[ $(jq '.value.me.id' <<<"${seen[a]}") != $(jq '.value.me.id' <<<"${seen[b]}") ]] ||
            fail "each is alone in a room of its own"
        for name in a b; do
            jq -e '.value.map == "Map_Battle_Thailand" and (.value.me.x | fabs < 1)' <<<"${seen[$name]}" >/dev/null ||
                fail "$name is not on the middle lane of the server's map: $(jq -c '[.value.map, .value.me]' <<<"${seen[$name]}")"
        done
    fi
    measure
done
team_a=$(jq '.value.me.team' <<<"${seen[a]}")
team_b=$(jq '.value.me.team' <<<"${seen[b]}")
[[ $team_a != "$team_b" ]] || fail "both players are in team $team_a: they cannot fight each other"
bots=$(jq '[.value.ships[] | select(.id > 2)] | length' <<<"${seen[a]}")
[[ $bots -gt 0 ]] || fail "no bots in the room"

# They spawn facing each other across the sea. Each steers by A and D to pass the other to port, some 45 m off, and
# while she is in range turns the view onto her, unless it is locked onto her already, and fires whenever her guns are
# loaded and bear on her, until each game has heard the rules credit each one's guns with damage to the other's hull:
# they must do so before the room's clock ends the battle, however few looks a crowded machine fits into it. At each
# look the rudder goes over for as long as she is off her course, a quarter of a second to a second and a half of play,
# and then amidships: however long the next look takes on a crowded machine, she never swings on through her course. In range she holds her course for two seconds more with her guns ready: a volley that
# went off at a look alone, as often as not with the other across her bow, would leave the pass to chance.
declare -A id=([a]=$(jq '.value.me.id' <<<"${seen[a]}") [b]=$(jq '.value.me.id' <<<"${seen[b]}"))
declare -A other=([a]=b [b]=a)
hurt() { jq --argjson id "${id[$2]}" --arg by "${id[$3]}" '[.value.ships[] | select(.id == $id)][0].hurtBy[$by] // 0' \
    <<<"${seen[$1]}"; }
# play_on NAME SECONDS FIRE: plays on for that long; where FIRE is true, her guns go off on each frame that they are
# loaded and bear on the ship that the view is locked onto.
fire='if battle bears == true then key Space press'
play_on() {
    if [[ $3 == true ]]; then
        local frames
        frames=$(jq -n "$2 * 60 | ceil")
        send $1 'let frame 0'
        send $1 "while \$frame < $frames 60 do let frame \$frame + 1; $fire"
    else
        send $1 "step $2"
    fi
}
fought=false
while [[ $fought == false ]]; do
    for name in a b; do
        read -r distance wanted aim hold < <(jq -r --argjson other "${id[${other[$name]}]}" '.value.aim as $aim | .value.me as $me
            | [.value.ships[] | select(.id == $other)][0] as $her
            | ($her.x - $me.x) as $dx | ($her.z - $me.z) as $dz | (($dx * $dx + $dz * $dz) | sqrt) as $distance
            | ($dx | atan2(.; $dz) * 180 / 3.14159265) + ([1, 45 / $distance] | min | asin * 180 / 3.14159265)
            | (((. - $me.yaw + 540) % 360) - 180) as $off
            | "\($distance | floor) \(if $off > 4 then "D" elif $off < -4 then "A" else "none" end) \($aim)"
              + " \([0.25, ([1.5, ($off | fabs) / 20] | min)] | max)"' \
            <<<"${seen[$name]}")
        [[ -n $wanted ]] || fail "$name cannot see ${other[$name]}: ${seen[$name]}"
        firing=false
        if ((distance < 280)); then
            [[ $aim == "${id[${other[$name]}]}" ]] || send $name "look ${id[${other[$name]}]}"
            firing=true
        fi
        if [[ $wanted == none ]]; then
            play_on $name 0.25 $firing
        else
            send $name "key $wanted down"
            play_on $name "$hold" $firing
            send $name "key $wanted up"
        fi
        [[ $firing == false ]] || play_on $name 2 true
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
    else
        for name in a b; do
            send $name 'get state'
            [[ $(answer $name | jq -r '.value') == Battle ]] || break 2
        done
    fi
done
[[ $fought == true ]] || fail "they did not both hit each other: a's guns $(hurt a b a) to b, b's $(hurt b a b) to a"
for name in a b; do
    jq -e '.value.me | .damage > 0 and .health < .maxHealth' <<<"${seen[$name]}" >/dev/null ||
        fail "$name did not both deal and take damage: ${seen[$name]}"
done
echo "online_battle: a's guns did $(hurt b b a) to b, b's guns $(hurt a a b) to a"
echo "online_battle: all $measured copies of a ship whose game and line ran steadily were within 3 m of her," \
    "the worst $worst m; $held_up were of a ship whose game, or the line to her, was held up, and $after_verdict were" \
    "seen after the verdict"
((measured > 0)) || fail "no copy had a ship whose game ran steadily"

both 'key W up'

# To the end of the battle and the reward. Both are told one outcome, each is paid once and what the reward screen
# showed, and each game's player is the one the backend stored: the game counts only the damage the room credited.
outcome=()
# Both dealt damage, so each earns silver for it.
for name in a b; do
    play_to_reward $name 'expect $earned > 0'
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

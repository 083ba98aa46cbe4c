#!/usr/bin/env bash
# Two games meet in a room with bots on a hosted server. The first makes the room and runs its bots; the second comes
# over a line with 150 ms of delay each way and 5% loss. Her copies of the first one's ship stay near where he has it.
# Then the first game is killed outright in the middle of the battle: the second takes over as master, the bots sail
# and fire on, she steers and fires, and she is told the outcome and paid once. About 180 s.
set -euo pipefail
export LC_ALL=C
bin=$1
source "$(dirname "$0")/parts/hosted.bash"
hosted_script online_rough server relay a b
source "$(dirname "$0")/parts/online.bash"
past_offline_limit a b
# The room's draws follow the server's seed, by which on this map she starts on the middle lane of her side, clear of
# land for some 550 m, and he on the next one of his, 75 m to her starboard, so that neither he nor his wreck lies in
# her way; and no bot can shoot her sails away or sink her before she has steered. What is measured is what the room
# and the hand-over do, not what the room drew.
# The battle's clock is the room's, which runs on in real time while a busy machine takes its time over each command of
# this script: at a load of 75 on 15 cores the look at the copies below took 50 s of a minute's battle, whose end came
# 3.5 s after the kill, before the room had seen that its master was gone; and a room that is finishing hands his part
# on to no one. Two minutes leave the rest of the script its time, and the kill checks that they did.
match_seconds=120
start_hosted_server $match_seconds --map 3 --harmless-bots --seed 9

"$bin/quorvane-relay" --to "${rooms##*:}" --delay-ms 150 --loss 0.05 >"$work/relay.out" 2>"$work/relay.err" &
pids+=($!)
relay=$(address_of $! "$work/relay.out" relay)
[[ -n $relay ]] || fail "the relay did not start"

start_game a "$rooms" --seed 1
start_game b "$relay" --seed 2

to_harbour a b
# The second asks for a battle once the first has made a room, or each would make one.
send a 'tap control UIMainHeader_StartBattle 0'
send a 'step 2'
answer a >/dev/null
send b 'tap control UIMainHeader_StartBattle 0'
send a 'until state Battle 90'
send b 'until state Battle 90'
answer a >/dev/null
answer b >/dev/null
begun=$(stamp_of b)
both 'step 3'
both 'let silver player money/silver'
send a 'get battle'
send b 'get battle'
of_a=$(answer a)
of_b=$(answer b)
jq -e '.value.master' <<<"$of_a" >/dev/null || fail "a, who made the room, is not its master"
jq -e '.value.master | not' <<<"$of_b" >/dev/null || fail "b is the master from the start"
for seen in "$of_a" "$of_b"; do
    jq -e '.value.map == "Map_Battle_Thailand"' <<<"$seen" >/dev/null || fail "not on the server's map: $seen"
done
jq -e '.value.me.x | fabs < 1' <<<"$of_b" >/dev/null || fail "b is not on the middle lane: $(jq -c .value.me <<<"$of_b")"
jq -e '.value.me.x - 75 | fabs < 1' <<<"$of_a" >/dev/null || fail "a is not 75 m to b's starboard: $(jq -c .value.me <<<"$of_a")"

# Under full sail, once the ships have gathered way, each compares its own ship, where she was at the moment of the
# room's clock at which the other game answered, with the other's copy of her.
both 'key W down'
both 'step 5'
# The answers are only gathered here, and weighed at the end, which spares the battle's clock the script's own work
# on them.
battles_a=()
battles_b=()
tracks_a=()
tracks_b=()
for _ in $(seq 6); do
    both 'step 1'
    send a 'get battle'
    send b 'get battle'
    battles_a+=("$(answer a)")
    battles_b+=("$(answer b)")
    send a 'get track'
    send b 'get track'
    tracks_a+=("$(answer a)")
    tracks_b+=("$(answer b)")
done
of_b=${battles_b[-1]}

# The master's game dies. Soon the room hands his part to the one who is left.
killed=$EPOCHREALTIME
gone=$(jq -n "$killed - $begun | round")
echo "online_rough: a was killed ${gone} s into the battle of ${match_seconds} s"
((gone + 60 <= match_seconds)) ||
    fail "the machine was too busy: ${gone} s of the battle's ${match_seconds} were gone before a was killed"
stop_own "${game[a]}" KILL
wait "${game[a]}" 2>/dev/null || true
send b 'until battle master == true 20'
answer b >/dev/null
echo "online_rough: a was killed in the middle of the battle;" \
    "$(jq -n "($(stamp_of b) - $killed) * 10 | round / 10") s later b was the master"
send b 'step 1'
send b 'get battle'
before=$(answer b)
jq -e '.value.me.sunk | not' <<<"$before" >/dev/null || fail "b was sunk before she could steer"

# She turns to starboard and fires, and the bots go on sailing and firing, now from her game.
send b 'key D down'
send b 'step 2'
send b 'get battle'
turned=$(answer b)
send b 'key D up'
for _ in 1 2 3; do
    send b 'key Space press'
    send b 'step 2'
done
send b 'get battle'
after=$(answer b)
check() {
    jq -e -n --argjson before "$before" --argjson turned "$turned" --argjson after "$after" "$1" >/dev/null || fail "$2"
}
check '($turned.value.me.yaw - $before.value.me.yaw + 540) % 360 - 180 > 3' "b's ship did not turn to starboard"
# Her ship is checked over the two seconds of the turn.
check '$turned.value.me.speed > 3' "b's ship lost way"
check '[$before.value.me, $turned.value.me] | (.[0].x - .[1].x) as $x | (.[0].z - .[1].z) as $z
       | ($x * $x + $z * $z) | sqrt > 10' "b's ship did not sail on"
check '$after.value.me.balls > $before.value.me.balls' "b's guns did not fire"
bots_afloat='[.value.ships[] | select(.id > 2 and (.sunk | not))]'
moved=$(jq -n --argjson before "$before" --argjson after "$after" "
    [($after | $bots_afloat)[] as \$now | (\$before | $bots_afloat)[] | select(.id == \$now.id)
     | ((.x - \$now.x) | . * .) + ((.z - \$now.z) | . * .) | sqrt]")
echo "online_rough: in 8 s the bots afloat sailed $(jq -c 'map(. * 10 | round / 10)' <<<"$moved") m"
jq -e 'length > 0 and (map(select(. > 10)) | length) * 2 >= length' <<<"$moved" >/dev/null ||
    fail "the bots stopped sailing"
fired=$(jq -n --argjson before "$before" --argjson after "$after" \
    '[$after, $before] | map([.value.ships[] | select(.id > 2) | .balls] | add) | .[0] - .[1]')
echo "online_rough: meanwhile they fired $fired cannonballs"
[[ $fired -gt 0 ]] || fail "the bots stopped firing"

# A battle counts, and pays, only with damage dealt or a win: she fights on until she has hit a ship.
hit_a_ship b
# To the end of the battle and the reward, which she is paid once: the backend has stored the battle's result.
play_to_reward b
answer b >/dev/null
echo "online_rough: b saw the battle to its end and was paid once"

# How near each game's copies of the other's ship lay, from the answers gathered before the kill.
seen_by_b=()
seen_by_a=()
judged=()  # B's copies of a ship whose game ran steadily.
for i in "${!battles_a[@]}"; do
    jq -e '.value.online' <<<"${battles_b[i]}" >/dev/null || fail "not online: ${battles_b[i]}"
    seen_by_b+=("$(apart "${tracks_a[i]}" "${battles_a[i]}" "${battles_b[i]}")")
    seen_by_a+=("$(apart "${tracks_b[i]}" "${battles_b[i]}" "${battles_a[i]}")")
    # Over this line a report is 150 to 300 ms old when it lands and may be lost, so only a wait beyond any that the
    # line makes itself says that something held the reports up.
    if steady "${tracks_a[i]}" "${battles_a[i]}" "${battles_b[i]}" 1000; then judged+=("${seen_by_b[-1]}"); fi
done
figures() { printf '%s\n' "$@" | sort -g | jq -s -c 'map(. * 100 | round / 100)'; }
echo "online_rough: b's copies of a's ship lay $(figures "${seen_by_b[@]}") m from it"
echo "online_rough: a's copies of b's ship lay $(figures "${seen_by_a[@]}") m from it"
# Each report is 150 to 300 ms old when it lands, and is taken on by its age on the server's clock, so the delay
# alone costs nothing on a steady course; a lost one leaves a gap of 133 ms, over which a ship at 18 m/s turning as hard
# as she can strays well under a metre from where her last report sends her. A copy of a ship whose game a crowded
# machine held up, or whose reports the relay or the server held up, is not judged: the copy sailed on without them.
((${#judged[@]} > 0)) || fail "a's game never ran steadily"
for apart in "${judged[@]}"; do
    jq -e -n "$apart < 1.5" >/dev/null || fail "b's copy of a's ship lay $apart m from it"
done
echo "online_rough: ${#judged[@]} of 6 of b's copies were of a ship whose game ran steadily"
bots=$(jq '[.value.ships[] | select(.id > 2)] | length' <<<"$of_b")
[[ $bots -gt 0 ]] || fail "no bots in the room"
exit 0

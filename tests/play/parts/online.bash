# The shell side of the online play scripts: games that play side by side, each reading commands from a pipe and
# answering on a file, each answer stamped with the moment it came. In a room, a drive plays on between commands.
# The script sets `bin`, `work` and `backend`, keeps the ids of what it starts in `pids`, and defines `fail`.
declare -A to=() sent=() game=()

# stamp: puts the moment before each line read.
stamp() { while IFS= read -r line; do printf '%s\t%s\n' "$EPOCHREALTIME" "$line"; done; }

# start_game NAME ROOMS [DRIVE OPTIONS]: a drive on the data folder $work/NAME, sent to the room server at ROOMS.
start_game() {
    local name=$1 rooms=$2 fd
    shift 2
    mkfifo "$work/$name.in"
    : >"$work/$name.out"
    "$bin/quorvane-drive" --data-dir "$work/$name" --backend "$backend" --rooms "$rooms" "$@" \
        <"$work/$name.in" > >(stamp >"$work/$name.out") 2>"$work/$name.err" &
    game[$name]=$!
    pids+=($!)
    exec {fd}>"$work/$name.in"
    to[$name]=$fd
    sent[$name]=0
}

# send NAME COMMAND: hands the command over without waiting for it.
send() {
    echo "$2" >&"${to[$1]}"
    sent[$1]=$((sent[$1] + 1))
}

# answer NAME: waits for the answers to all commands sent so far, for as long as the game lives, fails on an error,
# and prints the last one.
answer() {
    local out=$work/$1.out
    while [[ $(wc -l <"$out") -lt ${sent[$1]} ]]; do
        # A drive answers no more after a command that failed.
        if tail -n 1 "$out" | grep -q '"ok":false'; then fail "$1: $(tail -n 1 "$out" | cut -f 2-)"; fi
        kill -0 "${game[$1]}" 2>/dev/null || fail "$1 ended"
        sleep 0.01
    done
    local last
    last=$(tail -n 1 "$out" | cut -f 2-)
    jq -e '.ok' <<<"$last" >/dev/null || fail "$1: $last"
    echo "$last"
}

# stamp_of NAME: when the last answer came.
stamp_of() { tail -n 1 "$work/$1.out" | cut -f 1; }

# both COMMAND: sends it to a and to b, and waits for both.
both() {
    send a "$1"
    send b "$1"
    answer a >/dev/null
    answer b >/dev/null
}

# apart TRACK OWNER VIEWER: how many metres the viewer's copy of the owner's ship lay from where the owner had her at
# the same moment of the room's clock, given the answers of both to `get battle` and the owner's later answer to `get
# track`. However long a busy machine takes between the answers, the two are compared at one moment of the battle. A
# copy that is missing, or a moment that the track does not hold, counts as 1e9.
apart() {
    jq -n --argjson track "$(jq '.value' <<<"$1")" --argjson id "$(jq '.value.me.id' <<<"$2")" \
        --argjson seen "$(jq '.value' <<<"$3")" \
        '$seen.time as $time | [$seen.ships[] | select(.id == $id)][0] as $copy
        | ([$track[] | select(.[0] <= $time)] | last) as $before | ([$track[] | select(.[0] >= $time)] | first) as $after
        | if $copy == null or $time == null or $before == null or $after == null then 1e9
          else (if $after[0] == $before[0] then 0 else ($time - $before[0]) / ($after[0] - $before[0]) end) as $share
          | ((($before[1] + ($after[1] - $before[1]) * $share - $copy.x) | . * .)
             + (($before[2] + ($after[2] - $before[2]) * $share - $copy.z) | . * .)) | sqrt end'
}

# steady TRACK OWNER VIEWER [MOST_WAIT]: whether, over the second before the moment at which the viewer answered
# `get battle`, the owner's game ran its frames no more than 100 ms apart, by the track that it answered, and the viewer
# heard the owner's reports of her ship no more than MOST_WAIT ms apart, 250 unless given (15 a second are sent: this
# allows two lost in a row), by the owner's answer and the viewer's to `get battle`. A game that a crowded machine held
# up stopped sending where its ship was, and a room server held up stopped passing it on, while the other's copy sailed
# on without it; the copy is judged only where both its owner and the line to her ran steadily.
steady() {
    jq -n -e --argjson track "$(jq '.value' <<<"$1")" --argjson time "$(jq '.value.time' <<<"$3")" \
        --argjson gap "$(jq --argjson id "$(jq '.value.me.id' <<<"$2")" \
            '[.value.ships[] | select(.id == $id)][0].reportGap // 1e9' <<<"$3")" --argjson most "${4:-250}" \
        '[$track[] | select(.[0] >= $time - 1000 and .[0] <= $time + 100) | .[0]]
        | length > 1 and ([range(1; length) as $i | .[$i] - .[$i - 1]] | max <= 100) and $gap <= $most' >/dev/null
}

# send_script NAME TEXT: each line of the text, as `send` does.
send_script() {
    local command
    while IFS= read -r command; do send "$1" "$command"; done <<<"$2"
}

# From a clear port into an online battle, under way; `hit_script` fires on until she has hit a ship.
sail_online_script='tap control UIMainHeader_StartBattle 0
until state Battle 90
step 3
expect battle online == true
key W down'
hit_script='while battle me/damage == 0 300 do key Space press; step 2'

# hit_a_ship NAME: in her online battle, under way, she does as a player does who means to hit: makes for the nearest
# ship of the other side that floats, to pass her some 45 m off, turns the view onto her once she is in range, and fires
# whenever her guns are loaded and bear on her, until the battle credits her with damage. Guns fired at random went wide
# often enough on a busy machine, whose few frames fit little sailing into the room's minute, that the battle ended with
# no hit and so counted and paid nothing. Fails when the battle is over before she has hit.
hit_a_ship() {
    local name=$1 seen target distance wanted aim hold frames
    while :; do
        send "$name" 'get battle'
        seen=$(answer "$name")
        jq -e '.value.me.damage > 0' <<<"$seen" >/dev/null && return
        send "$name" 'get state'
        [[ $(answer "$name" | jq -r '.value') == Battle ]] || fail "$name: the battle was over before she hit a ship"
        read -r target distance wanted aim hold < <(jq -r '.value.aim as $aim | .value.me as $me
            | [.value.ships[] | select(.team != $me.team and (.sunk | not))
               | . + {distance: ((((.x - $me.x) | . * .) + ((.z - $me.z) | . * .)) | sqrt)}]
            | if length == 0 then "none 0 none none 0.25" else min_by(.distance) as $her
            | ($her.x - $me.x) as $dx | ($her.z - $me.z) as $dz
            | ($dx | atan2(.; $dz) * 180 / 3.14159265)
              + ([1, 45 / ([$her.distance, 45] | max)] | min | asin * 180 / 3.14159265)
            | (((. - $me.yaw + 540) % 360) - 180) as $off
            | "\($her.id) \($her.distance | floor) \(if $off > 4 then "D" elif $off < -4 then "A" else "none" end)"
              + " \($aim) \([0.25, ([1.5, ($off | fabs) / 20] | min)] | max)" end' <<<"$seen")
        [[ $target != none ]] || fail "$name: no ship of the other side floats, and she has hit none"
        # Within reach her guns go off whenever they bear on the ship the view is locked onto, frame by frame.
        local fire='if battle bears == true then key Space press'
        ((distance >= 280)) || [[ $aim == "$target" ]] || send "$name" "look $target"
        [[ $wanted == none ]] || send "$name" "key $wanted down"
        if ((distance < 280)); then
            frames=$(jq -n "$hold * 60 | ceil")
            send "$name" 'let frame 0'
            send "$name" "while \$frame < $frames 60 do let frame \$frame + 1; $fire"
        else
            send "$name" "step $hold"
        fi
        [[ $wanted == none ]] || send "$name" "key $wanted up"
        # In range she holds her course two seconds more with her guns ready.
        if ((distance < 280)); then
            send "$name" 'let frame 0'
            send "$name" "while \$frame < 120 60 do let frame \$frame + 1; $fire"
        fi
    done
}

# play_to_reward NAME [COMMAND...]: sends the commands that play on to the end of the battle and through the results to
# the reward, where the COMMANDs are given, and checks that the player, whose silver was remembered as $silver, is paid
# once what the reward screen showed and is the one the backend stored. `get $won` answers 1 where the results said
# "Victory". The silver of the battle itself is $earned, and that of the victory bonus is $bonus; a row that is not
# shown counts 0. On a busy machine the room's result can reach the backend after the collect has asked to be paid;
# the game then looks for it every 10 s and is paid when it comes, so the payment is waited for, and a whole look is
# let pass after it, to see it paid once.
reward_script='while state Battle 300 do step 1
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
let earned 0
if widget Rewards/UIRewardListItem/silver != null then let earned widget Rewards/UIRewardListItem/silver
let bonus 0
if widget BonusRewards/UIRewardListItem/silver != null then let bonus widget BonusRewards/UIRewardListItem/silver'
collect_script='tap control UIReward_collectNormal 0
until state Main 60
until player money/silver > $silver 60
expect player money/silver == $silver + $earned + $bonus
expect player statistics/battles == 12
step 12
expect player money/silver == $silver + $earned + $bonus
expect player statistics/battles == 12
expect agree'
play_to_reward() {
    local name=$1 command
    shift
    while IFS= read -r command; do send "$name" "$command"; done <<<"$reward_script"
    for command in "$@"; do send "$name" "$command"; done
    while IFS= read -r command; do send "$name" "$command"; done <<<"$collect_script"
}

# to_harbour NAME...: each game through its start-up to a clear port, where it asks nobody to sign in.
to_harbour() {
    for name in "$@"; do
        send "$name" 'pref GoogleLoginDontShowMore 1'
        send "$name" 'include parts/harbour.inc'
    done
    for name in "$@"; do answer "$name" >/dev/null; done
}

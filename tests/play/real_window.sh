#!/usr/bin/env bash
# The game in a real X window, played as a new player would with keys and clicks that come through the X server:
# the terms, the first steps of the tutorial up to its steering by keys alone, Esc twice, then SIGTERM. The game must
# end by itself, cleanly, and the next start must find the same player, with the terms already accepted.
# It learns where it is from the game's log, as someone watching the game's terminal would.
set -euo pipefail
bin=$1
cd "$(dirname "$0")"
source parts/hosted.bash
hosted_script real_window xvfb game again
for tool in Xvfb xdotool xwininfo; do command -v $tool >/dev/null || fail "$tool is missing: ./check installs it"; done

Size=(1280 720)
log=$work/data/game.log

# In a real X session the desktop bus's library keeps one allocation of its own to the end, which the sanitizer
# build's leak checker reports when the game exits; it is not the game's. Every other leak is still reported.
printf 'leak:libdbus-1.so\n' >"$work/leaks.supp"
export LSAN_OPTIONS=suppressions=$work/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}

# wait_for WHAT PID CONDITION...: polls the condition for as long as the process that it waits on lives, however long a
# busy machine takes: the suite's deadline ends a wait for what never comes.
wait_for() {
    local what=$1 pid=$2
    shift 2
    until "$@"; do
        kill -0 "$pid" 2>/dev/null || "$@" || fail "no $what: its process has ended"
        sleep 0.2
    done
}
logged() { grep -qF -- "$1" "$log" 2>/dev/null; }
started() { logged "TutorialHandler: starting $1"; }
running() { kill -0 "$game" 2>/dev/null || fail "the game has ended"; }

# A display of its own: the server picks a free number and writes it to the descriptor it is given.
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.out" 2>"$work/xvfb.err" &
pids+=($!)
wait_for "display" $! grep -q . "$work/display"
export DISPLAY=:$(<"$work/display")

# Where the terms' Accept button is at this size, as the game lays it out.
probe=$(printf 'step 2\nui\n' | "$bin/quorvane-drive" --data-dir "$work/probe" --size "${Size[0]}x${Size[1]}" 2>/dev/null)
read -r x y width height < <(sed -n 's/.*"rect":\[\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\)\],"text":"Accept".*/\1 \2 \3 \4/p' <<<"$probe")
[[ -n ${height:-} ]] || fail "the terms have no Accept button"
accept=($((x + width / 2)) $((Size[1] - y - height / 2)))

# start_game NAME [OPTION...]
start_game() {
    "$bin/quorvane" --data-dir "$work/data" --size "${Size[0]}x${Size[1]}" "${@:2}" >"$work/$1.out" 2>"$work/$1.err" &
    game=$!
    pids+=($game)
    window=
    wait_for "window" "$game" find_window
}
find_window() {
    running
    window=$(xdotool search --pid "$game" --name '^Quorvane$' 2>/dev/null | head -1)
    [[ -n $window ]]
}
# The failure window has neither class nor pid, which the game's window has. It is made in the screen's corner and
# moved to the middle before it is shown, and on a crowded machine the X server may answer in between: its place is
# read once it is shown, again before each click.
find_refusal() {
    local id info
    id=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Quorvane": ().*/\1/p' | head -1)
    [[ -n $id ]] && info=$(xwininfo -id "$id" 2>/dev/null) && grep -q 'Map State: IsViewable' <<<"$info" || return 1
    read -r -a box < <(sed -n 's/^ *\(Absolute upper-left [XY]\|Width\|Height\): *\([0-9]*\)$/\2/p' <<<"$info" | tr '\n' ' ')
    ((${#box[@]} == 4))  # x, y, width, height
}
click_refusal() {
    if find_refusal; then xdotool mousemove $((box[0] + box[2] / 2)) $((box[1] + box[3] * 7 / 10)) click 1; fi
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
drag() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 mousemove --window "$window" $((($1 + $3) / 2)) "$2" \
        mousemove --window "$window" "$3" "$2" mouseup 1
}
key() { xdotool key --window "$window" "$1"; }
# until_logged WHAT TEXT COMMAND...: repeats an action until the log shows that it took, while the game runs.
until_logged() {
    local what=$1 text=$2
    shift 2
    until logged "$text"; do
        kill -0 "$game" 2>/dev/null || fail "the game ended before $what worked"
        "$@"
        sleep 0.3
    done
}
# until_gone PID COMMAND...: repeats the command until that process has ended.
until_gone() {
    local pid=$1
    shift
    while kill -0 "$pid" 2>/dev/null; do
        "$@"
        sleep 0.3
    done
}
# stop_game: SIGTERM, and the game must end cleanly, by itself. One whose main thread is stuck is ended by its own
# fail-safe, with another status.
stop_game() {
    local begun=$SECONDS status=0
    kill -TERM "$game"
    while kill -0 "$game" 2>/dev/null; do sleep 0.1; done
    wait "$game" || status=$?
    stopped_in=$((SECONDS - begun))
    ((status == 0)) || fail "the game ended with status $status after SIGTERM"
    logged "Stopping at signal 15" || fail "the game did not say that it stops"
}

start_game game
wait_for "terms" "$game" logged "Waiting for the terms of use to be accepted"

# A second copy on the same data folder is turned away, in a window of its own as well as in the terminal, and the
# first goes on. The OK button sits under the message, in the middle.
"$bin/quorvane" --data-dir "$work/data" --size "${Size[0]}x${Size[1]}" >"$work/second.out" 2>"$work/second.err" &
second=$!
pids+=($second)
wait_for "second copy's refusal" "$second" grep -q "Quorvane is already running" "$work/second.err"
wait_for "window with the refusal" "$second" find_refusal
until_gone "$second" click_refusal
status=0
wait $second || status=$?
((status == 1)) || fail "the second copy ended with status $status"
running
until_logged "accepting the terms" "gdpr_accept" click "${accept[@]}"
player=$(sed -n 's/.*PlayerData.Player = \([0-9a-f]*\).*/\1/p' "$log" | head -1)

# The tutorial's first battle: the welcome, a look to each side, sails up, a run through the gate, a look round.
wait_for "tutorial's welcome" "$game" logged "Starting step step_1_1"
# The welcome card closes from the dimmed sea around it.
until_logged "the welcome" "starting step_2" click 150 600
until_logged "looking left" "starting step_3" drag 640 300 560 300
until_logged "looking right" "starting step_4" drag 640 300 720 300
until_logged "raising the sails" "starting step_5" key w
wait_for "run through the first gate" "$game" started step_6
until_logged "looking for the next buoy" "starting step_7" drag 640 300 720 300
until_logged "raising the sails again" "starting step_8" key w

# Steering by keys alone: the rudder over to starboard while D is held, amidships again when it is let go. Held for
# between 1.5 and 3 s the ship finds the gate; a rudder that stayed over would sail her in circles past it.
xdotool keydown --window "$window" d
sleep 2.2
xdotool keyup --window "$window" d
wait_for "steering into the gate" "$game" started step_9

# Esc twice: while the tutorial runs the first asks whether to leave the game, the second takes the question back,
# and the game goes on.
key Escape
key Escape
running
cp "$log" "$work/first.log"
stop_game
echo "real_window: stopped in ${stopped_in} s after SIGTERM"

# The next start finds the same player and does not ask for the terms again. It asks for the whole screen, which
# no window manager is there to grant: the game is laid out for the window as it is.
: >"$log"
start_game again --fullscreen
wait_for "the window's size" "$game" logged "The window is "
grep -qF "The window is ${Size[0]}x${Size[1]}" "$log" || fail "laid out for $(grep -o 'The window is .*' "$log")"
wait_for "the player" "$game" logged "PlayerData.Player ="
grep -qF "PlayerData.Player = $player" "$log" || fail "the player $player was not kept"
! logged "Waiting for the terms" || fail "the terms were asked again"
wait_for "the tutorial" "$game" logged "App FinishInit: Starting tutorial"
stop_game

# Signals for the programs that a play script starts.

# stop_own PID [SIGNAL]: sends the signal (TERM by default) to that program only while it is still a child of this
# shell. Bash reaps a program that ends by itself at once, and on a busy machine its id soon goes to another program,
# a test beside this one perhaps, which must not be stopped in its place.
stop_own() {
    local stat parent
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 0
    # The name in brackets may hold spaces; the parent's id is the second field after it.
    read -r _ parent _ <<<"${stat##*) }"
    ((parent == BASHPID)) || return 0
    kill "-${2:-TERM}" "$1" 2>/dev/null || true
}

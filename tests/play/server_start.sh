#!/usr/bin/env bash
# A hosted server that is given an empty room key refuses to start, and says which file and why.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$work/room.key"
if "$1/quorvane-server" --data-dir "$work/data" --listen 127.0.0.1:0 --rooms-port 0 --only backend \
    --room-key-file "$work/room.key" 2>"$work/said"; then
    echo "started with an empty room key"
    exit 1
fi
grep -qF -- "--room-key-file $work/room.key is empty" "$work/said" || { cat "$work/said"; exit 1; }

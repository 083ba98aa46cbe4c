#!/usr/bin/env bash
# The layer check finds an include that points up the stack in every form the compiler takes, and passes a tree that
# keeps to it. Its argument is the tools/ folder.
set -euo pipefail
check=$1/check-layers
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
src=$tree/src
mkdir -p "$src"/low/deep "$src"/high "$src"/top
echo '#pragma once' | tee "$src"/low/Low.h "$src"/high/High.h "$src"/top/Top.h >/dev/null

# What the low folder may do: itself in any form, the standard and third-party headers.
cat >"$src"/low/Allowed.cpp <<'CPP'
#include "Low.h"
#include "low/Low.h"
#include <low/Low.h>
#include "../low/Low.h"
#include <vector>
#include <fmt/format.h>
// #include "high/High.h" is said in a comment, which the line's start keeps out.
CPP
# And the high folder, from a folder below its own: the folders beneath it.
mkdir -p "$src"/high/sub
printf '#include "../../low/Low.h"\n#include "src/low/Low.h"\n  #  include <low/Low.h>\n' >"$src"/high/sub/Allowed.cpp

# Each upward include, one a file: file, then the line.
declare -A upward=(
    [low/Quoted.cpp]='#include "high/High.h"'
    [low/Angle.h]='#include <high/High.h>'
    [low/Indented.cpp]='    #  include "high/High.h"'
    [low/Parent.cpp]='#include "../high/High.h"'
    [low/deep/Deeper.cpp]='#include "../../top/Top.h"'
    [low/FromRoot.cpp]='#include "src/high/High.h"'
    [high/Above.cpp]='#include "top/Top.h"'
)
for file in "${!upward[@]}"; do
    printf '#include <string>\n%s\n' "${upward[$file]}" >"$src/$file"
done

status=0
"$check" --src "$src" 'low<high<top:' >"$tree/out" 2>&1 || status=$?
if [[ $status == 0 ]]; then
    echo "the upward includes passed" >&2
    exit 1
fi
for file in "${!upward[@]}"; do
    [[ $file == high/* ]] && below=high || below=low
    [[ ${upward[$file]} == *top* ]] && above=top || above=high
    if ! grep -qF "src/$file:2: error: $below may not use $above" "$tree/out"; then
        echo "not reported: ${upward[$file]} in $file. The check said:" >&2
        cat "$tree/out" >&2
        exit 1
    fi
done
if [[ $(grep -c ': error: ' "$tree/out") != "${#upward[@]}" ]]; then
    echo "more was reported than the upward includes:" >&2
    cat "$tree/out" >&2
    exit 1
fi

# Folders that see one another freely may include each other either way.
"$check" --src "$src" 'low,high,top:'
# And once the upward includes are gone, the stack passes.
for file in "${!upward[@]}"; do
    rm "$src/$file"
done
"$check" --src "$src" 'low<high<top:'
echo "every upward include was reported, and the clean tree passed"

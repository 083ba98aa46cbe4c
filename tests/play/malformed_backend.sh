#!/usr/bin/env bash
# A backend address that cannot work is refused at once, with a message that names it and says what is wrong, rather
# than asked in vain for ever.
set -euo pipefail
game=$1/quorvane
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

refuse() {
    local address=$1 cause=$2 status=0
    "$game" --backend "$address" --data-dir "$data" >"$data/out" 2>&1 || status=$?
    if [[ $status == 0 ]]; then
        echo "--backend '$address' was taken" >&2
        exit 1
    fi
    if ! grep -qF -- "\"$address\"" "$data/out" || ! grep -qF -- "$cause" "$data/out"; then
        echo "--backend '$address': expected the address and \"$cause\", got:" >&2
        cat "$data/out" >&2
        exit 1
    fi
}

refuse 'htp:/bad' 'it must begin with http:// or https://'
refuse '127.0.0.1:8080' 'it must begin with http:// or https://'
refuse 'http://' 'it names no host'
refuse 'http://:8080/' 'it names no host'
refuse 'http://example.org:port/' 'its port must be a number from 1 to 65535'
refuse 'http://example.org:70000' 'its port must be a number from 1 to 65535'
refuse 'http://exa mple.org/' 'it holds a space or a control character'
"$game" --backend 'https://player:secret@example.org/' --data-dir "$data" >"$data/out" 2>&1 && exit 1
grep -qF 'must not hold a user name or password' "$data/out"
if grep -qF secret "$data/out"; then
    echo "--backend said back a password" >&2
    exit 1
fi
refuse 'http://[::1/' 'its IPv6 address has no closing bracket'
echo "every malformed address was refused"

#!/usr/bin/env bash
# A friend's game meets a hosted server whose certificate signs itself, the first thing a host tries. The game does
# not connect: it stays on its first screen under the no-connection window, and its log says what is wrong with the
# certificate.
# Optional second argument: a folder for a screenshot.
set -euo pipefail
source "$(dirname "$0")/parts/hosted_game.bash" untrusted_certificate "$@"

# Issued for the address the game asks, so that only the trust is wrong.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=127.0.0.1 \
    -addext subjectAltName=IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/cert.pem" 2>"$work/openssl.err" ||
    fail "openssl made no certificate: $(cat "$work/openssl.err")"
start_hosted_server 60 --cert "$work/cert.pem" --key "$work/key.pem"
[[ $backend == https://127.0.0.1:* ]] || fail "the server does not serve HTTPS at $backend"
server=${backend#https://}
server=${server%/}

"$bin/quorvane-drive" --data-dir "$work/game" --backend "$backend" >"$work/game.out" 2>"$work/game.err" <<SCRIPT ||
pref terms_of_use_accepted true
# The window comes once ten requests in a row have failed, and the rounds of start-up are tried again after 1, 2, 4, 8
# and 16 s and then every 30 s: the tenth fails about two and a half minutes in.
until clear "lost sight of the harbour" 240
expect state SplashLoading
$shot
SCRIPT
    fail "the game did not show that it cannot reach $server"
grep -q "SSL certificate problem: self-signed certificate" "$work/game/game.log" ||
    fail "the log does not say what is wrong with the certificate"
echo "untrusted_certificate: the game refuses $server and its log says that the certificate signs itself"

#!/usr/bin/env bash
# A player with one ship, in one of the first battles, which are fought offline, sails into the fight and is sunk
# while her side fights on. She watches the rest from the spectator's camera and is taken to the results when the
# battle ends. The seed is one in which her side outlives her. The camera keeps the pose it was handed until she moves
# it; the arrows turn it, the keys of the battle fly it, and E raises it, also with Q held.
cd "$(dirname "$0")" && exec "$1/quorvane-drive" --seed 2 <<'SCRIPT'
include parts/sunk_spectator.inc
expect text "fly over the sea"
expect text "lower, higher"
let yaw battle camera/yaw
step 1
expect battle camera/yaw == $yaw
key Right down
step 1
key Right up
expect battle camera/yaw != $yaw
let x battle camera/x
key W down
step 1
key W up
expect battle camera/x != $x
# Over the sea it stays 25 to 140 m above the water.
key Q down
step 3
key Q up
step 1
expect battle camera/y >= 24
expect battle camera/y <= 26
let low battle camera/y
key Q down
key E down
step 1
key Q up
key E up
step 1
expect battle camera/y > $low + 20
key E down
step 5
key E up
step 1
expect battle camera/y >= 139
expect battle camera/y <= 141

# When the referee ends the battle the spectator sees the results, as a player still afloat would.
until state TableReward 600
tap control UITableReward_toRewards 0
until state AdditionalReward 30
# A merchant's placard may stand in front of it for its five seconds.
step 6
tap text Continue
until state Reward 30
tap control UIReward_collectNormal 0
until state Main 60
expect agree
SCRIPT

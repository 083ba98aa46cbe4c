#!/usr/bin/env bash
# A player with one ship, in one of the first battles, which are fought offline, sails into the fight and is sunk
# while her side fights on. She watches the rest from the spectator's camera and is taken to the results when the
# battle ends. The seed is one in which her side outlives her, and in which a ship lies within 50 m of the camera when
# watching begins. The spectator's camera stands back over that ship, names her by her label, keeps the horizon in
# view, and turns with the arrows.
cd "$(dirname "$0")" && exec "$1/quorvane-drive" --seed 4 <<'SCRIPT'
include parts/sunk_spectator.inc
expect text "lower, higher"
# The wreck has gone down: the camera comes within sight of the nearest ship afloat and looks at her.
step 0.5
expect battle camera/nearestAfloat >= 0
expect battle camera/nearestAfloat <= 150
expect battle camera/nearestBearing < 20
# It looks over her at the horizon, not down at the water, and her label names her.
expect battle camera/pitch <= 20
expect battle camera/nearestNamed == true
# The arrows turn it round, so that the fight can be found again.
let yaw battle camera/yaw
key Right down
step 1
key Right up
expect battle camera/yaw != $yaw
# The keys of the battle fly the camera.
let x battle camera/x
key W down
step 1
key W up
expect battle camera/x != $x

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

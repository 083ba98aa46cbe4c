#!/usr/bin/env bash
# A captain who has dealt damage doubles the battle's reward. The extras' window says what the doubled reward comes
# to, and the reward screen then shows and pays just that, rounded as it is paid; the view that the doubling spends
# is off the count at once. The seed is one in which the doubled silver is not twice the plain amount.
cd "$(dirname "$0")" && exec "$1/quorvane-drive" --seed 2 <<'SCRIPT'
account statistics/battles 5
# Early in a long rank, so that no promotion adds a reward of its own.
account experience 5500
pref GoogleLoginDontShowMore 1
include parts/harbour.inc
let silver player money/silver
let experience player experience
tap control UIMainHeader_StartBattle 0
until state ChooseShipInBattle 60
tap control UIChooseShip_ToBattle 0
until state Battle 60
step 6
key W down
while battle me/damage == 0 300 do key Space press; step 2
while state Battle 900 do key Space press; step 2
if state Death then tap control UIDeath_ShowReward 0
until state TableReward 30
tap control UITableReward_toRewards 0
until state AdditionalReward 30

# The video that a new captain is shown unasked earns one extra without another.
until text "Skip without reward" 20
until not text "Skip without reward" 10
tap widget Take
until text "Reward doubled!" 5
let doubledSilver widget DoubledSilver
let doubledExperience widget DoubledExperience
tap text Splendid
step 1
expect text "Videos left: 6 / 7"

tap text Continue
until state Reward 30
step 2
expect widget Rewards/UIRewardListItem/silver == $doubledSilver
expect widget Rewards/UIRewardListItem/experience == $doubledExperience
let bonus 0
if text "Victory bonus" then let bonus widget BonusRewards/UIRewardListItem/silver
tap control UIReward_collectNormal 0
until state Main 60
step 2
expect player money/silver == $silver + $doubledSilver + $bonus
expect player experience == $experience + $doubledExperience
expect agree
SCRIPT

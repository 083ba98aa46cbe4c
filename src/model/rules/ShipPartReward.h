#pragma once

#include "model/rules/Reward.h"

namespace Moravel::Models {

/// A part of the ship `Model`, which changes nothing when it is awarded. The reader of rewards never makes one.
struct ShipPartReward : Reward {
    std::string Model;
    int Value = 0;
    JSON_DERIVED(Reward, Model, Value)

    TransactionResult Award(PlayerData&, const AwardOptions& = {}) const override { return TransactionResult::Ok(); }
};

}  // namespace Moravel::Models

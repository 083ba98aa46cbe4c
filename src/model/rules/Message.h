#pragma once

#include "model/ModelFwd.h"
#include "model/TransactionResult.h"

namespace Moravel::Models {

namespace MessageTypes {
inline constexpr char TopAward[] = "top_award";
}

/// Something the backend left in the player document. The base stands for an unknown kind, and cannot be applied.
struct Message {
    std::string Type;
    JSON_MEMBERS(Type)
    JSON_FAMILY(Message);

    virtual ~Message() = default;
    virtual TransactionResult Apply(PlayerData& player) const;
};

/// A prize won in a leaderboard.
struct TopAwardMessage : Message {
    std::string Top;
    int Prize = 0;  // 0 for the first place.
    JSON_DERIVED(Message, Top, Prize)

    TopAwardMessage() { Type = MessageTypes::TopAward; }
    TransactionResult Apply(PlayerData& player) const override;
    /// The last prize for a place beyond the list; null for a leaderboard that is unknown or has none.
    RewardPtr Reward(const PlayerData& player) const;
};

}  // namespace Moravel::Models

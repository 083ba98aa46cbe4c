/*
 * Applies a message by awarding the leaderboard prize it names, looked up in the common data.
 */
#include "model/rules/Message.h"

#include "model/CommonData.h"
#include "model/PlayerData.h"

namespace Moravel::Models {

TransactionResult Message::Apply(PlayerData&) const {
    return TransactionResult::Fail("There is no such thing as Applying the Message!");
}

TransactionResult TopAwardMessage::Apply(PlayerData& player) const {
    const RewardPtr reward = Reward(player);
    return reward ? reward->Award(player) : TransactionResult::Ok();
}

RewardPtr TopAwardMessage::Reward(const PlayerData& player) const {
    const TopData* top = player.Common().TopsData.Find(Top);
    // A negative `Prize` must stop here: as a `size_t` it would turn huge and win the last prize.
    if (!top || top->Rewards.empty() || Prize < 0) return nullptr;
    return top->Rewards[std::min<std::size_t>(Prize, top->Rewards.size() - 1)];
}

}  // namespace Moravel::Models

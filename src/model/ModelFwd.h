#pragma once

#include <memory>

namespace Moravel::Models {

class CommonData;
class PlayerData;
struct ActionData;
struct Condition;
struct Counter;
struct Effect;
struct Message;
struct MoravelData;
struct Price;
struct Reward;
struct ShipDummy;
struct StateShip;
struct TransactionResult;
struct Trigger;

namespace State {
struct Player;
}

// Rules are immutable once read and shared by every record that is copied from the static data.
using ConditionPtr = std::shared_ptr<const Condition>;
using CounterPtr = std::shared_ptr<const Counter>;
using EffectPtr = std::shared_ptr<const Effect>;
using MessagePtr = std::shared_ptr<const Message>;
using PricePtr = std::shared_ptr<const Price>;
using RewardPtr = std::shared_ptr<const Reward>;
using TriggerPtr = std::shared_ptr<const Trigger>;

}  // namespace Moravel::Models

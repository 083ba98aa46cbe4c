#pragma once

#include "model/json/JsonCreationConverter.h"

namespace Moravel::Models {

struct Condition;
struct Counter;
struct Effect;
struct FeatureSetting;
struct Message;
struct Price;
struct Reward;
struct Trigger;

// The "type" tables of the rule families. The game adds its display classes to them, for example:
//     RewardSerializer().Register<MoneyRewardView>(RewardTypes::Money);

JsonCreationConverter<Condition>& ConditionSerializer();
JsonCreationConverter<Counter>& CounterSerializer();
JsonCreationConverter<Effect>& EffectSerializer();
JsonCreationConverter<FeatureSetting>& FeatureSettingsSerializer();
JsonCreationConverter<Message>& MessageSerializer();
JsonCreationConverter<Price>& PriceSerializer();
JsonCreationConverter<Reward>& RewardSerializer();
JsonCreationConverter<Trigger>& TriggerSerializer();

}  // namespace Moravel::Models

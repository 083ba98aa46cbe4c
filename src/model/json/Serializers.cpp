/*
 * Builds one table per rule family that maps a "type" key to the class to create, and connects the
 * families' ReadKind and WriteKind to those tables. Each table is filled on the first call of its
 * accessor and then shared by all callers, so classes registered later through the returned
 * reference affect every following read.
 */
#include "model/json/Serializers.h"

#include "model/data/FeatureGroups.h"
#include "model/rules/BattleReward.h"
#include "model/rules/Condition.h"
#include "model/rules/Counter.h"
#include "model/rules/Effect.h"
#include "model/rules/Message.h"
#include "model/rules/Price.h"
#include "model/rules/Trigger.h"

namespace Moravel::Models {
namespace {

/// A converter for the listed kinds, each under the key that its constructor puts in `Type`.
template <class Base, class Fallback, class... Kinds>
struct Converter : JsonCreationConverter<Base> {
    // Registers from left to right. Each kind must be default-constructible, since a temporary
    // supplies its key; if two kinds had the same key, reads would create the later one.
    Converter() {
        (this->template Register<Kinds>(Kinds().Type), ...);
        // With `void` there is no fallback, and an unknown key makes Read throw.
        if constexpr (!std::is_void_v<Fallback>) this->template RegisterFallback<Fallback>();
    }
};

using NoFallback = void;

}  // namespace

// The base is its own fallback here: an object with an unknown key is read as a plain Condition. A
// missing "type" member still throws.
JsonCreationConverter<Condition>& ConditionSerializer() {
    static Converter<Condition, Condition, AndCondition, OrCondition, BoolCondition, DateCondition, LevelCondition,
                     HullCondition, SailCondition, HandweelCondition, ShipCondition, NotShipCondition, Modulo,
                     PeriodCondition>
        converter;
    return converter;
}

// An unknown key gives a DefaultCounter, which is not registered under a key of its own.
JsonCreationConverter<Counter>& CounterSerializer() {
    static Converter<Counter, DefaultCounter, MaxCounter, ResetCounter, AutoresetCounter, TimerCounter,
                     TimePeriodCounter>
        converter;
    return converter;
}

// Has no fallback, so a new kind of effect must be listed or registered before data that uses it
// can be read.
JsonCreationConverter<Effect>& EffectSerializer() {
    static Converter<Effect, NoFallback, ShipEffect, BattleRewardEffect, AndEffect> converter;
    return converter;
}

JsonCreationConverter<FeatureSetting>& FeatureSettingsSerializer() {
    static Converter<FeatureSetting, FeatureSetting, ShipUpgradeFeatureSetting, DailyAwardFeatureSetting,
                     SimpleFeatureSetting, LuxWaterFeatureSetting>
        converter;
    return converter;
}

JsonCreationConverter<Message>& MessageSerializer() {
    static Converter<Message, Message, TopAwardMessage> converter;
    return converter;
}

JsonCreationConverter<Price>& PriceSerializer() {
    static Converter<Price, DefaultPrice, MoneyPrice, AndPrice, CounterPrice, ChestPrice, RealPrice> converter;
    return converter;
}

// A subclass registered later under the same key is created on reading, but writing tries the
// oldest entry first. A MoneyRewardView under the key of MoneyReward is therefore written with the
// members of MoneyReward.
JsonCreationConverter<Reward>& RewardSerializer() {
    static Converter<Reward, Reward, MoneyReward, ChestReward, AmmoReward, BuffReward, ConsumableReward,
                     ExperienceReward, PremiumReward, ShipBuyReward, ShipRentReward, SkinReward, CounterReward,
                     ConditionReward, AndReward, RouletteReward, WeightReward, SparePartReward, BattleDamageReward,
                     BattleKillsReward>
        converter;
    return converter;
}

JsonCreationConverter<Trigger>& TriggerSerializer() {
    static Converter<Trigger, NoFallback, StaticTrigger, DynamicTrigger, AndTrigger> converter;
    return converter;
}

// Defines the two static functions that JSON_FAMILY declares in the base. Keeping the bodies here
// spares the rule headers the converter and the list of subclasses.
#define DEFINE_FAMILY(Base, Serializer)                                              \
    std::shared_ptr<const Base> Base::ReadKind(JsonView json, JsonProfile profile) { \
        return Serializer().Read(json, profile);                                     \
    }                                                                                \
    JsonValue Base::WriteKind(const Base& value, JsonProfile profile) {              \
        return Serializer().Write(value, profile);                                   \
    }

// A family needs exactly one such line, paired with the accessor of its own table.
DEFINE_FAMILY(Condition, ConditionSerializer)
DEFINE_FAMILY(Counter, CounterSerializer)
DEFINE_FAMILY(Effect, EffectSerializer)
DEFINE_FAMILY(FeatureSetting, FeatureSettingsSerializer)
DEFINE_FAMILY(Message, MessageSerializer)
DEFINE_FAMILY(Price, PriceSerializer)
DEFINE_FAMILY(Reward, RewardSerializer)
DEFINE_FAMILY(Trigger, TriggerSerializer)

}  // namespace Moravel::Models

#pragma once

#include "model/ModelFwd.h"
#include "model/json/JsonMembers.h"

#include <vector>

namespace Contracts {
struct ShipEntity;
}

namespace Moravel::Models {

struct MultiplierAward;

namespace EffectTypes {
inline constexpr char And[] = "and";
inline constexpr char Ship[] = "ship";
inline constexpr char BattleReward[] = "battle_reward";
}  // namespace EffectTypes

namespace ShipKindEffect {
inline constexpr char Health[] = "health";
inline constexpr char SailHealth[] = "sailhealth";
inline constexpr char MaxSpeed[] = "maxspeed";
inline constexpr char TurnTime[] = "turntime";
inline constexpr char Damage[] = "damage";
inline constexpr char Reload[] = "reload";
inline constexpr char Range[] = "range";
}  // namespace ShipKindEffect

namespace BattleRewardKinds {
inline constexpr char Silver[] = "silver";
inline constexpr char Experience[] = "experience";
}  // namespace BattleRewardKinds

/// A factor that a flag, a sail skin or a premium ship puts on battle stats or on a battle's award.
/// `Apply` answers false, and changes nothing, for a target that the kind does not act on.
struct Effect {
    std::string Type;
    JSON_MEMBERS(Type)
    JSON_FAMILY(Effect);

    virtual ~Effect() = default;
    virtual bool Apply(::Contracts::ShipEntity&) const { return false; }
    virtual bool Apply(MultiplierAward&) const { return false; }

    /// This effect as a `T`, or null.
    template <class T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }
};

/// Changes the number named `Kind` by the fraction `Value`: 0.1 is a tenth more.
struct ScalingEffect : Effect {
    std::string Kind;
    double Value = 0;
    JSON_DERIVED(Effect, Kind, Value)

    double Mult(double old) const { return (1 + Value) * old; }
    /// Cut toward zero.
    int Mult(int old) const;
};

struct ShipEffect : ScalingEffect {
    ShipEffect() { Type = EffectTypes::Ship; }
    using Effect::Apply;
    bool Apply(::Contracts::ShipEntity& ship) const override;
};

struct BattleRewardEffect : ScalingEffect {
    BattleRewardEffect() { Type = EffectTypes::BattleReward; }
    using Effect::Apply;
    bool Apply(MultiplierAward& award) const override;
};

/// Its members compound: two tenths on one stat give 1.21.
struct AndEffect : Effect {
    std::vector<EffectPtr> Effects;
    JSON_DERIVED(Effect, Effects)

    AndEffect() { Type = EffectTypes::And; }
    bool Apply(::Contracts::ShipEntity& ship) const override;
    bool Apply(MultiplierAward& award) const override;
};

/// One flag or sail skin.
struct EffectData {
    std::string Template;  // The key of its name.
    EffectPtr Effect;
    JSON_MEMBERS(Template, Effect)

    template <class Target>
    bool ApplyEffect(Target& target) const {
        return Effect && Effect->Apply(target);
    }
};

/// Indexed by a ship's `Flag` and `Skin`.
struct EffectsData {
    std::vector<EffectData> Flags;
    std::vector<EffectData> Skins;
    JSON_MEMBERS(Flags, Skins)
};

}  // namespace Moravel::Models

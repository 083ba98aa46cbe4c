#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the effects of sail skins and flags.
namespace Moravel::DataAccess::Contracts::Effects {

struct Effect {
    String Type;
    String Kind;
    double Value = 0;
    JSON_MEMBERS(Type, Kind, Value)
};

struct EffectList {
    String Type;
    List<Effect> Effects;
    JSON_MEMBERS(Type, Effects)
};

struct SkinType {
    String Template;
    std::optional<EffectList> Effect;
    JSON_MEMBERS(Template, Effect)
};

struct Effects {
    String Id;
    int EffectId = 0;
    List<SkinType> Skins;
    List<SkinType> Flags;
    JSON_MEMBERS_AS("_id, id, skins, flags", Id, EffectId, Skins, Flags)
};

}  // namespace Moravel::DataAccess::Contracts::Effects

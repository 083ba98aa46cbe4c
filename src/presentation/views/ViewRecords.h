#pragma once

#include <string>
#include <vector>

#include "core/ModelNames.h"
#include "core/resources/Assets.h"
#include "model/ModelFwd.h"
#include "presentation/views/Skins.h"

namespace Moravel::Models {
enum class DailyViewType;
}

// The records that `ViewData` holds.
namespace Quorvane {

struct GunViewData {
    std::string name;
    Sprite icon;
    /// Its root carries a `GunView`.
    ObjectTemplate view;
};

/// A ship class's mark, facing three ways.
struct ShipTypeIcon {
    Sprite left, right, up;
};

struct NamedIcon {
    std::string name;
    Sprite icon;
};

/// The closed chest, then the three stages of its opening.
struct ChestUIStates {
    std::string name;
    std::vector<Sprite> icon;
};

enum class OfferWindowType { None, Money, SilverGold, Ship, Consumable, ShipAndMoney };

struct OfferViewData {
    OfferWindowType windowType{};
    std::string templatePath;
};

struct DailyViewData {
    Models::DailyViewType windowType{};
    std::string templatePath;
};

/// How a sail skin is shown in the workshop.
struct SkinUIData {
    /// Throws when the skin has no icon.
    explicit SkinUIData(SailsSkinType type);

    SailsSkinType Type;
    std::string Name;
    std::string IconName;
    Sprite Icon;
};

/// The icons of what a sail skin can improve.
struct ShipCharsIconsForCustomize {
    Sprite Range, Reload, Damage, Health, Durability, MaxSpeed, TurnTime;

    /// `kind` counts them in that order.
    template <class Kind>
    Sprite GetCharSprite(Kind kind) const {
        return std::vector{Range, Reload, Damage, Health, Durability, MaxSpeed, TurnTime}.at(static_cast<size_t>(kind));
    }
};

/// The icons of what a flag can improve.
struct PlayerCharsIconsForCustomize {
    Sprite Exp, Money;

    template <class Kind>
    Sprite GetCharSprite(Kind kind) const {
        return std::vector{Exp, Money}.at(static_cast<size_t>(kind));
    }
};

/// How ships that cost silver and ships that cost gold are told apart.
struct ShipRarityColors {
    enum class PriceRarity { Unknown, Normal, Premium };

    Color normalColor{0, 1, 0};
    Color premiumColor{1, 0, 1};
    Sprite commonSprite, premiumSprite;

    static PriceRarity GetRarityByPrice(const Models::PricePtr& price);
    /// These throw for `Unknown`.
    Color GetColorByRarity(PriceRarity rarity) const;
    Sprite GetSpriteByRarity(PriceRarity rarity) const;
    Color GetColorByPrice(const Models::PricePtr& price) const { return GetColorByRarity(GetRarityByPrice(price)); }
    Sprite GetSpriteByPrice(const Models::PricePtr& price) const { return GetSpriteByRarity(GetRarityByPrice(price)); }
};

/// The `NationId` of a ship.
enum class OriginCountry {
    NoCountry = -1,
    Britain,
    France,
    Russia,
    Netherlands,
    Sweden,
    Spain,
    Usa,
    Pirate,
    Undead,
    Asia
};

}  // namespace Quorvane

/*
 * Loads a sail skin's icon by a name built from its enum value, and sorts prices into rarities
 * that select a colour or sprite.
 */
#include "presentation/views/ViewRecords.h"

#include "base/Format.h"
#include "core/boot/Bootstrapper.h"
#include "model/Names.h"
#include "model/rules/Price.h"

namespace Quorvane {
namespace {

bool IsPremium(ShipRarityColors::PriceRarity rarity) {
    // Without this throw, `Unknown` would pass for a normal ship.
    if (rarity == ShipRarityColors::PriceRarity::Unknown) throw std::out_of_range("rarity");
    return rarity == ShipRarityColors::PriceRarity::Premium;
}

}  // namespace

// Members initialise in declaration order, so `Name` must stay declared before `IconName`, which
// is built from it.
SkinUIData::SkinUIData(SailsSkinType type) : Type(type), Name(EnumName(type)), IconName("Sails_Skin_UI_" + Name) {
    const auto icon = Bootstrapper::ResourcesManager().Load<Sprite>(IconName);
    if (!icon) throw std::logic_error(Format("Sails Skin Icon \"{0}\" Not Found", IconName));
    Icon = *icon;
}

ShipRarityColors::PriceRarity ShipRarityColors::GetRarityByPrice(const Models::PricePtr& price) {
    // A null price or one of another kind gives null here and so `Unknown`, on which
    // `GetColorByPrice` and `GetSpriteByPrice` throw.
    const auto* money = price ? price->As<Models::MoneyPrice>() : nullptr;
    if (money && money->Kind == Models::MoneyKinds::Silver) return PriceRarity::Normal;
    if (money && money->Kind == Models::MoneyKinds::Gold) return PriceRarity::Premium;
    return PriceRarity::Unknown;
}

Color ShipRarityColors::GetColorByRarity(PriceRarity rarity) const {
    return IsPremium(rarity) ? premiumColor : normalColor;
}

Sprite ShipRarityColors::GetSpriteByRarity(PriceRarity rarity) const {
    return IsPremium(rarity) ? premiumSprite : commonSprite;
}

}  // namespace Quorvane

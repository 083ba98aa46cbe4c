/*
 * Turns skin entries of the static data into strip items for one ship. Both public builders go
 * through DescribeSkin, which has a callback fill in the price and the effect and then compares
 * these with the ship's owned and fitted lists. The mappers at the top translate the data's names
 * into enum values and answer unknown names with an end marker instead of failing. Bad prices and
 * rewards, by contrast, throw.
 */
#include "ui/workshop/CustomizationItems.h"

#include <map>

#include "backend/BackendServices.h"
#include "model/CommonData.h"
#include "model/builders/ShipDummy.h"
#include "model/data/Shop.h"
#include "model/rules/Effect.h"
#include "model/rules/Reward.h"

namespace Quorvane {

using namespace Models;

namespace SkinsUIMapper {

// "health" and "sailhealth" are different effects: the second becomes Durability. The table is
// built on the first call and its keys view string literals, so they stay valid.
SailsEffectsMap GetSailsEffectKindId(std::string_view kind) {
    static const std::map<std::string_view, SailsEffectsMap> kinds = {
        {"range", SailsEffectsMap::Range},           {"reload", SailsEffectsMap::Reload},
        {"damage", SailsEffectsMap::Damage},         {"health", SailsEffectsMap::Health},
        {"sailhealth", SailsEffectsMap::Durability}, {"maxspeed", SailsEffectsMap::MaxSpeed},
        {"turntime", SailsEffectsMap::TurnTime}};
    const auto found = kinds.find(kind);
    return found == kinds.end() ? SailsEffectsMap::MAX_VALUE : found->second;
}

SailsSkinType GetSailsEffectNameId(std::string_view templateName) {
    // The position in this list is the enum value, so the order must follow SailsSkinType:
    // "Dragon" is at 4 and becomes the enumerator numbered 4. A new skin needs its place in both.
    static constexpr std::string_view names[] = {
        DEFAULT_SKIN_NAME, CONQUISTADOR_SKIN_NAME, DEMOCRACY_SKIN_NAME, DEMON_SKIN_NAME,   DRAGON_SKIN_NAME,
        LILY_SKIN_NAME,    NEPTUNE_SKIN_NAME,      OCTOPUS_SKIN_NAME,   PHOENIX_SKIN_NAME, PIRATE_SKIN_NAME,
        ROYAL_SKIN_NAME,   SPADES_SKIN_NAME,       TEMPLAR_SKIN_NAME};
    const auto found = std::ranges::find(names, templateName);
    return found == std::end(names) ? SailsSkinType::MaxSkin : static_cast<SailsSkinType>(found - std::begin(names));
}

FlagsEffectsMap GetFlagEffectKindId(std::string_view kind) {
    if (kind == "experience") return FlagsEffectsMap::Exp;
    return kind == "money" ? FlagsEffectsMap::Money : FlagsEffectsMap::MAX_VALUE;
}

}  // namespace SkinsUIMapper

namespace {

// The cast gives null both for a missing reward and for one of another type, so both throw. The
// reference points into the item and lives no longer than its reward.
const SkinReward& RewardOf(const SkinItemData& item) {
    const auto* reward = dynamic_cast<const SkinReward*>(item.Reward.get());
    if (!reward) throw std::invalid_argument("A skin item must give a skin");
    return *reward;
}

// A price of 0 counts as owned even when the ship's list lacks the effect.
bool Owns(const std::vector<int>& owned, int effect, int price) {
    return price == 0 || std::ranges::count(owned, effect) > 0;
}

}  // namespace

// Stores the amount alone; the kind of money is not kept. A null moneyPrice stands for a missing
// price as well as for one of another type, and the message names the type if there is one.
void UIWorkshopCustomizationHelper::SetCurrencyAndPrice(IUICustomizationElementContent& content,
                                                        const MoneyPrice* moneyPrice, const SkinItemData& item) const {
    if (!moneyPrice) {
        throw std::invalid_argument("Not Implemented price type: " + (item.Price ? item.Price->Type : std::string()));
    }
    content.Price = moneyPrice->Value;
}

void UIWorkshopCustomizationHelper::SetEffectsForSails(SailsItemData& content, const SkinReward& reward) const {
    content.EffectIndex = reward.Effect;
    const EffectData& effect = BackendServices::CommonData().EffectsData.Skins.at(reward.Effect);
    // Cleared first, so that content used before does not keep old effects. Afterwards an empty
    // optional means that the effect is no group, while an empty vector means a group without a
    // usable member.
    content.Effects.reset();
    if (const auto* group = effect.Effect ? effect.Effect->As<AndEffect>() : nullptr) {
        content.Effects.emplace();
        for (const auto& member : group->Effects) {
            const auto* ship = member ? member->As<ShipEffect>() : nullptr;
            // Null members, members that are not ship effects and zero values are passed over. A
            // group with the values 0.25 and 0 gives one entry. A kind that the mapper does not
            // know is still listed, as MAX_VALUE.
            if (!ship || ship->Value == 0) continue;
            content.Effects->push_back(
                {SkinsUIMapper::GetSailsEffectKindId(ship->Kind), static_cast<float>(ship->Value)});
        }
    }
    content.Name = SkinsUIMapper::GetSailsEffectNameId(effect.Template);
}

void UIWorkshopCustomizationHelper::SetEffectsForFlags(FlagItemData& content, const SkinReward& reward) const {
    content.EffectIndex = reward.Effect;
    const EffectData& effect = BackendServices::CommonData().EffectsData.Flags.at(reward.Effect);
    content.Effect.reset();
    const auto* group = effect.Effect ? effect.Effect->As<AndEffect>() : nullptr;
    // Only the first member of the group is looked at: a battle reward further down is not found,
    // and a first member of another type leaves the flag without an effect.
    const auto* first = group && !group->Effects.empty() && group->Effects.front()
                            ? group->Effects.front()->As<BattleRewardEffect>()
                            : nullptr;
    if (first && first->Value != 0) {
        content.Effect =
            FlagsEffectSimpleData{SkinsUIMapper::GetFlagEffectKindId(first->Kind), static_cast<float>(first->Value)};
    }
    content.Name = effect.Template;
}

namespace {

/// Sails and flags are described alike: they differ in their effects and in the ship's lists that they are found in.
template <class Item>
Item DescribeSkin(const SkinItemData& item, int index, const auto& owned, int fitted, const auto& fill) {
    Item content;
    content.SortKey = item.Sort;
    content.BdIndex = index;
    // Must run before the two tests below, which read the Price and EffectIndex that it sets; with
    // the defaults, each item would pass for free.
    fill(content);
    content.IsBought = Owns(owned, content.EffectIndex, content.Price);
    // The ship stores effect positions, so the comparison uses EffectIndex and not the position in
    // the skins list.
    content.IsSet = fitted == content.EffectIndex;
    return content;
}

}  // namespace

// The price comes before the effects, so an item whose price is not money throws before its reward
// is looked at.
SailsItemData UIWorkshopCustomizationHelper::GetSailsUIItemData(const ShipDummy& currentShip, const SkinItemData& item,
                                                                int index) const {
    return DescribeSkin<SailsItemData>(item, index, currentShip.Skins, currentShip.Skin, [&](SailsItemData& content) {
        SetCurrencyAndPrice(content, item.Price ? item.Price->As<MoneyPrice>() : nullptr, item);
        SetEffectsForSails(content, RewardOf(item));
    });
}

// Differs from the sails in the ship's lists, Flags and Flag, and in the effect reader; ownership
// and fitting are decided by the same code.
FlagItemData UIWorkshopCustomizationHelper::GetFlagsUIITemData(const ShipDummy& currentShip, const SkinItemData& item,
                                                               int index) const {
    return DescribeSkin<FlagItemData>(item, index, currentShip.Flags, currentShip.Flag, [&](FlagItemData& content) {
        SetCurrencyAndPrice(content, item.Price ? item.Price->As<MoneyPrice>() : nullptr, item);
        SetEffectsForFlags(content, RewardOf(item));
    });
}

}  // namespace Quorvane

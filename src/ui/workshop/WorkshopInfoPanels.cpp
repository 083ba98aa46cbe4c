/*
 * Fills the rows of the info panels with figures, finding a row by the stat kind that the layout
 * gave it. The cannon panel is driven in two steps: ShowInfo remembers the gun and writes its
 * figures and header, and SetUpButtons swaps between the price and the mark of a bought gun. A tap
 * on the price raises OnBuyClicked with the remembered gun. The customization panel starts from
 * nothing shown and reveals a row for an effect it knows.
 */
#include "ui/workshop/WorkshopInfoPanels.h"

#include <cmath>

#include "base/Format.h"
#include "base/Lists.h"
#include "core/localization/Localization.h"
#include "model/data/MoravelData.h"
#include "model/state/StateShip.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/shop/UIPriceButton.h"

namespace Quorvane {

using namespace Models;
using SkinsUIMapper::SailsEffectsMap;

namespace {

/// The offer panel of a premium gun binds the same key with id 0.
constexpr int PremiumOfTheSection = 1;

/// The figure as the default number format writes a float.
std::string Figure(double value) {
    // Values arrive as floats widened to double, so narrowing first keeps stray digits out of the
    // text: 0.1f widened is 0.10000000149, and as a float it is 0.1 again.
    return Format("{0}", static_cast<float>(value));
}

}  // namespace

void UIWorkshopInfoPanel::UpdateInfoOfStat(SailsEffectsMap statType, float value) {
    const auto row = std::ranges::find(infoDatas, statType, &UIWorkshopInfoData::StatType);
    // A kind without a row is passed over silently, so callers may report stats that this panel
    // does not show.
    if (row != infoDatas.end()) row->Value->SetText(Figure(ShipParamsForUI::Rounded(value, 3)));
}

void UIWorkshopCannonInfoPanel::OnCreate() {
    // The gun is read when the tap comes and not when the key is bound, so one binding serves
    // whichever gun ShowInfo was last given.
    UIServices::UIManager().Bind(
        buyButton->Button(), UIEnums::UIWorkshop_BuyPremiumCannon, [this] { OnBuyClicked.Raise(_selectedCannonType); },
        PremiumOfTheSection);
}

void UIWorkshopCannonInfoPanel::ShowInfo(WorkshopCannonType type, const CannonState& state, const CannonData& data) {
    _selectedCannonType = type;
    for (const UIWorkshopInfoData& row : infoDatas) {
        // Stays 0 when the state's level lies outside the data's list, or when the row is of a
        // kind not handled below, so no figure of the previous gun is left standing.
        double figure = 0;
        if (row.StatType == SailsEffectsMap::Range) {
            if (const auto* level = ElementAt(data.Range, state.Range.Level)) figure = level->Maximum;
        } else if (row.StatType == SailsEffectsMap::Reload) {
            if (const auto* level = ElementAt(data.Reload, state.Reload.Level))
                figure = ShipParamsForUI::Rounded(level->Value, 2);
        } else if (row.StatType == SailsEffectsMap::Damage) {
            if (const auto* level = ElementAt(data.Damage, state.Damage.Level)) figure = level->Value;
        }
        row.Value->SetText(Figure(figure));
    }
    // Indexed by the value of WorkshopCannonType, so the order must follow the enum: PremiumCannon
    // is 1 and takes the 46-pounder's key. A new gun needs an entry here too.
    static constexpr std::string_view headers[] = {"work_shop_gun_1_36_pounder", "work_shop_gun_1_46_pounder",
                                                   "work_shop_gun_2_8_pounder", "work_shop_gun_2_14_pounder"};
    SetHeader(Loc(headers[static_cast<int>(type)]));
}

void UIWorkshopCannonInfoPanel::SetUpButtons(bool isInstalled, const PricePtr& price) {
    buyButton->GetNode().SetActive(!isInstalled);
    // The price is read only for a gun that is not installed yet.
    if (!isInstalled) buyButton->Init(price);
    alreadyInstalledButton->SetActive(isInstalled);
}

void UIWorkshopCustomizationInfoPanel::ActivateTargetFields(
    const std::optional<std::vector<SailsEffectSimpleData>>& effects) {
    // Clearing comes before the check for effects, so a skin without any also wipes the rows of
    // the one previewed before.
    for (const UIWorkshopInfoData& row : infoDatas) row.RootObject->SetActive(false);
    if (!effects) return;
    for (const SailsEffectSimpleData& effect : *effects) {
        const auto row = std::ranges::find(infoDatas, effect.Kind, &UIWorkshopInfoData::StatType);
        // An effect that the static data names and this panel does not know leaves the other rows to be shown.
        if (row == infoDatas.end()) {
            Log::Warning("The skin info panel has no row for the effect {}: it is left out", EnumName(effect.Kind));
            continue;
        }
        row->RootObject->SetActive(true);
        // The multiplier flips the sign where less is better: an effect of -0.25 on a row with -1
        // becomes 0.25 and reads "+ 25%".
        row->Value->SetText("<color=#79F22FFF>" +
                            GetEffectValueString(effect.Value * static_cast<float>(row->multiplier)) + "</color>");
    }
}

std::string UIWorkshopCustomizationInfoPanel::GetEffectValueString(float value) {
    // The sign is taken off before rounding up, so both directions round away from zero: -0.123
    // gives " - 13%" and 0.123 gives "+ 13%".
    if (value < 0) return Format(negative_val, static_cast<int>(std::ceil(-value * 100.0f)));
    return Format(positive_val, static_cast<int>(std::ceil(value * 100.0f)));
}

}  // namespace Quorvane

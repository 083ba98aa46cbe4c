#pragma once

#include <optional>
#include <vector>

#include "core/Game.h"
#include "model/ModelFwd.h"
#include "model/data/MoravelData.h"
#include "model/state/StateShip.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/workshop/CustomizationItems.h"
#include "ui/workshop/WorkshopTypes.h"

namespace Quorvane {

class UIPriceButton;

/// One row of an info panel. Set by the layout.
struct UIWorkshopInfoData {
    Ref<Text> Title;
    Ref<Text> Value;
    Ref<Node> RootObject;
    SkinsUIMapper::SailsEffectsMap StatType{};
    /// Turns a skin's effect into what the row shows: -1 where less is better.
    int multiplier = 1;
};

/// A header and a few figures beside the ship.
class UIWorkshopInfoPanel : public Component {
public:
    // Set by the layout.
    std::vector<UIWorkshopInfoData> infoDatas;
    Ref<Text> headerText;

    void SetHeader(const std::string& text) { headerText->SetText(text); }
    /// Into the first row of that kind, to three places.
    void UpdateInfoOfStat(SkinsUIMapper::SailsEffectsMap statType, float value);
};

/// The figures of the gun selected in the cannon section, with its price until it is bought.
class UIWorkshopCannonInfoPanel : public UIWorkshopInfoPanel {
public:
    // Set by the layout.
    Ref<UIPriceButton> buyButton;
    Ref<Node> alreadyInstalledButton;

    Event<WorkshopCannonType> OnBuyClicked;

    void ShowInfo(WorkshopCannonType type, const Models::CannonState& state, const Models::CannonData& data);
    void SetUpButtons(bool isInstalled, const Models::PricePtr& price);

private:
    void OnCreate() override;

    WorkshopCannonType _selectedCannonType{};
};

/// What the previewed sail skin changes.
class UIWorkshopCustomizationInfoPanel : public UIWorkshopInfoPanel {
public:
    static constexpr char positive_val[] = "+ {0}%";
    static constexpr char negative_val[] = " - {0}%";

    /// Hides every row, then shows one for each effect.
    void ActivateTargetFields(const std::optional<std::vector<SailsEffectSimpleData>>& effects);
    /// In single precision, as the data is: 0.15 shows as 16%.
    static std::string GetEffectValueString(float value);
};

}  // namespace Quorvane

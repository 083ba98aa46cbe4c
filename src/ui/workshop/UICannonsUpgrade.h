#pragma once

#include <vector>

#include "core/ModelNames.h"
#include "model/TransactionResult.h"
#include "model/data/MoravelData.h"
#include "model/state/StateShip.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/UIEnums.h"
#include "ui/workshop/UIWorkshopUpgradePanelBase.h"
#include "ui/workshop/WorkshopTypes.h"

namespace Quorvane {

class UIPriceButton;
class UIWorkshopCannonInfoPanel;
class UIWorkshopCannonUpgradeTabAnimations;

/// The guns of one mount of the ship on view: the templates and the player's state.
struct UICannonsUpgradeData {
    const Models::MainData* MainData = nullptr;
    const Models::SupportData* SupportData = nullptr;
    /// The player's main or support mount.
    const Models::MountState* MountState = nullptr;
    const Models::CannonState* Ft36 = nullptr;
    const Models::CannonState* Ft42 = nullptr;
    const Models::CannonState* Ft8 = nullptr;
    const Models::CannonState* Ft14 = nullptr;

    /// These throw for a gun of the other mount.
    const Models::CannonData& GetStaticData(WorkshopCannonType type) const;
    const Models::CannonState& GetCannonState(WorkshopCannonType type) const;
};

/// One gun in the section's list: its name, its picture, the mounted mark and the price until it is bought.
class UIWorkshopCannonItem : public Component {
public:
    // Set by the layout.
    WorkshopCannonType cannonType{};
    UIEnums itemEnum = UIEnums::UIWorkshop_StandartCannonsButton;
    Ref<Text> titleText;
    Ref<Text> costText;
    Ref<Image> cannonImage;
    Ref<UIPriceButton> clickedButton;
    Ref<Toggle> selectedToggle;
    Ref<Node> checkMarks;
    Ref<Node> bottomBlock;

    Event<WorkshopCannonType> CannonClicked;

    void SetInstalledState(bool installed) { checkMarks->SetActive(installed); }
    void UpdatePrice(bool isBought, const Models::PricePtr& price);
    void SetHighlightedState(bool highlighted);
    void OnClick();

private:
    void OnCreate() override;
};

/// One characteristic of the selected gun, with the price of its next level.
class UIWorkshopCannonsUpgradePanel : public UIWorkshopUpgradePanelBase {
public:
    Models::CannonUpgradeType valueType{};
    UIEnums buttonEnum = UIEnums::UIWorkshop_UpDmg;
    Event<Models::CannonUpgradeType> OnUpgradeButtonClick;

    void SetUp(const Models::CannonData& cannonData) { _cannonData = &cannonData; }
    /// Throws for a null state.
    void UpdateInfo(const Models::CannonState* state);

private:
    void OnCreate() override;
    void StartUpgrade() { OnUpgradeButtonClick.Raise(valueType); }

    const Models::CannonData* _cannonData = nullptr;
};

struct UIWorkshopCannonsUpgradePanelHolder {
    Models::CannonUpgradeType UpgradeType{};
    Ref<UIWorkshopCannonsUpgradePanel> UpgradePanel;
};

/// The workshop's gun section: which gun each mount carries, the premium guns for sale, and the three characteristics
/// of the selected gun. Every choice asks the backend to mount the gun, and the section redraws from the answer.
class UICannonsUpgrade : public Component {
public:
    using CannonType = WorkshopCannonType;

    // Set by the layout.
    std::vector<Ref<UIWorkshopCannonItem>> cannonItems;
    std::vector<UIWorkshopCannonsUpgradePanelHolder> cannonsUpgradePanels;
    Ref<UIWorkshopCannonUpgradeTabAnimations> upgradeTabAnimations;
    Ref<Toggle> falconetToggle, cannonToggle;
    Ref<Node> falconetBackLines, cannonBackLines, falconetHolder, cannonHolder;
    Ref<UIWorkshopCannonInfoPanel> cannonInfoPanel;

    static WorkshopTab GetModeByCannonType(CannonType type) {
        return static_cast<int>(type) < 2 ? WorkshopTab::Cannon : WorkshopTab::Falconet;
    }

    void Init();
    void Setup(int shipId);
    void SetCannon(bool on);
    void SetFalconet(bool on);
    void SetupInit();
    void ShowHighlightedCannon(CannonType type, bool highlighted);
    void OnCannonChange(CannonType type) { SetState(type); }
    void SetState(CannonType type);
    /// Mounts the selected gun, and redraws.
    void Refresh();
    void PlayCannonUpgradeAppearAnimation();
    CannonType Selected() const { return _cannonState; }

private:
    void LoadData(WorkshopTab mode);
    void UpdateInfoAndUpgradePanels(bool installed);
    void ShowInstalledCannon();
    void BuyUpgrade(Models::CannonUpgradeType upgradeType);
    void OnBuyPremiumCannonClick();
    void ExecuteNotEnoughMoneyAction(const Models::MoneyPrice* price, bool showBank);

    UICannonsUpgradeData _cannonsData;
    CannonType _cannonState = CannonType::NormalCannon;
    int _shipId = 0;
};

/// The three characteristics of a gun side by side, each with its level and the price of the next.
class UIUpgradeCannonPanel : public Component {
public:
    struct Line {
        Ref<Image> fill;
        Ref<Text> text;
        Ref<UIPriceButton> price;
        Ref<Node> onMax;
    };

    // Set by the layout: damage, range, reload.
    std::array<Line, 3> lines;

    Event<Models::CannonUpgradeType> UpgradeButtonClick;

    void Init();
    /// These throw for null.
    void Setup(const Models::CannonData* cannonData);
    void Refresh(const Models::CannonState* state);

private:
    const Models::CannonData* _cannonData = nullptr;
};

/// A premium gun offered for sale: its first-level figures and its price.
class UIBuyPremiumCannonPanel : public Component {
public:
    // Set by the layout.
    Ref<Text> damage, range, reload;
    Ref<UIPriceButton> buyButton;

    Event<> BuyPremiumCannonClick;

    void Init();
    void Setup(const Models::CannonData* cannonData) { _cannonData = cannonData; }
    void Refresh();

private:
    const Models::CannonData* _cannonData = nullptr;
};

void Lay(UIUpgradeCannonPanel& panel, Node& root);
void Lay(UIBuyPremiumCannonPanel& panel, Node& root);

/// Whether a gun upgrade's answer raised the level. A lost roll is paid for and succeeds, but changes no level.
bool WeaponUpgradeTook(const Models::TransactionResult& result, int shipId, std::string_view position,
                       std::string_view calibre, std::string_view characteristic);

}  // namespace Quorvane

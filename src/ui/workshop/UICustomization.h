/*
 * Declares the workshop screen for sail skins and flags, and the view that shows one entry of its
 * strip. A view is tied to its screen and to the one selection frame through `Init`, and gets its
 * entry through `Apply`. The screen keeps its state twice, once for sails and once for flags: a
 * list, a chosen item and a set item, with `CustomizationType` telling which half is open.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/components/BaseObj.h"
#include "core/components/BaseUI.h"
#include "core/resources/Assets.h"
#include "model/builders/ShipDummy.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/widgets/FixedSizeListHorizontal.h"
#include "ui/framework/widgets/Tapper.h"
#include "ui/workshop/CustomizationItems.h"

namespace Quorvane {

// `UICustomization` is named here because the item view refers to it before its definition; the
// other three appear below only as handles or references.
class UICustomization;
class UIWorkshopCustomizationInfoPanel;
class UIWorkshopCustomizationTabAnimations;
class UIWorkshopCustomizationSubTabCameraFlyAnimations;

enum class CustomizationType { Sails, Flag };

/// One view of the customisation strip.
class UICustomizationItem : public BaseObj, public IScrollableListElement {
public:
    // The patterns carry the sign themselves, so the number put in must come without one: 5 gives
    // "+ 5%", while -5 in the negative pattern would read " - -5%".
    static constexpr char positive_val[] = "+ {0}%";
    static constexpr char negative_val[] = " - {0}%";

    // Set by the layout.
    Ref<Image> skinImage;
    Ref<Image> flagImage;
    Ref<Node> lockedImage;
    Ref<Node> chosenImage;
    Ref<RectTransform> selectAnchor;
    Ref<Tapper> buttonComponent;

    void Init(Ref<RectTransform> selectorFrame, UICustomization& host, int id);
    // Looked up from the node at each call; the view keeps no copy that could go stale.
    RectTransform& CachedRectTransform() override { return RectTransform::Of(GetNode()); }
    void Apply(const std::shared_ptr<IUICustomizationElementContent>& content) override;
    void OnClick();
    // Switches the picture only: the tapper and the content are left as they are.
    void SetLocked(bool locked) { lockedImage->SetActive(locked); }
    /// The frame shows on the selected item's view only.
    void Activate();
    static std::string GetEffectValueString(float value);
    // Refers to the member itself, so a caller that needs this entry after the view gets another
    // must copy the pointer.
    const std::shared_ptr<IUICustomizationElementContent>& Content() const { return _content; }

private:
    Ref<RectTransform> _selectorFrame;
    Ref<UICustomization> _uiCustomization;
    std::shared_ptr<IUICustomizationElementContent> _content;
};

/// The workshop's tab of sail skins and flags: a strip of what the ship on view can wear, a preview on the ship in the
/// port, and buying and fitting through the backend. What is fitted goes back on the model when the preview ends.
class UICustomization : public BaseUI {
public:
    using Content = std::shared_ptr<IUICustomizationElementContent>;

    // Set by the layout.
    Ref<UIWorkshopCustomizationTabAnimations> customizationTabAnimations;
    Ref<UIWorkshopCustomizationInfoPanel> customizationInfoPanel;
    ObjectTemplate uiItemPrefab;
    Ref<Node> uiItemsAnchor;
    Ref<RectTransform> selectorFrame;
    int itemsMaxOnscreenCount = 15;
    Ref<Toggle> showSailsButton, showFlagsButton;
    Ref<FixedSizeListHorizontal> listContainer;
    Ref<Button> setBuyCustomizationButton;
    Ref<Button> activateButton;
    Ref<Node> alreadySetButton;
    Ref<Text> activateText, buyButtonText, priceText;
    Ref<Image> currencyImg;
    Ref<Text> sailsButtonText, flagsButtonText;

    Models::ShipDummy CurrentShip;
    // The enum is written with its namespace because this member hides it by name inside the
    // class; `Reset` has to do the same.
    Quorvane::CustomizationType CustomizationType = CustomizationType::Sails;

    void Init();
    void ForceRefresh();
    void CheckFallbackFlagAndSails();
    void PlayAppearAnimation();
    UIWorkshopCustomizationSubTabCameraFlyAnimations& SubTabCameraFlyAnimations() const;
    void SetSails(bool on);
    void SetFlags(bool on);
    void SetSailsInstant(bool instant);
    void OnSailsClicked(const std::shared_ptr<SailsItemData>& item, UICustomizationItem& view);
    void OnFlagClicked(const std::shared_ptr<FlagItemData>& item, UICustomizationItem& view);
    void SetBuyButtonOnClick();

    /// "gold", "silver"...: what the item of the open sub-tab is paid in.
    std::string PriceKindOf(const IUICustomizationElementContent& item) const;

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDisable() override;

private:
    void UpdateCaptions();
    void Reset(Quorvane::CustomizationType type, const std::vector<Content>& list);
    void ShowButtonsFor(const IUICustomizationElementContent& item);
    void SetBuySails();
    void SetBuyFlags();
    void BuySails();
    void BuyFlag(std::function<void()> onBuy);
    // Path, price, kind, item and callback come by value, so a reply handler can own them after
    // the call returns. A first attempt leaves `retried` out.
    void BuyAction(std::string path, Models::MoneyPrice price, std::string kindName, Content data,
                   std::function<void()> onBuy, bool retried = false);
    void AfterBoughtAction(const std::string& path, const Models::MoneyPrice& price);
    void EquipSails();
    void EquipFlag();
    void RedrawChosen();
    void RedrawViewOf(const Content& item);
    void RevertSails();
    void RevertFlag();
    const Models::ShipSkinsData* SkinsRecord() const;

    std::vector<Ref<UICustomizationItem>> _views;
    std::vector<Content> _sailsItemsData, _flagItemsData;
    // Chosen and set are separate because an item can be previewed without being fitted. All four
    // start null.
    std::shared_ptr<SailsItemData> _sailsChosenData, _sailsSetData;
    std::shared_ptr<FlagItemData> _flagChosenData, _flagSetData;
    Ref<UICustomizationItem> _chosenUIItem;
    UIWorkshopCustomizationHelper _customizationHelper;
    std::string _sailsButtonLocalized, _flagsButtonLocalized, _buyButtonLocalized, _useButtonLocalized;
    bool _isShowed = false;
};

void Lay(UICustomizationItem& item, Node& root);

}  // namespace Quorvane

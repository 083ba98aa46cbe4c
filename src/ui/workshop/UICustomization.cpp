/*
 * Lets the player preview, buy and fit sails and flags for the current ship. OnShow builds one
 * price-sorted list per kind and draws it through a fixed set of views; a click on a view previews
 * its item on the map's ship and picks the button to show. That button starts a backend purchase
 * or fitting, and the answer updates the item that list and view share, then redraws.
 * CustomizationType says which kind the views hold, so it must be set before the list is drawn.
 * Leaving a kind restores what CurrentShip carries.
 */
#include "ui/workshop/UICustomization.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/actions/Actions.h"
#include "base/Format.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/data/Shop.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MapMenu.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/views/ViewData.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/workshop/WorkshopAnimations.h"
#include "ui/workshop/WorkshopInfoPanels.h"

namespace Quorvane {

using namespace Models;

namespace {

// The delay handed to WaitTime before a purchase is sent again. The limit of one repeat is kept by
// the retried flag of BuyAction, so a larger value here adds no attempts.
constexpr int RetryOnce = 1;

// Works byte by byte. The unsigned char parameter keeps bytes above 127 from reaching std::toupper
// as negative values, for which its behaviour is undefined.
std::string Upper(const std::string& text) {
    std::string upper = text;
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

MapMenu* PortMap() {
    return PresentationServices::MapMenu();
}

/// Some ships wear sails of their own in place of the plain ones.
SailsSkinType DefaultIconOf(const std::string& shipTemplate) {
    // Only the picture in the strip changes: on a Frigate_17 the Default item shows the Asian
    // icon, while a click still sends Default to the map.
    if (shipTemplate == "Corvette_16" || shipTemplate == "Ship_of_line_06" || shipTemplate == "Frigate_18")
        return SailsSkinType::Undead;
    if (shipTemplate == "Frigate_17") return SailsSkinType::Asian;
    if (shipTemplate == "Corvette_17") return SailsSkinType::Asian_Light;
    if (shipTemplate == "Ship_of_line_12") return SailsSkinType::Asian_Heavy;
    return SailsSkinType::Default;
}

}  // namespace

// A view of the strip

void UICustomizationItem::Init(Ref<RectTransform> frame, UICustomization& host, int id) {
    // One frame is shared by all the views and moves to whichever holds the chosen item. The id
    // tells apart views that are bound under the same enum value.
    _selectorFrame = std::move(frame);
    _uiCustomization = host;
    UIServices::UIManager().Bind(buttonComponent, UIEnums::UICustomizationItem_OnClick, [this] { OnClick(); }, id);
}

// Draws content as the kind named by the host's CustomizationType, which alone decides the cast
// here and in OnClick, so the two must agree. Content must not be null.
void UICustomizationItem::Apply(const std::shared_ptr<IUICustomizationElementContent>& content) {
    _content = content;
    UICustomization& host = *_uiCustomization;
    if (host.CustomizationType == CustomizationType::Sails) {
        const auto& sail = static_cast<const SailsItemData&>(*content);
        const SailsSkinType skin =
            sail.Name == SailsSkinType::Default ? DefaultIconOf(host.CurrentShip.Template) : sail.Name;
        // MaxSkin has no icon to look up and gets an empty sprite.
        skinImage->SetSprite(skin == SailsSkinType::MaxSkin ? Sprite()
                                                            : PresentationServices::ViewData().GetSkin(skin).Icon);
        skinImage->GetNode().SetActive(true);
        flagImage->GetNode().SetActive(false);
    } else if (host.CustomizationType == CustomizationType::Flag) {
        skinImage->GetNode().SetActive(false);
        flagImage->GetNode().SetActive(true);
        // A flag without a picture hides its whole view.
        GetNode().SetActive(
            PresentationServices::ViewData().TryFillImageFlag(*flagImage, static_cast<FlagType>(content->BdIndex)));
    } else {
        throw std::logic_error("Not impl customization type item apply");
    }
    chosenImage->SetActive(content->IsSet);
    // A free item is never drawn locked: with Price 0 and IsBought false it looks open, though
    // ShowButtonsFor still offers the buy button.
    SetLocked(!content->IsBought && content->Price != 0);
    // The fitted item selects itself whenever it is drawn, which also sets the buttons, the info
    // panel and the ship on the map. Clear IsSet before redrawing an item that should not be
    // selected.
    if (content->IsSet) OnClick();
    Activate();
}

// Takes the shared frame if this view's item is chosen. Otherwise it hides the frame only while it
// still hangs on this view's own anchor, so a view without the choice cannot hide a frame that
// another has already taken.
void UICustomizationItem::Activate() {
    if (!_content || !_selectorFrame) return;
    RectTransform& frame = *_selectorFrame;
    if (_content->IsChosen) {
        frame.GetNode().SetParent(&selectAnchor->GetNode());
        frame.Stretch({});
        frame.GetNode().SetActive(true);
    } else if (frame.GetNode().Parent() == &selectAnchor->GetNode()) {
        frame.GetNode().SetActive(false);
    }
}

void UICustomizationItem::OnClick() {
    if (!_content) return;
    UICustomization& host = *_uiCustomization;
    if (host.CustomizationType == CustomizationType::Sails) {
        host.OnSailsClicked(std::static_pointer_cast<SailsItemData>(_content), *this);
    } else {
        host.OnFlagClicked(std::static_pointer_cast<FlagItemData>(_content), *this);
    }
    // Claims the frame last. The host's pass over the views may have given it to one that still
    // holds the chosen item of the other kind.
    Activate();
}

std::string UICustomizationItem::GetEffectValueString(float value) {
    return UIWorkshopCustomizationInfoPanel::GetEffectValueString(value);
}

// The tab

UIWorkshopCustomizationSubTabCameraFlyAnimations& UICustomization::SubTabCameraFlyAnimations() const {
    return customizationTabAnimations->SubTabCameraFlyAnimations();
}

// Creates the views once; later draws only hand them new content. Both the buy and the activate
// button lead to SetBuyButtonOnClick, which tells the cases apart by the chosen item.
void UICustomization::Init() {
    std::vector<IScrollableListElement*> elements;
    for (int i = 0; i < itemsMaxOnscreenCount; ++i) {
        auto& view = uiItemPrefab.Instantiate(uiItemsAnchor.Get()).Require<UICustomizationItem>();
        view.Init(selectorFrame, *this, i);
        view.GetNode().SetActive(true);
        _views.emplace_back(view);
        elements.push_back(&view);
    }
    listContainer->Init(elements);
    setBuyCustomizationButton->Clicked.Add(this, &UICustomization::SetBuyButtonOnClick);
    activateButton->Clicked.Add(this, &UICustomization::SetBuyButtonOnClick);
    Boot::Localization().OnChanged.Add(this, &UICustomization::UpdateCaptions);
    // Only the toggle that turns on acts. Handling the one that turns off as well would draw the
    // list it is leaving.
    showSailsButton->ValueChanged.Add(*this, [this](bool on) {
        if (on) SetSails(on);
    });
    showFlagsButton->ValueChanged.Add(*this, [this](bool on) {
        if (on) SetFlags(on);
    });
}

// Refreshes the stored strings only. OnShow copies the tab names to the widgets, and
// ShowButtonsFor the button texts.
void UICustomization::UpdateCaptions() {
    _sailsButtonLocalized = Upper(Loc("ui_customization_sail"));
    _flagsButtonLocalized = Upper(Loc("ui_customization_flag"));
    _buyButtonLocalized = Upper(Loc("popup_open_chest_buy"));
    _useButtonLocalized = Upper(Loc("work_shop_use"));
}

// Gives the skins and flags on offer for the current ship. Callers must handle null; OnShow then
// leaves both lists empty.
const ShipSkinsData* UICustomization::SkinsRecord() const {
    const auto& all = BackendServices::CommonData().SkinsData;
    return ElementAt(all, BackendServices::Backend().CurrentShipIndex());
}

// Rebuilds everything from the backend's present state and opens on the sails. Nothing happens
// while the node is inactive in the tree.
void UICustomization::OnShow() {
    if (!GetNode().IsActiveInTree()) return;
    customizationInfoPanel->ActivateTargetFields(std::nullopt);
    customizationInfoPanel->SetHeader(SkinsUIMapper::DEFAULT_SKIN_NAME);
    UpdateCaptions();
    sailsButtonText->SetText(_sailsButtonLocalized);
    flagsButtonText->SetText(_flagsButtonLocalized);

    _sailsItemsData.clear();
    _flagItemsData.clear();
    // Forgetting the old choices first turns the RevertFlag call at the end of SetSailsInstant
    // into a no-op.
    _sailsChosenData = _sailsSetData = nullptr;
    _flagChosenData = _flagSetData = nullptr;
    CurrentShip = BackendServices::Backend().BuildCurrentShip();
    if (const ShipSkinsData* record = SkinsRecord()) {
        // The position in the record is stored with the item before sorting. Later lookups of
        // price and purchase go by BdIndex, since an item's place in the sorted list may differ.
        for (size_t i = 0; i < record->Skins.size(); ++i) {
            auto item = std::make_shared<SailsItemData>(
                _customizationHelper.GetSailsUIItemData(CurrentShip, record->Skins[i], static_cast<int>(i)));
            if (item->IsSet) _sailsSetData = item;
            _sailsItemsData.push_back(item);
        }
        for (size_t i = 0; i < record->Flags.size(); ++i) {
            auto item = std::make_shared<FlagItemData>(
                _customizationHelper.GetFlagsUIITemData(CurrentShip, record->Flags[i], static_cast<int>(i)));
            if (item->IsSet) _flagSetData = item;
            _flagItemsData.push_back(item);
        }
    }
    // The sort is stable, so items that compare equal keep the order of the record.
    const auto byPrice = [](const Content& a, const Content& b) { return SkinsUIMapper::SkinDataComparer(*a, *b) < 0; };
    std::ranges::stable_sort(_sailsItemsData, byPrice);
    std::ranges::stable_sort(_flagItemsData, byPrice);

    // Set without notifying, because the toggle's handler would draw the sails a second time and
    // start the camera flight.
    showFlagsButton->SetIsOnWithoutNotify(false);
    showSailsButton->SetIsOnWithoutNotify(true);
    selectorFrame->GetNode().SetActive(false);
    setBuyCustomizationButton->GetNode().SetActive(false);
    SetSailsInstant(true);
    // Set last, so the first opening draws the sails without a camera flight. ForceRefresh finds
    // it already true and gets the instant one.
    _isShowed = true;
}

// Only the open kind can have a preview left on the ship, as switching kinds already reverts the
// other.
void UICustomization::OnHide() {
    if (CustomizationType == CustomizationType::Sails) {
        RevertSails();
    } else {
        RevertFlag();
    }
}

void UICustomization::OnDisable() {
    if (auto* camera = CoreServices::Find<MenuCamera>()) camera->SetFOVForCurrentShipCategory(0);
    Hide();
    _isShowed = false;
    BaseUI::OnDisable();
}

void UICustomization::ForceRefresh() {
    if (!Showed()) return;
    OnHide();
    OnShow();
}

void UICustomization::CheckFallbackFlagAndSails() {
    RevertSails();
    RevertFlag();
}

void UICustomization::PlayAppearAnimation() {
    customizationTabAnimations->PlayPanelAppearsAnimation();
}

void UICustomization::SetSails(bool) {
    if (_isShowed) SubTabCameraFlyAnimations().PlayFlyAnimationForSails(false);
    Reset(CustomizationType::Sails, _sailsItemsData);
    RevertFlag();
}

void UICustomization::SetSailsInstant(bool instant) {
    if (_isShowed) SubTabCameraFlyAnimations().PlayFlyAnimationForSails(instant);
    Reset(CustomizationType::Sails, _sailsItemsData);
    RevertFlag();
}

void UICustomization::SetFlags(bool) {
    if (_isShowed) SubTabCameraFlyAnimations().PlayFlyAnimationForFlags();
    Reset(CustomizationType::Flag, _flagItemsData);
    RevertSails();
}

// Clears the buttons and the info panel before the list is drawn, since the fitted item fills them
// again during the draw. In the other order its state would be wiped.
void UICustomization::Reset(Quorvane::CustomizationType type, const std::vector<Content>& list) {
    setBuyCustomizationButton->GetNode().SetActive(false);
    activateButton->GetNode().SetActive(false);
    customizationInfoPanel->ActivateTargetFields(std::nullopt);
    alreadySetButton->SetActive(true);
    CustomizationType = type;
    // What is fitted selects itself as it is drawn.
    listContainer->Reset(list);
}

// Reads the list of the open kind, so the item must belong to it. Gold is the fallback for a
// missing record, an index past the end, a missing price or one that is not money.
std::string UICustomization::PriceKindOf(const IUICustomizationElementContent& item) const {
    const auto* record = SkinsRecord();
    if (!record) return MoneyKinds::Gold;
    const auto& items = CustomizationType == CustomizationType::Sails ? record->Skins : record->Flags;
    if (!std::cmp_less(item.BdIndex, items.size()) || !items[item.BdIndex].Price) return MoneyKinds::Gold;
    const auto* money = items[item.BdIndex].Price->As<MoneyPrice>();
    return money ? money->Kind : std::string(MoneyKinds::Gold);
}

// Derives the buttons from IsBought and IsSet alone. Bought but not fitted, for example, shows
// only the activate button; bought and fitted shows only the already-set mark.
void UICustomization::ShowButtonsFor(const IUICustomizationElementContent& item) {
    const bool buy = !item.IsBought;
    setBuyCustomizationButton->GetNode().SetActive(buy);
    buyButtonText->SetText(_buyButtonLocalized);
    priceText->SetText(Format("{0}", item.Price));
    activateButton->GetNode().SetActive(item.IsBought && !item.IsSet);
    activateText->SetText(_useButtonLocalized);
    alreadySetButton->SetActive(item.IsSet);
}

// Previews the sails on the map's ship without changing CurrentShip, which is how RevertSails
// knows what to put back.
void UICustomization::OnSailsClicked(const std::shared_ptr<SailsItemData>& item, UICustomizationItem& view) {
    ShowButtonsFor(*item);
    currencyImg->SetSprite(PriceKindOf(*item));
    // The old mark is cleared before the new one is set, so a second click on the same item leaves
    // it chosen.
    if (_sailsChosenData) _sailsChosenData->IsChosen = false;
    item->IsChosen = true;
    _sailsChosenData = item;
    _chosenUIItem = view;
    for (const auto& other : _views) other->Activate();
    if (auto* map = PortMap()) map->SetShipSails(item->Name, CurrentShip.Category);
    customizationInfoPanel->ActivateTargetFields(item->Effects);
    customizationInfoPanel->SetHeader(EnumName(item->Name));
}

void UICustomization::OnFlagClicked(const std::shared_ptr<FlagItemData>& item, UICustomizationItem& view) {
    ShowButtonsFor(*item);
    currencyImg->SetSprite(PriceKindOf(*item));
    if (_flagChosenData) _flagChosenData->IsChosen = false;
    item->IsChosen = true;
    _flagChosenData = item;
    _chosenUIItem = view;
    // Works in any order of views: the old holder either hides the frame before the new one shows
    // it, or finds it already moved and leaves it alone.
    for (const auto& other : _views) other->Activate();
    if (auto* map = PortMap()) map->SetShipFlag(static_cast<FlagType>(item->BdIndex));
    customizationInfoPanel->SetHeader(item->Name);
}

void UICustomization::SetBuyButtonOnClick() {
    // Hidden at once so that it cannot be pressed again while the request is pending. RedrawChosen
    // shows it again if the fitting fails.
    activateButton->GetNode().SetActive(false);
    if (CustomizationType == CustomizationType::Flag) {
        SetBuyFlags();
    } else {
        SetBuySails();
    }
}

void UICustomization::SetBuySails() {
    if (!_sailsChosenData) return;
    if (!_sailsChosenData->IsBought) return BuySails();
    EquipSails();
}

// A flag not yet bought is only bought here, and fitting it takes another press. One marked as
// bought but absent from the player's own list is bought first and fitted as soon as that
// succeeds.
void UICustomization::SetBuyFlags() {
    if (!_flagChosenData) return;
    if (!_flagChosenData->IsBought) return BuyFlag({});
    const auto owned = BackendServices::PlayerData().Read<std::optional<std::vector<int>>>(
        Format("ships/{0}/{1}", CurrentShip.Id, SkinKind::Flags));
    if (owned && std::ranges::count(*owned, _flagChosenData->EffectIndex) > 0) return EquipFlag();
    BuyFlag(Guard([this] { EquipFlag(); }));
}

// The price is checked locally before the backend is asked, and a shortfall opens a dialog with a
// link to the bank. The path serves only the analytics entry.
void UICustomization::BuySails() {
    const auto* ship = BackendServices::CommonData().GetShipDataSafe(CurrentShip.Id);
    const auto* record = SkinsRecord();
    if (!ship || !record) return;
    const std::string path = "buy/" + ship->Name + "/sails/" + EnumName(_sailsChosenData->Name);
    const auto* price = record->Skins.at(_sailsChosenData->BdIndex).Price->As<MoneyPrice>();
    if (!price) return;
    if (!price->Check(BackendServices::PlayerData())) {
        UIServices::UI().DialogWindow->ShowMessageLink(Loc("popup_nomoney_description"), Loc("popup_nomoney_ref"), [] {
            UIServices::UI().ShowBank(std::string(MoneyKinds::Gold));
        });
        return;
    }
    BuyAction(path, *price, SkinKind::Skins, _sailsChosenData, {});
}

void UICustomization::BuyFlag(std::function<void()> onBuy) {
    const auto* ship = BackendServices::CommonData().GetShipDataSafe(CurrentShip.Id);
    const auto* record = SkinsRecord();
    if (!ship || !record) return;
    const std::string path = "buy/" + ship->Name + "/flag/" + _flagChosenData->Name;
    const auto* price = record->Flags.at(_flagChosenData->BdIndex).Price->As<MoneyPrice>();
    if (!price) return;
    if (!price->Check(BackendServices::PlayerData())) {
        UIServices::UI().DialogWindow->ShowMessageLink(Loc("popup_nomoney_description"), Loc("popup_nomoney_ref"), [] {
            UIServices::UI().ShowBank(std::string(MoneyKinds::Silver));
        });
        return;
    }
    BuyAction(path, *price, SkinKind::Flags, _flagChosenData, std::move(onBuy));
}

// Sends the purchase and finishes in the callback. The arguments are held by value because the
// answer, and a possible repeat, come after the caller has returned.
void UICustomization::BuyAction(std::string path, MoneyPrice price, std::string kindName, Content data,
                                std::function<void()> onBuy, bool retried) {
    const SkinActionData request{BackendServices::Backend().CurrentShipIndex(), kindName, data->BdIndex};
    BuySkinAction(BackendServices::PlayerData(), request)
        .Execute(BackendServices::Backend(),
                 Guard([this, path, price, kindName, data, onBuy, retried](const TransactionResult& result) {
                     if (result.Success) {
                         AfterBoughtAction(path, price);
                         // Must precede RedrawChosen, which takes the lock and the buttons from
                         // this flag.
                         data->IsBought = true;
                         if (onBuy) onBuy();
                         RedrawChosen();
                         return;
                     }
                     // A first failure whose message contains 401 is sent once more after the
                     // delay. The repeat passes retried as true, so a second such failure ends
                     // here.
                     if (!retried && result.Message.find("401") != std::string::npos) {
                         Boot::WaitTime(RetryOnce, Guard([this, path, price, kindName, data, onBuy] {
                                            BuyAction(path, price, kindName, data, onBuy, true);
                                        }));
                         return;
                     }
                     if (retried) Log::Error("Cannot buy flag! Reason = {}", result.Message);
                     RedrawChosen();
                 }),
                 true);
}

void UICustomization::AfterBoughtAction(const std::string& path, const MoneyPrice& price) {
    AnalyticsData::ChangeMoney(path, "buy", price, GetNode().Name());
    setBuyCustomizationButton->GetNode().SetActive(false);
    activateButton->GetNode().SetActive(true);
    activateText->SetText(_useButtonLocalized);
}

void UICustomization::EquipSails() {
    // Kept in a local so that the answer marks the item that was sent, even if the player has
    // clicked another one meanwhile.
    const auto chosen = _sailsChosenData;
    InstallSkinAction(BackendServices::PlayerData(),
                      {BackendServices::Backend().CurrentShipIndex(), SkinKind::Skins, chosen->EffectIndex})
        .Execute(BackendServices::Backend(), Guard([this, chosen](const TransactionResult& result) {
                     if (result.Success) {
                         if (_sailsSetData) {
                             // Cleared before the redraw; with the flag still set, Apply would
                             // select the old sails again.
                             _sailsSetData->IsSet = false;
                             RedrawViewOf(_sailsSetData);
                         }
                         chosen->IsSet = true;
                         _sailsSetData = chosen;
                         // The snapshot must follow the fitting, or RevertSails would put the
                         // previous sails back on the ship.
                         CurrentShip = BackendServices::Backend().BuildCurrentShip();
                     } else {
                         Log::Error("Can't install sail! Reason = {}", result.Message);
                     }
                     RedrawChosen();
                 }),
                 true);
}

void UICustomization::EquipFlag() {
    const auto chosen = _flagChosenData;
    InstallSkinAction(BackendServices::PlayerData(),
                      {BackendServices::Backend().CurrentShipIndex(), SkinKind::Flags, chosen->EffectIndex})
        .Execute(BackendServices::Backend(), Guard([this, chosen](const TransactionResult& result) {
                     if (result.Success) {
                         // Looks up the previously fitted flag by BdIndex in the present list, and
                         // finds none if nothing was fitted.
                         const auto previous = std::ranges::find_if(_flagItemsData, [&](const Content& item) {
                             return _flagSetData && item->BdIndex == _flagSetData->BdIndex;
                         });
                         if (previous != _flagItemsData.end()) {
                             (*previous)->IsSet = false;
                             RedrawViewOf(*previous);
                         }
                         chosen->IsSet = true;
                         _flagSetData = chosen;
                         CurrentShip = BackendServices::Backend().BuildCurrentShip();
                     }
                     RedrawChosen();
                 }),
                 true);
}

// Items are matched by pointer. An item that no active view holds needs no redraw, as Apply reads
// its flags when it is next shown.
void UICustomization::RedrawViewOf(const Content& item) {
    for (const auto& view : _views) {
        if (view->Content() == item && view->GetNode().IsActive()) view->Apply(item);
    }
}

void UICustomization::RedrawChosen() {
    if (!_chosenUIItem || !_chosenUIItem->Content()) return;
    _chosenUIItem->Apply(_chosenUIItem->Content());
    // Needed for an item that is not fitted: Apply only reaches the buttons through the click it
    // makes for a fitted one.
    ShowButtonsFor(*_chosenUIItem->Content());
}

// Puts the sails of CurrentShip back on the map's ship. It does nothing if no sails were chosen or
// the chosen ones are those already fitted.
void UICustomization::RevertSails() {
    if (!_sailsChosenData || static_cast<int>(_sailsChosenData->Name) == CurrentShip.Skin) return;
    if (auto* map = PortMap()) map->SetShipSails(static_cast<SailsSkinType>(CurrentShip.Skin), CurrentShip.Category);
}

// The same for the flag, compared by BdIndex, the value the preview also sends to the map.
void UICustomization::RevertFlag() {
    if (!_flagChosenData || _flagChosenData->BdIndex == CurrentShip.Flag) return;
    if (auto* map = PortMap()) map->SetShipFlag(static_cast<FlagType>(CurrentShip.Flag));
}

}  // namespace Quorvane

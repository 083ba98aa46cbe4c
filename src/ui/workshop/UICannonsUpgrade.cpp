/*
 * Runs the workshop's gun section: choosing a gun, showing its levels, and buying upgrades or
 * premium guns. Choosing a mount or gun ends in Refresh, which asks the backend to install that
 * gun and redraws the panels from the answer. Upgrades and purchases send their own request and
 * then go through Refresh as well. The shared state is _shipId, _cannonState and _cannonsData; the
 * last holds what was loaded for one mount, so it has to be reloaded before a gun of the other
 * mount is shown. The classes at the end draw the same figures in other layouts.
 */
#include "ui/workshop/UICannonsUpgrade.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/actions/Actions.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/localization/Localization.h"
#include "model/PlayerData.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/shop/UIPriceButton.h"
#include "ui/workshop/UIWorkshop.h"
#include "ui/workshop/UIWorkshopUpgradeCannonsHelper.h"
#include "ui/workshop/WorkshopAnimations.h"
#include "ui/workshop/WorkshopInfoPanels.h"

namespace Quorvane {

using namespace Models;
namespace Helper = UIWorkshopUpgradeCannonsHelper;
using CannonType = WorkshopCannonType;

// Tells a won roll from a lost one by the changes that the backend reports. For ship 7 and the
// main mount it looks for a key that begins with "ships/7/main/", the calibre and the
// characteristic; a prefix is enough, so that a key further down, such as one for the level,
// counts too. A failed request, or a result that is no object, is false.
bool WeaponUpgradeTook(const TransactionResult& result, int shipId, std::string_view position, std::string_view calibre,
                       std::string_view characteristic) {
    if (!result.Success || !result.Result.IsObject()) return false;
    const std::string path = Format("ships/{0}/{1}/{2}/{3}", shipId, position, calibre, characteristic);
    return std::ranges::any_of(result.Result.Members(),
                               [&](const auto& member) { return member.first.starts_with(path); });
}

namespace {

// Null both for a missing price and for one that is not money, so callers need a single test.
const MoneyPrice* AsMoney(const PricePtr& price) {
    return price ? price->As<MoneyPrice>() : nullptr;
}

/// The list, the level and whether smaller is better, of one characteristic.
struct Characteristic {
    std::vector<double> values;
    // Runs parallel to values: entry n is the price stored with level n, so a step up from level
    // costs prices[level + 1].
    std::vector<PricePtr> prices;
    // As the state has it, not checked against the list; readers clamp it.
    int level = 0;
    bool reversed = false;
};

// Gives the three characteristics one shape, so that the panels need no case for each. Range is
// shown by its Maximum, the other two by Value. A type outside the three leaves the lists empty,
// which the panels take as nothing to draw.
Characteristic CharacteristicOf(const CannonData& data, const CannonState& state, CannonUpgradeType type) {
    Characteristic line;
    const auto take = [&line](const auto& levels, auto value, int level) {
        for (const auto& entry : levels) line.values.push_back(entry.*value), line.prices.push_back(entry.Price);
        line.level = level;
    };
    switch (type) {
        case CannonUpgradeType::Damage: take(data.Damage, &WeaponCharData::Value, state.Damage.Level); break;
        case CannonUpgradeType::Range: take(data.Range, &RangeCharData::Maximum, state.Range.Level); break;
        case CannonUpgradeType::Reload:
            take(data.Reload, &WeaponCharData::Value, state.Reload.Level);
            line.reversed = true;
            break;
    }
    return line;
}

// The kind is copied into the callback, because the dialog's link may be pressed after the price
// is gone. Without showBank the link does nothing.
void NoMoney(const MoneyPrice* price, bool showBank) {
    UIServices::UI().DialogWindow->ShowMessageLink(Loc("popup_nomoney_description"), Loc("popup_nomoney_ref"),
                                                   [kind = price ? price->Kind : std::string(), showBank] {
                                                       if (showBank) UIServices::UI().ShowBank(kind);
                                                   });
}

}  // namespace

// Throws when the type's mount has no data, which is the case to expect if the wrong tab was
// loaded. The throw inside the conditional leaves the other branch an lvalue, so the caller gets a
// reference to the data itself and no copy.
const CannonData& UICannonsUpgradeData::GetStaticData(CannonType type) const {
    switch (type) {
        case CannonType::NormalCannon: return MainData ? MainData->Ft36 : throw std::out_of_range("type");
        case CannonType::PremiumCannon: return MainData ? MainData->Ft42 : throw std::out_of_range("type");
        case CannonType::NormalFalconet: return SupportData ? SupportData->Ft8 : throw std::out_of_range("type");
        case CannonType::PremiumFalconet: return SupportData ? SupportData->Ft14 : throw std::out_of_range("type");
    }
    throw std::out_of_range("type");
}

const CannonState& UICannonsUpgradeData::GetCannonState(CannonType type) const {
    // Indexed by the enum's number, so the order must follow WorkshopCannonType. A negative value
    // turns into a huge index and fails the same range test.
    const CannonState* states[] = {Ft36, Ft42, Ft8, Ft14};
    const auto index = static_cast<size_t>(type);
    if (index >= std::size(states) || !states[index]) throw std::out_of_range("type");
    return *states[index];
}

// A list item

void UIWorkshopCannonItem::OnCreate() {
    UIServices::UIManager().Bind(clickedButton->Button(), itemEnum, [this] { OnClick(); });
}

void UIWorkshopCannonItem::OnClick() {
    CannonClicked.Raise(cannonType);
    selectedToggle->SetIsOn(true);
}

// The price block shows only for a gun that is not bought. A price that is not money is written as
// "-", though the button still receives it.
void UIWorkshopCannonItem::UpdatePrice(bool isBought, const PricePtr& price) {
    bottomBlock->SetActive(!isBought);
    if (!isBought && price) {
        const auto* money = AsMoney(price);
        costText->SetText(money ? Format("{0}", money->Value) : std::string("-"));
        clickedButton->Init(price);
    }
}

void UIWorkshopCannonItem::SetHighlightedState(bool highlighted) {
    // The whole group is cleared first, so passing false leaves no gun marked. The toggle is then
    // set without notifying, so its change handlers do not run for a mark made by code.
    if (auto* group = selectedToggle->Group()) group->SetAllTogglesOff();
    selectedToggle->SetIsOnWithoutNotify(highlighted);
}

// A characteristic's bar

void UIWorkshopCannonsUpgradePanel::OnCreate() {
    UIServices::UIManager().Bind(upgradeButton->Button(), buttonEnum, [this] { StartUpgrade(); });
}

// Draws the current and the next level as shares of the best value. With values 10, 12, 15 and
// level 1, the current fill is 12/15 = 0.8, the next is 1, and the text shows 12, 15 and +3. SetUp
// has to come first, as nothing is drawn without the static data.
void UIWorkshopCannonsUpgradePanel::UpdateInfo(const CannonState* state) {
    if (!state) throw std::invalid_argument("cannon's state should not be null!");
    if (!_cannonData) return;
    const Characteristic line = CharacteristicOf(*_cannonData, *state, valueType);
    if (line.values.empty()) return;
    const int count = static_cast<int>(line.values.size());
    // Bad data may put the level outside the list: the lookups and the last-level test must read the same one.
    const int level = std::clamp(line.level, 0, count - 1);
    const double current = line.values[level];
    const double max = line.values.back();
    const bool atMax = level >= count - 1;
    const double next = atMax ? max : line.values[level + 1];
    // There is no entry past the last level, so the price stays null there and the button is not
    // initialised with it.
    const PricePtr price = atMax ? nullptr : line.prices[level + 1];
    if (!atMax) upgradeButton->Init(price);

    // A best or current value of 0 gives an empty bar instead of a division by zero.
    const auto share = [](double part, double whole) { return whole > 0 ? static_cast<float>(part / whole) : 0.0f; };
    // Where smaller is better the fraction is turned over, so that the bar still grows with each
    // level: for 10, 8, 5 at level 0 the current fill is 5/10 = 0.5 and the next is 5/8 = 0.625.
    PlayFillAnimation(*currentLevelFill, line.reversed ? share(max, current) : share(current, max), 1,
                      YellowLineFillDuration, yellowAnimationCurve);
    PlayFillAnimation(*nextLevelFill, line.reversed ? share(max, next) : share(next, max), 1, GreenLineFillDuration,
                      greenAnimationCurve);
    upgradeButton->GetNode().SetActive(!atMax);
    maxLevelButton->SetActive(atMax);
    if (atMax) {
        amountText->SetText(Format("<color=#FBC459FF>{0}</color>", static_cast<float>(max)));
    } else {
        // A plus is written only for values that grow; a falling one brings its own minus, as in
        // -2 for a step from 10 to 8.
        amountText->SetText(Format("{0}<color=#FBC459FF> / {1}</color> <color=#79F22FFF>({2}{3})</color>",
                                   static_cast<float>(current), static_cast<float>(next), line.reversed ? "" : "+",
                                   ShipParamsForUI::Rounded(next - current, 3)));
    }
}

// The section

void UICannonsUpgrade::Init() {
    for (const auto& item : cannonItems) item->CannonClicked.Add(this, &UICannonsUpgrade::OnCannonChange);
    for (const auto& holder : cannonsUpgradePanels) {
        holder.UpgradePanel->OnUpgradeButtonClick.Add(this, &UICannonsUpgrade::BuyUpgrade);
    }
    cannonToggle->ValueChanged.Add(*this, [this](bool on) { SetCannon(on); });
    falconetToggle->ValueChanged.Add(*this, [this](bool on) { SetFalconet(on); });
    cannonInfoPanel->OnBuyClicked.Add(*this, [this] { OnBuyPremiumCannonClick(); });
}

void UICannonsUpgrade::LoadData(WorkshopTab mode) {
    _cannonsData = UIServices::UI().Workshop->GetCannonData(mode);
}

// An unknown ship leaves the section as it was. _shipId must be set before SetCannon, because that
// call leads to Refresh, which sends the id to the backend.
void UICannonsUpgrade::Setup(int shipId) {
    if (!BackendServices::Backend().HasShip(shipId)) return;
    LoadData(WorkshopTab::Cannon);
    _shipId = shipId;
    SetCannon(true);
    SetFalconet(false);
    // Coming back from the support mount runs the main mount's handler, and its mount request, once more.
    cannonToggle->SetIsOn(true);
    falconetToggle->SetIsOn(false);
}

// Switching off only hides the mount's parts; switching on loads its data and selects its
// installed gun. When the toggles swap, just the mount that comes on sends a request.
void UICannonsUpgrade::SetCannon(bool on) {
    cannonBackLines->SetActive(on);
    cannonHolder->SetActive(on);
    if (!on) return;
    LoadData(WorkshopTab::Cannon);
    SetupInit();
}

void UICannonsUpgrade::SetFalconet(bool on) {
    falconetBackLines->SetActive(on);
    falconetHolder->SetActive(on);
    if (!on) return;
    LoadData(WorkshopTab::Falconet);
    SetupInit();
}

void UICannonsUpgrade::SetupInit() {
    // Without a mount state there is no installed gun to select, so nothing is highlighted or
    // requested.
    if (!_cannonsData.MountState) return;
    ShowHighlightedCannon(Helper::CannonNameToCannonType(_cannonsData.MountState->Installed), true);
}

// More than a visual change: it also makes the gun the current one and, through Refresh, asks the
// backend to install it. If no item has this type, the marks are cleared but the request is still
// sent.
void UICannonsUpgrade::ShowHighlightedCannon(CannonType type, bool highlighted) {
    for (const auto& item : cannonItems) {
        if (auto* group = item->selectedToggle->Group()) group->SetAllTogglesOff();
    }
    const auto first = std::ranges::find(cannonItems, type, [](const auto& item) { return item->cannonType; });
    if (first != cannonItems.end()) (*first)->SetHighlightedState(highlighted);
    _cannonState = type;
    Refresh();
}

void UICannonsUpgrade::SetState(CannonType type) {
    _cannonState = type;
    Refresh();
}

// Uses the install request as a question too: success means that the gun is now fitted, while an
// ordinary refusal still draws the panels, with installed false, so that a gun can be viewed
// before it is bought.
void UICannonsUpgrade::Refresh() {
    const auto strings = Helper::CannonTypeToStrings(_cannonState);
    InstallPartAction(BackendServices::PlayerData(), {_shipId, strings.Position, strings.Caliber})
        .Execute(BackendServices::Backend(), Guard([this](const TransactionResult& result) {
                     std::string message = result.Message;
                     // The cast to unsigned char matters, since tolower is undefined for negative
                     // values, which a plain char of non-ASCII text can have.
                     std::ranges::transform(message, message.begin(), [](unsigned char c) { return std::tolower(c); });
                     // Refusals are told from errors by the text: a message such as "Network
                     // ERROR" stops here and leaves the view alone, while a refusal without that
                     // word goes on.
                     if (!result.Success && message.find("error") != std::string::npos) return;
                     // The mount is read again because the install may have changed it, and from
                     // the current gun's tab, so that the lookups in the next call find that gun's
                     // data.
                     LoadData(GetModeByCannonType(_cannonState));
                     UpdateInfoAndUpgradePanels(result.Success);
                     ShowInstalledCannon();
                 }),
                 true);
}

void UICannonsUpgrade::UpdateInfoAndUpgradePanels(bool installed) {
    const CannonData& data = _cannonsData.GetStaticData(_cannonState);
    const CannonState& state = _cannonsData.GetCannonState(_cannonState);
    cannonInfoPanel->ShowInfo(_cannonState, state, data);
    cannonInfoPanel->SetUpButtons(installed, data.Price);
    for (const auto& holder : cannonsUpgradePanels) {
        // Must precede UpdateInfo, which returns at once without static data and would otherwise
        // draw the former gun's lists.
        holder.UpgradePanel->SetUp(data);
        holder.UpgradePanel->UpdateInfo(&state);
    }
}

void UICannonsUpgrade::ShowInstalledCannon() {
    const MountState& mount = *_cannonsData.MountState;
    const WorkshopTab selectedMode = GetModeByCannonType(_cannonState);
    for (const auto& item : cannonItems) {
        const auto strings = Helper::CannonTypeToStrings(item->cannonType);
        item->SetInstalledState(strings.Caliber == mount.Installed);
        // The installed mark is set on every item, but prices only on those of the selected tab:
        // _cannonsData was loaded for that tab, and GetStaticData throws for a mount whose data is
        // absent.
        if (GetModeByCannonType(item->cannonType) != selectedMode) continue;
        const bool bought = mount.Has(strings.Caliber);
        item->UpdatePrice(bought, _cannonsData.GetStaticData(item->cannonType).Price);
    }
}

// Checks the price here, before any request, and pays through the action. Whether the roll is won
// or lost, Refresh then shows the level that the backend holds.
void UICannonsUpgrade::BuyUpgrade(CannonUpgradeType upgradeType) {
    const auto strings = Helper::CannonTypeToStrings(_cannonState);
    const std::string shipName = BackendServices::Backend().GetShipName(_shipId);
    const std::string characteristic(WeaponCharName(upgradeType));
    const std::string path = "upgrade/" + shipName + "/" + strings.Caliber + "/" + characteristic;
    const CannonData& data = _cannonsData.GetStaticData(_cannonState);
    const int nextLevel = Helper::GetNextLevel(data, _cannonsData.GetCannonState(_cannonState), upgradeType);
    const PricePtr price = data.GetUpgradePrice(upgradeType, nextLevel);
    // The price converts to the showBank flag: the dialog leads to the bank for a money price, and
    // its link does nothing when there is no price or another type.
    if (!price || !price->Check(BackendServices::PlayerData()))
        return ExecuteNotEnoughMoneyAction(AsMoney(price), AsMoney(price));

    // Copied, since the section may have moved to another ship by the time the answer comes, and
    // the reported keys contain the id that was sent.
    const int shipId = _shipId;
    UpgradeWeaponAction(BackendServices::PlayerData(), {shipId, strings.Position, strings.Caliber, characteristic})
        .Execute(BackendServices::Backend(),
                 Guard([this, path, price, shipName, strings, characteristic, nextLevel,
                        shipId](const TransactionResult& result) {
                     // A lost roll is paid for and answers success: what counts is whether the level rose.
                     const bool took =
                         WeaponUpgradeTook(result, shipId, strings.Position, strings.Caliber, characteristic);
                     // Money and outcome are reported only when the backend accepted the request;
                     // a lost roll counts here as well, with took false.
                     if (result.Success) {
                         if (const auto* money = AsMoney(price)) {
                             AnalyticsData::ChangeMoney(path, "upgrade", *money, GetNode().Name());
                         }
                         AnalyticsData::CannonUpgradeResult(took, shipName, strings.Caliber, characteristic, nextLevel);
                     }
                     // A lost roll shows as the refreshed, unchanged level.
                     Refresh();
                 }),
                 true);
}

void UICannonsUpgrade::OnBuyPremiumCannonClick() {
    const auto strings = Helper::CannonTypeToStrings(_cannonState);
    const std::string shipName = BackendServices::Backend().GetShipName(_shipId);
    const std::string path = "buy/" + shipName + "/" + strings.Caliber;
    // The local price keeps what money points to within reach for the checks below.
    const PricePtr price = _cannonsData.GetStaticData(_cannonState).Price;
    const MoneyPrice* money = AsMoney(price);
    if (!money) return Log::Error("Price of {} of ship {} is null!", strings.ToString(), shipName);
    if (!money->Check(BackendServices::PlayerData())) return ExecuteNotEnoughMoneyAction(money, true);

    // A copy by value for the callback, which runs after the local price is gone.
    const MoneyPrice paid = *money;
    BuyPremiumPartAction(BackendServices::PlayerData(), {_shipId, strings.Position, strings.Caliber})
        .Execute(BackendServices::Backend(),
                 Guard([this, path, paid, strings, shipName](const TransactionResult& result) {
                     const std::string name = GetNode().Name();
                     // A refused purchase is only logged: no money event is sent and the view is
                     // not refreshed.
                     if (!result.Success) {
                         return Log::Warning(
                             "{} FAILED to buy {} reason = {}: path == {}, price.kind == {}, price.value = {}, "
                             "this.name == {}",
                             name, strings.ToString(), result.Message, path, paid.Kind, paid.Value, name);
                     }
                     Log::Info("{} buy {} prem cannon: path == {}, price.kind == {}, price.value = {}, this.name == {}",
                               name, strings.ToString(), path, paid.Kind, paid.Value, name);
                     AnalyticsData::ChangeMoney(path, "buy", paid, name);
                     // Asks for the install of the gun that was just bought, if it is still the
                     // current one, and redraws its buttons and price.
                     Refresh();
                 }),
                 true);
}

void UICannonsUpgrade::ExecuteNotEnoughMoneyAction(const MoneyPrice* price, bool showBank) {
    NoMoney(price, showBank);
}

void UICannonsUpgrade::PlayCannonUpgradeAppearAnimation() {
    upgradeTabAnimations->PlayAppearAnimation();
}

// The other two layouts of a gun's figures

void UIUpgradeCannonPanel::Init() {
    // The id is the line's index, the control's id and the number of the CannonUpgradeType, so the
    // layout's three lines must stand in the enum's order.
    for (int id = 0; id < 3; ++id) {
        UIServices::UIManager().Bind(
            lines[id].price->Button(), UIEnums::UIWorkshop_UpgradeState,
            [this, id] { UpgradeButtonClick.Raise(static_cast<CannonUpgradeType>(id)); }, id);
    }
}

void UIUpgradeCannonPanel::Setup(const CannonData* cannonData) {
    if (!cannonData) throw std::invalid_argument("cannon's static data should not be null!");
    _cannonData = cannonData;
}

// Unlike the bars of the upgrade section, the fill here shows how many levels are done, not how
// good the value is: level 2 of a list of 5 gives 2/4 = 0.5. A list with one entry counts as full,
// which also avoids dividing by zero. Setup must have supplied the static data.
void UIUpgradeCannonPanel::Refresh(const CannonState* state) {
    if (!state) throw std::invalid_argument("cannon's state should not be null!");
    if (!_cannonData) return;
    for (int id = 0; id < 3; ++id) {
        const auto type = static_cast<CannonUpgradeType>(id);
        const Characteristic line = CharacteristicOf(*_cannonData, *state, type);
        Line& view = lines[id];
        const int count = static_cast<int>(line.values.size());
        if (count == 0) continue;
        // The level is held inside the list, so level + 1 below is a valid index whenever atMax is
        // false.
        const int level = std::clamp(line.level, 0, count - 1);
        const bool atMax = level >= count - 1;
        view.fill->SetFillAmount(count > 1 ? static_cast<float>(level) / static_cast<float>(count - 1) : 1.0f);
        view.price->GetNode().SetActive(!atMax);
        view.onMax->SetActive(atMax);
        if (atMax) {
            view.text->SetText(Format("<color=#FBC459FF>{0}</color>", static_cast<float>(line.values.back())));
            continue;
        }
        view.price->Init(line.prices[level + 1]);
        const double current = line.values[level], next = line.values[level + 1];
        // Reload falls as it improves, so the difference carries its own minus and gets no plus;
        // its figures are also rounded to two places.
        if (type == CannonUpgradeType::Reload) {
            view.text->SetText(Format("{0}<color=#FBC459FF> / {1}</color> <color=#79F22FFF>({2})</color>",
                                      ShipParamsForUI::Rounded(current, 2), ShipParamsForUI::Rounded(next, 2),
                                      ShipParamsForUI::Rounded(next - current, 2)));
        } else {
            view.text->SetText(Format("{0}<color=#FBC459FF> / {1}</color> <color=#79F22FFF>(+{2})</color>",
                                      static_cast<float>(current), static_cast<float>(next),
                                      static_cast<float>(next - current)));
        }
    }
}

void UIBuyPremiumCannonPanel::Init() {
    UIServices::UIManager().Bind(buyButton->Button(), UIEnums::UIWorkshop_BuyPremiumCannon,
                                 [this] { BuyPremiumCannonClick.Raise(); });
}

// Shows the figures of the first entry of each list, that is, the gun as it is before upgrades. An
// empty list gives an empty text, and without data all three texts are cleared and the button is
// left alone.
void UIBuyPremiumCannonPanel::Refresh() {
    if (!_cannonData) {
        for (const auto& text : {damage, range, reload}) text->SetText({});
        return;
    }
    const auto& data = *_cannonData;
    damage->SetText(data.Damage.empty() ? std::string() : Format("{0}", static_cast<float>(data.Damage[0].Value)));
    range->SetText(data.Range.empty() ? std::string() : Format("{0}", data.Range[0].Maximum));
    reload->SetText(data.Reload.empty() ? std::string() : Format("{0}", static_cast<float>(data.Reload[0].Value)));
    buyButton->Init(data.Price);
}

}  // namespace Quorvane

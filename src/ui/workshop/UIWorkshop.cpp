/*
 * Runs the workshop screen: it moves between the selection view and the sections, supplies data of
 * the chosen ship and sends part upgrades to the backend. _shipInfo names that ship, so it must be
 * set before anything is refreshed, and _prevMode holds the view last entered, with None for no
 * view. Starting an upgrade goes through OnPartUpgradeStart, TryUpgradePart and UpgradePart, which
 * check the one-at-a-time rule, check the money and send the action; a skip does its check and
 * action in TrySkipUpgradePart. The ship stepper and the toggle group at the end report choices
 * through events.
 */
#include "ui/workshop/UIWorkshop.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/PlayerFeatureGroups.h"
#include "backend/actions/Actions.h"
#include "base/Log.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/data/FeatureGroups.h"
#include "model/rest/StaticRecords.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MapMenu.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/cameras/SceneCamera.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/UIExtensions.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/port/UIPlayerHeader.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/workshop/UICannonsUpgrade.h"
#include "ui/workshop/UICustomization.h"
#include "ui/workshop/UIWorkshopShipUpgradeTab.h"
#include "ui/workshop/UpgradeRestrictionPopup.h"
#include "ui/workshop/WorkshopAnimations.h"

namespace Quorvane {

using namespace Models;

namespace {

constexpr float SectionDelay = 0.2f;
// Used when the view changes; a change of ship passes 0 instead.
constexpr float FovDuration = 0.8f;

// The player's amount of the price's currency, as text for the log. A currency without an entry
// gives an empty string, not "0".
std::string Balance(const MoneyPrice& price) {
    const JsonView balance = BackendServices::PlayerData().Find("money/" + price.Kind);
    return balance.IsNull() ? std::string() : std::to_string(Json::ToObject<int>(balance));
}

// Accepts an unset reference, so a layout may leave out the cannon or customisation tab node.
void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

}  // namespace

// These names end up in UpgradePartAction and in the analytics paths, so changing one changes what
// is sent. An unlisted mode gives an empty string.
std::string UIWorkshop::ModeToString(Mode mode) {
    switch (mode) {
        case Mode::Hull: return PartNames::Hull;
        case Mode::Sail: return PartNames::Sail;
        case Mode::Wheel: return PartNames::Handweel;
        case Mode::Cannon: return "cannon";
        case Mode::Falconet: return "falconet";
        case Mode::Customization: return "customization";
        default: return {};
    }
}

void UIWorkshop::OnSpawn() {
    for (const UIWorkshopSelectionButton& entry : selectionButtons) {
        // The mode is copied into the handler, because entry is gone once the loop is over.
        UIServices::UIManager().Bind(entry.SelecetionButton, entry.ButtonEnum,
                                     [this, mode = entry.workshopMode] { SetWorkShopMode(mode); });
    }
    cannonsUpgrade->Init();
    customization->Init();
    UIServices::UIManager().Bind(backButton, UIEnums::UIWorkshop_backbutton, [this] { OnBackButtonClick(); });
}

void UIWorkshop::OnEnable() {
    BaseUICloseable::OnEnable();
    shipChangePanel->OnShipChange.Add(this, &UIWorkshop::OnShipChanged);
}

// Undoes OnEnable in reverse, with the base class last. The camera is given back here too, so it
// does not stay locked when the screen is disabled without the back button. It is looked up and
// tested, as it may no longer exist.
void UIWorkshop::OnDisable() {
    shipChangePanel->OnShipChange.Remove(this, &UIWorkshop::OnShipChanged);
    if (auto* camera = CoreServices::Find<MenuCamera>()) camera->SetCameraInteractableState(true);
    BaseUICloseable::OnDisable();
}

void UIWorkshop::OnShow() {
    titleAnimation->PlayAppearAnimation();
    // The ship comes first: the panel's Init and Refresh below both read _shipInfo. The three
    // subscriptions are removed in OnHide, and one added here needs its Remove there, or it would
    // pile up with each showing.
    SetShip(BackendServices::Backend().CurrentShip());
    shipUpgradeTab->PartUpgradeStart.Add(this, &UIWorkshop::OnPartUpgradeStart);
    shipUpgradeTab->PartUpgradeSkip.Add(this, &UIWorkshop::OnPartUpgradeSkip);
    shipUpgradeTab->PartUpgradeFinished.Add(this, &UIWorkshop::Refresh);
    shipChangePanel->Init(_shipInfo.shipID, _shipInfo.nameOfShip);
    Refresh();
    StartRoutine(EnterIfNobodyDid());
}

// Whoever opens the workshop sets up its first view. One that only switched the state gets the selection anyway.
Routine UIWorkshop::EnterIfNobodyDid() {
    co_await Wait::NextFrame();
    // The main menu switches the state once its panels have slid away.
    if (UIServices::UI().State() != UIRoot::UIState::Workshop) co_await Wait::Seconds(1);
    // Checked after the waits, since in the meantime someone may have entered a view or the screen
    // may have closed.
    if (_prevMode != WorkshopMode::None || !Showed()) co_return;
    if (UIServices::UI().State() != UIRoot::UIState::Workshop) UIServices::UI().ShowWorkshop();
    PresentationServices::MenuCamera().SetCameraInteractableState(false);
    PlayCameraFlyAnimation();
    SetWorkShopMode(WorkshopMode::Selection);
}

// Puts the sections and the selection away as well, so the next showing starts with none of them
// visible.
void UIWorkshop::OnHide() {
    Boot::SceneCamera().ResetFov();
    customization->Hide();
    SetActive(customisationTab, false);
    shipUpgradeTab->GetNode().SetActive(false);
    SetActive(cannonsUpgradeTab, false);
    selectionTab->GetNode().SetActive(false);
    shipUpgradeTab->PartUpgradeStart.Remove(this, &UIWorkshop::OnPartUpgradeStart);
    shipUpgradeTab->PartUpgradeSkip.Remove(this, &UIWorkshop::OnPartUpgradeSkip);
    shipUpgradeTab->PartUpgradeFinished.Remove(this, &UIWorkshop::Refresh);
}

void UIWorkshop::HandleHardwareBackButton(FlagEventArgs& press) {
    // The flag marks the press as handled. One that is already taken is left alone, and a fresh
    // one is claimed before going back, so that one press does not act twice.
    if (press.flag) return;
    press.flag = true;
    UIServices::UI().GoBack();
}

void UIWorkshop::PlayCameraFlyAnimation() {
    cameraFlyAnimations->PlayTargetAnimationWithDelay(WorkshopMode::Selection, SectionDelay);
}

void UIWorkshop::HideSections() {
    SetActive(cannonsUpgradeTab, false);
    shipUpgradeTab->GetNode().SetActive(false);
    SetActive(customisationTab, false);
}

void UIWorkshop::SetWorkShopMode(WorkshopMode mode) {
    // Sections are hidden before the new view is chosen, so two never show together. The selection
    // tab is not among them; PlayAnimationDependOnMode switches it case by case.
    HideSections();
    PlayAnimationDependOnMode(mode);
}

void UIWorkshop::PlayAnimationDependOnMode(WorkshopMode mode) {
    EventsManager& events = CoreServices::EventsManager();
    Node& selection = selectionTab->GetNode();
    // Leaving returns before the field of view is touched. With _prevMode back at None, the next
    // Selection counts as a first entry.
    if (mode == WorkshopMode::None) {
        selection.SetActive(false);
        _prevMode = mode;
        return;
    }
    PresentationServices::MenuCamera().SetFOVForCurrentShipCategory(FovDuration);
    switch (mode) {
        case WorkshopMode::Selection:
            // Coming back from a section, the selection waits for the camera flight. On a first
            // entry it shows at once, as whoever enters starts the flight separately, as
            // EnterIfNobodyDid does.
            if (_prevMode != WorkshopMode::None) {
                cameraFlyAnimations->DoActionAfterDelayWhileAnimationPlaying(
                    mode, SectionDelay, Guard([&selection] { selection.SetActive(true); }));
            } else {
                selection.SetActive(true);
            }
            events.Raise(EventLogic::GoToWorkshop);
            if (auto& header = UIServices::UI().PlayerHeader) {
                header->Show();
                header->Hide();
            }
            break;
        case WorkshopMode::CannonUpgrade:
            events.Raise(EventLogic::GoToUpgradeTab);
            selection.SetActive(false);
            cameraFlyAnimations->DoActionAfterDelayWhileAnimationPlaying(
                mode, SectionDelay, Guard([this] {
                    SetActive(cannonsUpgradeTab, true);
                    cannonsUpgrade->PlayCannonUpgradeAppearAnimation();
                }));
            // Called directly and not in the callback, so the guns of the current ship are set up
            // without waiting for the delay.
            cannonsUpgrade->Setup(_shipInfo.shipID);
            break;
        case WorkshopMode::ShipUpgrade:
            events.Raise(EventLogic::GoToUpgradeTab);
            selection.SetActive(false);
            cameraFlyAnimations->DoActionAfterDelayWhileAnimationPlaying(
                mode, SectionDelay, Guard([this] {
                    shipUpgradeTab->GetNode().SetActive(true);
                    shipUpgradeTab->PlayShipUpgradeAppearAnimation();
                }));
            break;
        case WorkshopMode::Customisation: {
            auto& flights = customization->SubTabCameraFlyAnimations();
            // This flight takes its target from the customisation sub-tab instead of the mode
            // alone. The selection is hidden in the callback here, so it stays visible until the
            // delay is over.
            cameraFlyAnimations->DoActionAfterDelayWhileAnimationPlaying(
                mode, flights.GetTargetRotation(), flights.GetTargetPosition(), SectionDelay, false,
                Guard([this, &selection] {
                    selection.SetActive(false);
                    SetActive(customisationTab, true);
                    customization->SubTabCameraFlyAnimations().SetFOVForCurrentShip(false);
                    customization->Show();
                    customization->PlayAppearAnimation();
                }));
            break;
        }
        default: throw std::out_of_range("mode");
    }
    // Set last, because the Selection case above still needs the view being left.
    _prevMode = mode;
}

// Gathers what an upgrade widget needs for one part: label key, the player's level state and the
// list of levels. Gun and customisation modes give empty data, and modes outside the known ones
// throw.
UIShipPartUpgradeData UIWorkshop::GetPartData(Mode mode) const {
    UIShipPartUpgradeData data;
    if (mode == Mode::Cannon || mode == Mode::Falconet || mode == Mode::Customization) return data;
    if (mode != Mode::Hull && mode != Mode::Sail && mode != Mode::Wheel) throw std::out_of_range("mode");
    const StateShip& ship = BackendServices::Backend().GetPlayerShip(_shipInfo.shipID);
    const MoravelData* template_ = BackendServices::CommonData().GetShipDataSafe(_shipInfo.shipID);
    // The part is taken by reference because pointers to its levels are stored; pointers into a
    // copy would dangle. They hold only as long as the common data keeps the levels in place.
    const auto levels = [&data](const auto& part) {
        for (const auto& level : part.Levels) data.PartLevelsData.push_back(&level);
    };
    switch (mode) {
        case Mode::Hull:
            data.PartStatNameLocKey = "work_shop_strength";
            data.PartLevelState = ship.Hull;
            // Without ship data the level list stays empty, and UIShipPartUpgrade::Refresh then
            // returns without drawing.
            if (template_) levels(template_->Hull);
            break;
        case Mode::Sail:
            data.PartStatNameLocKey = "work_shop_speed";
            data.PartLevelState = ship.Sail;
            if (template_) levels(template_->Sail);
            break;
        // Only Wheel can get here, since the checks above have dealt with the other modes.
        default:
            data.PartStatNameLocKey = "ship_stats_turn";
            data.PartLevelState = ship.Handweel;
            if (template_) levels(template_->Handweel);
    }
    return data;
}

UICannonsUpgradeData UIWorkshop::GetCannonData(Mode mode) const {
    UICannonsUpgradeData data;
    // Relies on Customization being the last real tab in the enum. Part tabs pass this check and
    // get empty data below.
    if (static_cast<int>(mode) > static_cast<int>(Mode::Customization)) throw std::out_of_range("mode");
    if (mode != Mode::Cannon && mode != Mode::Falconet) return data;
    const StateShip& ship = BackendServices::Backend().GetPlayerShip(_shipInfo.shipID);
    const MoravelData* template_ = BackendServices::CommonData().GetShipDataSafe(_shipInfo.shipID);
    if (mode == Mode::Cannon) {
        // Just pointers are handed out, into the player's ship and the ship data, so the result
        // should be used soon and not kept. Only the fields of the chosen mount are filled.
        data.MountState = &ship.Main;
        data.Ft36 = &ship.Main.Ft36;
        data.Ft42 = &ship.Main.Ft42;
        if (template_) data.MainData = &template_->Main;
    } else {
        data.MountState = &ship.Support;
        data.Ft8 = &ship.Support.Ft8;
        data.Ft14 = &ship.Support.Ft14;
        if (template_) data.SupportData = &template_->Support;
    }
    return data;
}

// For changes that reach beyond the part tab, such as another ship or a finished action. Refresh
// alone redraws the ship upgrade tab.
void UIWorkshop::ForceRefresh() {
    customization->ForceRefresh();
    cannonsUpgrade->Setup(_shipInfo.shipID);
    shipChangePanel->Init(_shipInfo.shipID, _shipInfo.nameOfShip);
    Refresh();
}

void UIWorkshop::Refresh() {
    shipUpgradeTab->Refresh();
}

void UIWorkshop::SetOpenState(Mode mode) {
    // Choosing the open tab again does nothing, so it cannot serve as a way to redraw; Refresh is
    // there for that.
    if (mode == workshopMode) return;
    workshopMode = mode;
    Refresh();
}

void UIWorkshop::OnBackButtonClick() {
    if (auto& header = UIServices::UI().PlayerHeader) header->Show();
    UIServices::UI().GoBack();
    // Going to None hides the sections and the selection and marks the screen as not entered. The
    // camera is reset and unlocked after that.
    SetWorkShopMode(WorkshopMode::None);
    PresentationServices::MenuCamera().Reset();
    PresentationServices::MenuCamera().SetCameraInteractableState(true);
    CoreServices::EventsManager().Raise(EventLogic::BackFromWorkshop);
}

void UIWorkshop::OnShipChanged(int id) {
    // Must come first, as ForceRefresh reads the new ship from _shipInfo.
    SetShip(id);
    UIExtensions::ChangeCurrentShip(id);
    if (auto* map = PresentationServices::MapMenu()) map->ViewShip(id);
    ForceRefresh();
    PresentationServices::MenuCamera().SetFOVForCurrentShipCategory(0);
    // The open view stays open, so the camera is sent again to the target of that same view for
    // the new ship. With no view entered there is nothing to aim at.
    if (_prevMode != WorkshopMode::None) cameraFlyAnimations->PlayTargetAnimation(_prevMode, true);
    // Customisation has a target of its own in its sub-tab, so the flight is repeated with that
    // rotation and position and without delay.
    if (_prevMode == WorkshopMode::Customisation) {
        auto& flights = customization->SubTabCameraFlyAnimations();
        customization->CheckFallbackFlagAndSails();
        cameraFlyAnimations->DoActionAfterDelayWhileAnimationPlaying(
            WorkshopMode::Customisation, flights.GetTargetRotation(), flights.GetTargetPosition(), 0, true,
            Guard([this] { customization->SubTabCameraFlyAnimations().SetFOVForCurrentShip(true); }));
    }
}

UIWorkshop::Mode UIWorkshop::GetUpgradingMode(Mode mode) const {
    // Depends on hull, sail and wheel being the first three tabs: guns and customisation yield
    // Unknown and so are not held back. For a part, all three are looked at, the asked one
    // included.
    if (static_cast<int>(mode) > static_cast<int>(Mode::Wheel)) return Mode::Unknown;
    const StateShip& ship = BackendServices::Backend().GetPlayerShip(_shipInfo.shipID);
    const PlayerData& player = BackendServices::PlayerData();
    if (ship.Hull.IsUpgrading(player)) return Mode::Hull;
    if (ship.Sail.IsUpgrading(player)) return Mode::Sail;
    if (ship.Handweel.IsUpgrading(player)) return Mode::Wheel;
    return Mode::Unknown;
}

void UIWorkshop::OnPartUpgradeStart(const MoneyPrice& price, Mode mode) {
    const auto setting =
        BackendServices::Backend().PlayerGroups().GetSetting<ShipUpgradeFeatureSetting>(FeatureType::ShipUpgrade);
    // Without a setting for the player's group, parts may upgrade side by side. Under Sequence, a
    // sail request while the hull is upgrading opens the popup with the hull's data and sends
    // nothing.
    const ShipUpgradeType rule = setting ? setting->UpgradeType : ShipUpgradeType::Parallel;
    if (rule == ShipUpgradeType::Sequence) {
        const Mode upgrading = GetUpgradingMode(mode);
        if (upgrading != Mode::Unknown) {
            UpgradeRestrictionPopupData data;
            data.data = GetPartData(upgrading);
            data.stat = upgrading;
            data.shipId = _shipInfo.shipID;
            UIServices::PopupWindowService().ShowPopup(restrictionPopup, std::move(data), true);
            return;
        }
    }
    TryUpgradePart(mode, price);
}

void UIWorkshop::TryUpgradePart(Mode mode, const MoneyPrice& price) {
    if (price.Check(BackendServices::PlayerData())) return UpgradePart(mode);
    Log::Info("{} TryUpgradePart: not enough money! Required = {}, have = {}", GetNode().Name(), price.Value,
              Balance(price));
    // Missing silver can be bought with gold on the spot, and a successful exchange goes straight
    // on to the upgrade. For other currencies the dialog links to the bank, and the player has to
    // start the upgrade again.
    if (price.Kind == MoneyKinds::Silver) {
        UIServices::UI().ShowMoneyExchangePopup(price.Value, Rest::ExchangePriceType::Gold,
                                                Rest::ExchangePriceType::Silver, Guard([this, mode](bool exchanged) {
                                                    if (exchanged) UpgradePart(mode);
                                                }));
        return;
    }
    UIServices::UI().DialogWindow->ShowMessageLink(Loc("popup_nomoney_description"), Loc("popup_nomoney_ref"),
                                                   [kind = price.Kind] { UIServices::UI().ShowBank(kind); });
}

void UIWorkshop::UpgradePart(Mode mode) {
    const UIShipPartUpgradeData part = GetPartData(mode);
    // Read before the action runs, so the analytics path carries the level the upgrade starts
    // from, while upgradeLvl is the one it leads to.
    const int level = part.PartLevelState.GetLevel(BackendServices::PlayerData());
    const std::string partName = ModeToString(mode);
    const std::string path = Format("start_upgrade/{0}/{1}/{2}", _shipInfo.nameOfShip, partName, level);
    const int upgradeLvl = level + 1;
    const PartLevelData* next =
        std::cmp_less(upgradeLvl, part.PartLevelsData.size()) ? part.PartLevelsData[upgradeLvl] : nullptr;
    const PricePtr price = next ? next->Price : nullptr;
    const std::string ship = _shipInfo.nameOfShip;
    UpgradePartAction(BackendServices::PlayerData(), {_shipInfo.shipID, partName})
        .Execute(BackendServices::Backend(),
                 Guard([this, path, price, partName, upgradeLvl, ship](const TransactionResult& result) {
                     if (result.Success) {
                         AnalyticsData::ShipUpgradeStart(ship, partName, upgradeLvl);
                         CoreServices::EventsManager().Raise(EventLogic::UpgradeShipPart);
                         if (const auto* money = price ? price->As<MoneyPrice>() : nullptr) {
                             AnalyticsData::ChangeMoney(path, "start_upgrade", *money, GetNode().Name());
                         }
                     } else {
                         Log::Warning("{} TryUpgradePart FAILED: reason = {}", GetNode().Name(), result.Message);
                     }
                     // Runs on success and on failure, so the screen shows the player's data as it
                     // is after the attempt.
                     ForceRefresh();
                 }),
                 true);
}

void UIWorkshop::TrySkipUpgradePart(Mode mode, const MoneyPrice& price) {
    // Unlike a start, a skip offers no exchange for silver: any shortage leads to the dialog with
    // the bank link.
    if (!price.Check(BackendServices::PlayerData())) {
        Log::Info("{} TrySkipUpgradePart: not enough money! Required = {}, have = {}", GetNode().Name(), price.Value,
                  Balance(price));
        UIServices::UI().DialogWindow->ShowMessageLink(Loc("popup_nomoney_description"), Loc("popup_nomoney_ref"),
                                                       [kind = price.Kind] { UIServices::UI().ShowBank(kind); });
        return;
    }
    const std::string partName = ModeToString(mode);
    const int level = GetPartData(mode).PartLevelState.GetLevel(BackendServices::PlayerData());
    const std::string path = Format("skip_upgrade/{0}/{1}/{2}", _shipInfo.nameOfShip, partName, level);
    // The same action with the same ship and part as for a start; no flag here says that it is a
    // skip. The price passed in serves the money check, the analytics and the log, and is not part
    // of the action.
    UpgradePartAction(BackendServices::PlayerData(), {_shipInfo.shipID, partName})
        .Execute(BackendServices::Backend(), Guard([this, path, price](const TransactionResult& result) {
                     if (result.Success) {
                         AnalyticsData::ChangeMoney(path, "skip_upgrade", price, GetNode().Name());
                         CoreServices::EventsManager().Raise(EventLogic::SkipUpgradeShipPart);
                     } else {
                         Log::Error("{} TrySkipUpgradePart FAILED: reason = {}, skipUpgradePrice.Value = {}",
                                    GetNode().Name(), result.Message, price.Value);
                     }
                     ForceRefresh();
                 }),
                 true);
}

// The stepper and the toggles

void UIWorkshopShipChangePanel::OnCreate() {
    UIServices::UIManager().Bind(nextShipButton, UIEnums::UIWorkshop_NextShipButton, [this] { GetNextShip(); });
    UIServices::UIManager().Bind(prevShipButton, UIEnums::UIWorkshop_PrevShipButton, [this] { GetPrevShip(); });
}

void UIWorkshopShipChangePanel::Init(int shipId, const std::string& name) {
    _shipIds = ShipParamsForUI::OwnedShipsStrongestFirst();
    const auto found = std::ranges::find(_shipIds, shipId);
    // A ship that is not in the owned list gets -1, which Step treats as a place outside the list.
    _currentIndex = found == _shipIds.end() ? -1 : static_cast<int>(found - _shipIds.begin());
    shipName->SetText(name);
}

void UIWorkshopShipChangePanel::GetNextShip() {
    Step(+1);
}

void UIWorkshopShipChangePanel::GetPrevShip() {
    Step(-1);
}

void UIWorkshopShipChangePanel::Step(int by) {
    if (_shipIds.empty()) return;
    const int count = static_cast<int>(_shipIds.size());
    // From a ship that is not in the list, forward is the first and back the last.
    _currentIndex = _currentIndex < 0 ? (by > 0 ? 0 : count - 1) : (_currentIndex + by + count) % count;
    OnShipChange.Raise(_shipIds[_currentIndex]);
}

std::vector<Ref<Toggle>> UIWorkshopModeToggleGroup::Toggles() const {
    // The position in this list is the tab number: Init casts it to WorkshopTab and Setup uses the
    // tab as an index. The order therefore has to follow the enum.
    return {hullToggle, sailToggle, wheelToggle, cannonToggle, falconetToggle, customizationToggle};
}

void UIWorkshopModeToggleGroup::Init() {
    // Clearing comes before binding, so on a first Init it cannot reach the handlers added below.
    modeButtonsToggleGroup->SetAllTogglesOff();
    const auto toggles = Toggles();
    for (size_t id = 0; id < toggles.size(); ++id) {
        UIServices::UIManager().Bind(
            toggles[id], UIEnums::UIWorkshop_ModeChange,
            [this, id](const auto&...) { ModeChanged.Raise(static_cast<WorkshopTab>(id)); }, static_cast<int>(id));
    }
}

void UIWorkshopModeToggleGroup::Setup(WorkshopTab defaultMode) {
    const auto toggles = Toggles();
    const auto id = static_cast<size_t>(defaultMode);
    // A value past the last toggle is ignored. A negative one would be too, since it turns into a
    // huge size_t.
    if (id < toggles.size()) toggles[id]->SetIsOn(true);
}

}  // namespace Quorvane

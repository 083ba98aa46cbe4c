/*
 * Joins the battle screen's widgets to the game: presses become events, calls on the player or
 * calls to the input listeners, while reload times and damage come in through public methods and
 * go out to the gauges. The layout has to set the widget references before OnSpawn, which
 * dereferences them to subscribe. Each showing picks the control scheme afresh and switches the
 * input manager off, for OnMatchStarted to switch on again. Reload windows are kept per broadside,
 * written by AddCooldown and read by UpdateShootCooldown for the sector in hand.
 */
#include "ui/battle_hud/UIBattle.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/BattleServices.h"
#include "battle/IBattleInputListener.h"
#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/cameras/ShipCameras.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "model/builders/ShipDummy.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/Gauges.h"
#include "ui/battle_hud/HudHelpers.h"
#include "ui/battle_hud/UIAbility.h"
#include "ui/battle_hud/UIScope.h"
#include "ui/battle_hud/controls/BattleInputManager.h"
#include "ui/battle_hud/controls/ButtonSchemes.h"
#include "ui/battle_hud/damage/UIDamage.h"
#include "ui/battle_hud/guns/AmmoTypePanel.h"
#include "ui/battle_hud/guns/UIBattleFireControl.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/port/UISettingsBattle.h"
#include "ui/shipyard/ShipParamsForUI.h"

namespace Quorvane {
namespace {

using Contracts::ConsumeType;

// Every call of ShowDamage flashes with this same strength, however hard the hit was.
constexpr float HitFlashPower = 0.5f;

// Raises two events in a fixed order: first the specific command, then the general UseConsumable
// with the type. A press on the hull repair thus raises RepairHull and after it UseConsumable with
// Plank. The sound follows whatever the handlers did.
void UseConsumable(EventLogic command, ConsumeType type) {
    CoreServices::EventsManager().Raise(command);
    CoreServices::EventsManager().Raise(EventLogic::UseConsumable, type);
    UISound::Post("UI_ClickBattleAbility");
}

void ToggleZoom() {
    CoreServices::EventsManager().Raise(EventLogic::ZoomBtn);
    UISound::Post("UI_ClickBattleZoom");
}

}  // namespace

void UIBattle::OnSpawn() {
    BindTutorialAnchors();
    fireCurrentSectorButton->Clicked.Add(this, &UIBattle::OnFireCurrentSector);
    ammoPanel->OnTypeChanged.Add(this, &UIBattle::ChangePlayerAmmo);
    repairSails->Button().Clicked.Add(this, &UIBattle::OnRepairSailsClick);
    repairHulls->Button().Clicked.Add(this, &UIBattle::OnRepairHullClick);
    speedBuff->Button().Clicked.Add(this, &UIBattle::OnSpeedBuff);

    // Gives every side a finished window, MaxSide included, because AddCooldown and
    // UpdateShootCooldown look sides up with `at`, which throws for a missing key.
    for (int side = 0; side <= static_cast<int>(Broadside::MaxSide); ++side) {
        _reloadWindows[static_cast<Broadside>(side)] = ReloadWindow::Elapsed();
    }

    // The listeners hear of speed and turn through the manager and not from a single scheme, so a
    // change of scheme needs no new subscription here.
    inputManager->SpeedChanged.Add(*this, [this](float speed) { Tell(&IBattleInputListener::OnSpeedChange, speed); });
    inputManager->Turn.Add(*this, [this](float steer) { Tell(&IBattleInputListener::OnTurn, steer); });
    Messenger::Common().Subscribe<ShipCameraSwitchedMessage>(
        *this, [this](const ShipCameraSwitchedMessage& message) { UpdateZoomBtns(message.currentType); });
}

void UIBattle::BindTutorialAnchors() {
    // The action defaults to one that does nothing: most of these keys are bound so that the
    // button can be found by its key, not to give it work.
    const auto bind = [](
                          Ref<Button> anchor, UIEnums key, UIManager::Action action = [] {}) {
        UIServices::UIManager().Bind(anchor, key, std::move(action));
    };
    bind(tutorMoveBtn, UIEnums::UIBattle_moveBtn_tutor);
    bind(tutorSteerBtn, UIEnums::UIBattle_rotateBtn_tutor);
    bind(tutorFireBtn, UIEnums::UIBattle_fireBtn_tutor);
    // The one anchor bound with a real action. The layout makes it the zoom button itself, and
    // OnSpawn adds no other click handler for it.
    bind(tutorZoomBtn, UIEnums::UIBattle_zoomBtn_tutor, ToggleZoom);
    bind(tutorSelectBombsBtn, UIEnums::UIBattle_bombsBtn_tutor);
    bind(tutorOpenAmmoBtn, UIEnums::UIBattle_chooseBtn_tutor);
    bind(tutorHullBtn, UIEnums::UIBattle_hullsBtn_tutor);
    bind(tutorSelectChainsBtn, UIEnums::UIBattle_chainsBtn_tutor);
    bind(tutorSailsBtn, UIEnums::UIBattle_sailsBtn_tutor);
    bind(tutorSelectCoreBtn, UIEnums::UIBattle_coreBtn_tutor);
}

// Kept apart from OnSpawn because it dereferences the settings window, which has to exist by then.
void UIBattle::Initialize() {
    UIServices::UI().SettingsBattle->Closed.Add(this, &UIBattle::OnCloseBattleSettings);
}

void UIBattle::OnShow() {
    UpdateControls();
    // Comes after UpdateControls has set up the scheme; until the match starts the player sees the
    // controls but the manager is off.
    inputManager->SetEnabled(false);
    damage->Reset();
    ammoPanel->Init();
    fireControl->Init();

    Match& match = BattleServices::Match();
    // Removing first keeps a single subscription when the screen is shown again before the match
    // has started, since OnHide leaves the handler in place.
    match.MatchStarted.Remove(this, &UIBattle::OnMatchStarted);
    match.MatchStarted.Add(this, &UIBattle::OnMatchStarted);

    // A full ring stands for loaded guns. Ring and gun count keep these values until the first
    // UpdateShootCooldown.
    shootCooldownFillImage->SetFillAmount(1);
    numberOfGunsText->SetText({});
    for (const auto& ability : {speedBuff, repairHulls, repairSails}) ability->ResetCooldown();
    // The cameras are asked only if the match has its battle system. Otherwise the zoom group
    // stays as it was until a ShipCameraSwitchedMessage arrives.
    if (match.HasBattleSystem()) UpdateZoomBtns(match.ShipCameras().CurrentCameraType());
}

void UIBattle::OnHide() {
    ammoPanel->Deinit();
}

// Works once per subscription: it takes itself off the event, and the next OnShow puts it back.
void UIBattle::OnMatchStarted() {
    BattleServices::Match().MatchStarted.Remove(this, &UIBattle::OnMatchStarted);
    inputManager->SetEnabled(true);
}

void UIBattle::OnCloseBattleSettings() {
    // The window also closes when the game ends, and takes this screen with it.
    if (!IsActiveAndEnabled()) return;
    UpdateControls();
    inputManager->SetEnabled(true);
}

// Runs at each showing and again when the settings close, so that a scheme chosen there takes
// effect during the battle. The three gauges are replaced together and must not be cached across
// this call.
void UIBattle::UpdateControls() {
    const BattleInput& input = inputManager->InitInput(CoreServices::BattleInput().CurrentInput());
    Rollometer = input.GetRollometer();
    WindDirectionIndicator = input.GetWindDirectionIndicator();
    SpeedometerFancy = input.GetSpeedometerFancy();

    Ship* ship = OwnShip();
    // Leaves the speedometer's limits alone if the scheme has none, or if the player's ship or its
    // dummy isn't there yet. HasDummy has to be checked before Dummy() is read below.
    if (!SpeedometerFancy || !ship || !ship->HasDummy()) return;
    SpeedometerFancy->gearStepNormalized.SetValue(ShipParamsForUI::GetShipGearSpeedStep(*ship));
    SpeedometerFancy->maxGearedSpeedValue.SetValue(static_cast<float>(ship->Dummy().Sail.MaxSpeed));
    SpeedometerFancy->maxBoostedSpeedValue.SetValue(ShipParamsForUI::GetShipMaxBoostedSpeed(*ship));
}

// Hides the zoom group under the Vosk camera and shows it under the others. ShowZoomButton
// switches the same node, so the later of the two calls wins.
void UIBattle::UpdateZoomBtns(ShipCameraType cameraType) {
    zoom->SetActive(cameraType != ShipCameraType::Vosk);
}

// The manager itself is the controller, so the reference stays the same when the scheme changes.
ISpeedController& UIBattle::SpeedController() const {
    return *inputManager;
}

// Takes out the first matching entry, so a listener added twice needs two calls. One that isn't in
// the list changes nothing.
void UIBattle::RemoveInputListener(IBattleInputListener& listener) {
    const auto found = std::ranges::find(_inputListeners, &listener);
    if (found != _inputListeners.end()) _inputListeners.erase(found);
}

void UIBattle::Tell(void (IBattleInputListener::*change)(float), float value) const {
    // By index: a listener may leave while it is told.
    for (size_t i = 0; i < _inputListeners.size(); ++i) (_inputListeners[i]->*change)(value);
}

void UIBattle::ShowZoomButton(bool show) {
    SetVisible(tutorZoomBtn, show);
    zoom->SetActive(show);
}

void UIBattle::ShowMoveControls(bool show) {
    for (const auto& group : moveControls) group->SetActive(show);
}

void UIBattle::ShowSteerControls(bool show) {
    for (const auto& group : steerControls) group->SetActive(show);
}

void UIBattle::ShowAllControls() {
    ShowBuffs(true);
    ShowFireButton(true);
    ShowZoomButton(true);
    ShowMoveControls(true);
    ShowSteerControls(true);
}

void UIBattle::SetBombs(int count) {
    ammoPanel->SetBombsCount(count);
}

void UIBattle::ShowDamage() {
    damage->ShowDamage(HitFlashPower);
}

// Stores the window for the ring on the fire button and passes the same times to the fire control,
// so both show one reload.
void UIBattle::AddCooldown(Broadside side, double startTime, double endTime) {
    _reloadWindows.at(side) = {startTime, endTime};
    fireControl->SetReloading(side, startTime, endTime);
}

// Reads the window of the given sector's own side, so the ring jumps to another reload as soon as
// the player aims with another broadside.
void UIBattle::UpdateShootCooldown(WeaponSector& weaponSector) {
    shootCooldownFillImage->SetFillAmount(_reloadWindows.at(weaponSector.Type()).Progress());
    numberOfGunsText->SetText(std::to_string(weaponSector.Data().CannonCount));
    UIServices::UI().Scope->UpdateScope(&weaponSector);
}

// The node must carry an Image. Its color is replaced outright, so an earlier tint is lost.
// Turning off `raycastTarget` as well keeps the invisible image from catching presses meant for
// what lies under it.
void UIBattle::SetButton(Button& button, bool enabled) {
    Image& image = button.GetNode().Require<Image>();
    image.SetColor(Color{}.WithAlpha(enabled ? 1 : 0));
    image.raycastTarget = enabled;
    button.SetComponentEnabled(enabled);
}

// Without a player of one's own, as when none has been created, only the click is heard.
void UIBattle::ChangePlayerAmmo(CannonballType type) {
    if (Player* player = BattleServices::PlayersHolder().SelfPlayer()) {
        player->SetAmmoType(type);
        // Raised after SetAmmoType, so that handlers run when the player has already been given
        // the new type.
        CoreServices::EventsManager().Raise(EventLogic::ChangeAmmoType, type);
    }
    UISound::Post("UI_ClickBattleAmmo");
}

void UIBattle::OnRepairSailsClick() {
    UseConsumable(EventLogic::RepairSails, ConsumeType::Sailcloth);
}

void UIBattle::OnRepairHullClick() {
    UseConsumable(EventLogic::RepairHull, ConsumeType::Plank);
}

void UIBattle::OnSpeedBuff() {
    Log::Info(">>>>>>>>>>>>>> SPEED!!!");
    UseConsumable(EventLogic::SpeedBuff, ConsumeType::SpeedBuff);
}

void UIBattle::OnFireCurrentSector() {
    if (Player* player = BattleServices::PlayersHolder().SelfPlayer()) player->TryFireFromCurrentSector();
}

}  // namespace Quorvane

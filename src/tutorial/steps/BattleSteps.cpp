/*
 * Runs the sailing half of the first battle's lessons, up to the second marked place. A step's
 * `Initialize` changes the battle or its HUD and hooks up what will finish the step; `Done`
 * follows from that, and `Release` takes the hooks away again. The steps lean on each other
 * through the shared battle: what one hides or stops, a later one shows or starts, so their order
 * matters.
 */
#include "tutorial/steps/BattleSteps.h"

#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/ships/Ship.h"
#include "battle/ships/bots/Bot.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "core/settings/BattleInputCommon.h"
#include "platform/input/Input.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/TutorialServices.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/UIBattle.h"
#include "ui/framework/AllScreens.h"
#include "ui/tutorial/UIHoldingTutorial.h"
#include "ui/tutorial/UITutorial.h"

namespace Quorvane {
namespace {

/// Well out of sight and out of reach of every gun.
constexpr Vec3 Aloft{0, 1000, 0};

// Dereferenced without a test, so the battle HUD must exist before a step calls this.
UIBattle& Hud() {
    return *UIServices::UI().Battle;
}

void SetGear(int gear) {
    Hud().SpeedController().SetSpeed(static_cast<float>(gear));
}

/// Switches a marker of the map on, for good.
void ShowMarker(std::string_view name) {
    // A missing map or marker costs only a warning, and the step goes on without it.
    if (MapBattle* map = BattleServices::MapBattle()) {
        if (Node* marker = map->GetNode().FindByName(name)) return marker->SetActive(true);
    }
    Log::Warning("The tutorial's marker {} is not on this map", name);
}

/// Every ship but the player's.
std::vector<Ship*> OtherShips() {
    // Plain pointers, meant for use at once; do not keep them across a delay, as a ship may be
    // gone by then.
    std::vector<Ship*> others;
    for (const Ref<Ship>& ship : BattleServices::PlayersHolder().AllShips()) {
        if (ship && !BattleServices::PlayersHolder().IsSelf(*ship)) others.push_back(ship.Get());
    }
    return others;
}

void SetBotsState(BotState state) {
    for (Ship* ship : OtherShips()) {
        if (Player* player = ship->Player()) player->SetState(state);
    }
}

void SetClassicControls() {
    CoreServices::BattleInput().SetCurrentInput(TypeControl::Classic);
}

}  // namespace

// Step 1

void TutorialStep1::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    // Three events drive this step: the bots' creation lifts them away, the battle's start strips
    // the HUD, and the ships' start finishes the step.
    CoreServices::EventsManager().Subscribe(EventLogic::BotsCreated, this, &TutorialStep1::OnBotsCreated);
    BattleServices::Match().BattleStarted.Add(this, &TutorialStep1::OnBattleStarted);
    BattleServices::PlayersHolder().ShipsStarted.Add(this, &TutorialStep1::OnShipsStarted);
    SetClassicControls();
}

void TutorialStep1::OnBotsCreated() {
    // Once only, since the lift adds to the present height: a ship at height 0 goes to 1000, and a
    // second run would put her at 2000.
    CoreServices::EventsManager().UnSubscribe(EventLogic::BotsCreated, this, &TutorialStep1::OnBotsCreated);
    for (const Ref<Ship>& ship : BattleServices::PlayersHolder().AllShips()) {
        // A ship without a player counts as a bot here and is lifted too.
        if (!ship || (ship->Player() && ship->Player()->IsSelf())) continue;
        ship->StopShip();
        ship->GetNode().SetPosition(ship->GetNode().Position() + Aloft);
    }
}

void TutorialStep1::OnBattleStarted() {
    BattleServices::Match().BattleStarted.Remove(this, &TutorialStep1::OnBattleStarted);
    SetClassicControls();
    UIRoot& ui = UIServices::UI();
    ui.MiniMap->Hide();
    ui.Match->Hide();
    ui.SettingsBattle->Hide();
    ui.HullSails->Hide();
    UIBattle& hud = Hud();
    // Later steps bring these back: the move controls after step 3, steering in step 8, fire and
    // zoom in step 11, and the buffs at the first shot.
    hud.ShowBuffs(false);
    hud.ShowZoomButton(false);
    hud.ShowFireButton(false);
    hud.ShowMoveControls(false);
    hud.ShowSteerControls(false);
    if (ShipCamera* camera = BattleServices::ShipCamera()) camera->SetLockingEnabled(false);
}

void TutorialStep1::OnShipsStarted() {
    SetClassicControls();
    SetGear(0);
    BattleServices::PlayersHolder().ShipsStarted.Remove(this, &TutorialStep1::OnShipsStarted);
    SetBotsState(BotState::Stopped);
    // Last, because `Done` may start the next step before it returns.
    Done();
}

// Repeats the removals made in the handlers, for a step that is released before all three events
// have come.
void TutorialStep1::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::BotsCreated, this, &TutorialStep1::OnBotsCreated);
    BattleServices::Match().BattleStarted.Remove(this, &TutorialStep1::OnBattleStarted);
    BattleServices::PlayersHolder().ShipsStarted.Remove(this, &TutorialStep1::OnShipsStarted);
}

// Step 1_1

void TutorialStep1_1::Initialize(const TutorialStepData& data) {
    UIHoldingTutorial& popup = *UIServices::UI().HoldingTutorial;
    popup.Show();
    // Closing the card is what finishes the step.
    popup.Closed.Add(this, &TutorialStep1_1::Done);
    TutorialStep::Initialize(data);
}

void TutorialStep1_1::Release() {
    UIHoldingTutorial& popup = *UIServices::UI().HoldingTutorial;
    // Unhooked before hiding, so that a `Closed` raised by `Hide` would not call `Done` again.
    popup.Closed.Remove(this, &TutorialStep1_1::Done);
    popup.Hide();
}

void TutorialStep1_1::HandleDisconnect() {
    // On a lost connection the card is taken down before the base does its part.
    Release();
    TutorialStep::HandleDisconnect();
}

// Steps 2, 3 and 6

void TutorialLookStep::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    // On for as long as the step waits; `OnDone` switches it off.
    BattleServices::Match().SetTutorRaycasterActive(true);
    for (std::string_view marker : Markers()) ShowMarker(marker);
    CoreServices::EventsManager().Subscribe(EventLogic::TutorArea, this, &TutorialLookStep::Done);
}

void TutorialLookStep::OnDone() {
    BattleServices::Match().SetTutorRaycasterActive(false);
}

void TutorialLookStep::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::TutorArea, this, &TutorialLookStep::Done);
}

void TutorialStep3::OnDone() {
    // This override replaces the look step's version, which must still be called to switch the
    // raycaster off.
    TutorialLookStep::OnDone();
    // Step 4 waits for a rise of the gear, and the player needs these controls for that.
    Hud().ShowMoveControls(true);
}

void TutorialStep6::OnDone() {
    TutorialLookStep::OnDone();
    // Step 5 hid these, and step 7 waits for the gear to rise again.
    Hud().ShowMoveControls(true);
}

// Steps 4 and 7

void TutorialStep4::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    CoreServices::EventsManager().Subscribe(EventLogic::Speed, this, &TutorialStep4::OnSpeed);
}

void TutorialStep4::OnSpeed(const LogicArgs& args) {
    // Argument 0 is the change of speed, so a drop or no change leaves the step waiting.
    if (args.Get<float>(0) <= 0) return;
    // Before the gear is set, or this step would hear its own change.
    CoreServices::EventsManager().UnSubscribe(EventLogic::Speed, this, &TutorialStep4::OnSpeed);
    SetGear(Ship::MaxSpeedLevel);
    Done();
}

void TutorialStep4::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::Speed, this, &TutorialStep4::OnSpeed);
}

void TutorialStep7::Initialize(const TutorialStepData& data) {
    TutorialStep4::Initialize(data);
    // Step 5 stopped every ship, so the player's has to be started again before raising the gear
    // can move her.
    if (Ship* own = BattleServices::PlayersHolder().SelfShip()) own->StartShip();
}

// Step 5

void TutorialStep5::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    ShowMarker("marker_1_for_ship");
    CoreServices::EventsManager().Subscribe(EventLogic::Speed, this, &TutorialStep5::OnSpeed);
    CoreServices::EventsManager().Subscribe(EventLogic::TutorArea, this, &TutorialStep5::OnArea);
}

// Argument 1 is the new speed. At full gear the hint goes away; below it, the hint of step 4 is
// put back on the overlay from that step's own data, so its text and arrow are kept in one place.
void TutorialStep5::OnSpeed(const LogicArgs& args) {
    Log::Info("change speed = {}, new speed = {}", args.Get<float>(0), args.Get<float>(1));
    UITutorial* overlay = Overlay();
    if (!overlay) return;
    if (args.Get<float>(1) >= Ship::MaxSpeedLevel) {
        overlay->HideArrow();
        overlay->HideMentor();
        return;
    }
    const TutorialStepData* hint = TutorialServices::TutorialHandler().Config().GetDataByStep(TutorialEnums::step_4);
    if (!hint) return;
    overlay->Show();
    overlay->SetMentorAlign(hint->mentorAlign, hint->showMentor);
    overlay->SetDescription(Loc(hint->localeKey));
    overlay->SetDialogPosition(Vec3(hint->offsetDialog, 0));
    overlay->SetArrowPosition(hint->activeButton, hint->offsetArrow, 0);
    overlay->AnimateArrow(hint->arrowMotion);
}

void TutorialStep5::OnArea() {
    // Comes first because `SetGear(0)` below raises `Speed`, and `OnSpeed` would take the new
    // speed 0 for a drop and bring the hint back.
    Release();
    for (const Ref<Ship>& ship : BattleServices::PlayersHolder().AllShips()) {
        if (ship) ship->StopShip();
    }
    SetGear(0);
    // Hidden until step 6 is done, so that the player looks round before sailing on.
    Hud().ShowMoveControls(false);
    Done();
}

void TutorialStep5::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::Speed, this, &TutorialStep5::OnSpeed);
    CoreServices::EventsManager().UnSubscribe(EventLogic::TutorArea, this, &TutorialStep5::OnArea);
}

// Step 8

void TutorialStep8::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    Hud().ShowSteerControls(true);
    // Steering only clears the hint; reaching the marked place finishes the step. Both handlers
    // are lambdas tied to the step as their owner, so `Release` removes them by event and owner.
    CoreServices::EventsManager().Subscribe(EventLogic::Steer, *this, [this] {
        HideMentor();
        HideArrow();
    });
    CoreServices::EventsManager().Subscribe(EventLogic::TutorArea, *this, [this] {
        SetGear(0);
        for (const Ref<Ship>& ship : BattleServices::PlayersHolder().AllShips()) {
            if (ship) ship->StopShip();
        }
        Done();
    });
}

void TutorialStep8::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::Steer, *this);
    CoreServices::EventsManager().UnSubscribe(EventLogic::TutorArea, *this);
}

}  // namespace Quorvane

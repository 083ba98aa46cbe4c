/*
 * Runs a fire button for each of the ship's four sides, and a central button that fires all of
 * them after being held. Reload times come in through SetReloading and go to the matching sector
 * button, which passes their progress to its animator in each frame. Whether a sector is ready is
 * read from the ship's weapon and not from those times. The central button's timer fills a ring,
 * and a release or closing the control stops it.
 */
#include "ui/battle_hud/guns/UIBattleFireControl.h"

#include "battle/BattleServices.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "model/builders/ShipDummy.h"
#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {
namespace {

/// Null without a ship, and before she is armed.
const WeaponSector* OwnSector(Broadside side) {
    if (!OwnShip()) return nullptr;
    const auto& sectors = OwnShip()->Weapon().Sectors();
    const auto found = sectors.find(side);
    return found == sectors.end() ? nullptr : found->second.Get();
}

}  // namespace

void UIBattleSectorFireButton::OnCreate() {
    FindWhenEmpty(sectorAnimator, GetNode());
    FindWhenEmpty(fireButton, GetNode());
    fireButton->Clicked.Add(*this, [this] { SectorFireButtonPressed(); });
    _window = ReloadWindow::Elapsed();
    // The count depends on the player's ship, so it is read again after each spawn.
    CoreServices::EventsManager().Subscribe(EventLogic::PlayerSpawned, *this, [this] { InitData(); });
}

void UIBattleSectorFireButton::InitData() {
    if (!OwnShip()) return;
    const WeaponSector* guns = OwnSector(sector);
    // A side without a sector shows 0.
    sectorCannonsAmount->SetText(std::to_string(guns ? guns->Data().CannonCount : 0));
}

void UIBattleSectorFireButton::TriggerReload(double startTime, double endTime) {
    _window = {startTime, endTime};
    sectorAnimator->SetTrigger(RELOAD_TRIGGER_START);
}

void UIBattleSectorFireButton::OnFrame() {
    const WeaponSector* guns = OwnSector(sector);
    if (!guns) return;
    const WeaponSectorState state = guns->State();
    // An unknown state leaves the bar and the count's toggle as they were, while the animator is
    // told below that the sector is not ready.
    if (state != WeaponSectorState::Unknown) ShowReady(state == WeaponSectorState::Ready);
    sectorAnimator->SetFloat(RELOAD_PROGRESS_VALUE, _window.Progress());
    sectorAnimator->SetBool(RELOAD_BOOL_READY, state == WeaponSectorState::Ready);
}

void UIBattleSectorFireButton::SectorFireButtonPressed() const {
    if (Ship* ship = OwnShip()) ship->Weapon().TryFireFromBroadside(sector);
}

void UIBattleSectorFireButton::ShowReady(bool ready) {
    checkboxLoading->SetIsOn(ready);
    SetVisible(sectorReadyBar, ready);
}

void UIBattleFireControl::OnCreate() {
    FindWhenEmpty(centralButtonAnimator, fireAllSectors->GetNode());
    fireAllSectors->OnPress.Add(*this, [this] { PressFireAllSectorsButton(); });
    fireAllSectors->OnRelease.Add(*this, [this] { ReleaseFireAllSectorsButton(); });
    // A button that is hidden while it is held is never told of the release.
    Closed.Add(*this, [this] {
        // The release handler dereferences the animator, so it is called only when there is one.
        if (centralButtonAnimator) ReleaseFireAllSectorsButton();
    });
}

std::array<Ref<UIBattleSectorFireButton>, 4> UIBattleFireControl::Buttons() const {
    return {fireForwardSector, fireBackSector, fireLeftSector, fireRightSector};
}

void UIBattleFireControl::Init() {
    for (const auto& button : Buttons()) button->InitData();
}

void UIBattleFireControl::SetReloading(Broadside side, double startTime, double endTime) {
    // MaxSide has no button. The other values serve as indices, so Buttons() must keep the order
    // of the enum; at() throws for an index above 3.
    if (side != Broadside::MaxSide) Buttons().at(static_cast<size_t>(side))->TriggerReload(startTime, endTime);
}

void UIBattleFireControl::OnFrame() {
    if (const Ship* ship = OwnShip()) {
        centralButtonAnimator->SetBool(BOOL_READY, ship->Weapon().AllSectorsReady());
        centralButtonAnimator->SetBool(BOOL_PARTIALLY_READY, ship->Weapon().AnySectorReady());
    }
    // Outside the test for a ship, so the ring also follows the timer when there is none.
    fireAllWaitProgress->SetFillAmount(_waitProgress);
}

void UIBattleFireControl::PressFireAllSectorsButton() {
    // Readiness is tested only at the press: holding the button until the last sector is loaded
    // starts nothing.
    if (!OwnShip() || !OwnShip()->Weapon().AllSectorsReady()) return;
    // Ends an earlier timer, so that two presses without a release between them cannot both fire.
    _fireAllRoutine.Stop();
    _fireAllRoutine = StartRoutine(TimerWithProgress(fireAllHoldTime, [this] {
        // Looked up only now, since the player may have gone during the hold.
        if (Player* player = BattleServices::PlayersHolder().SelfPlayer()) player->TryFireFromAllSides();
        // Empties the ring even if the button is still held. The timer does not repeat, so firing
        // again takes a new press.
        _waitProgress = 0;
    }));
    centralButtonAnimator->SetBool(BOOL_PRESSED, true);
}

// Stopping the routine before its end means that its callback never runs, so an early release
// fires nothing.
void UIBattleFireControl::ReleaseFireAllSectorsButton() {
    _fireAllRoutine.Stop();
    _waitProgress = 0;
    centralButtonAnimator->SetBool(BOOL_PRESSED, false);
}

Routine UIBattleFireControl::TimerWithProgress(float time, std::function<void()> callback) {
    const ReloadWindow hold{GameTime(), GameTime() + time};
    // With a hold of 1 second the ring stands at 0.25 after a quarter of a second. The callback
    // runs in the first frame past the end.
    while (GameTime() <= hold.end) {
        _waitProgress = hold.Progress();
        co_await Wait::NextFrame();
    }
    callback();
}

}  // namespace Quorvane

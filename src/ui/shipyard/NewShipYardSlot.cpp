/*
 * Draws one cell of the shipyard's rows and passes its buttons on to the screen. Init stores the
 * screen, the ship and the operation, then settles on a state; ChangeState shows the parts that
 * fit it and, for a running job with an estimate, starts the TimeLeft routine. That routine
 * rewrites the clock and the skip price each second and in the end calls Sync on the screen.
 * `currentGoldForSkip` links the two halves: the countdown writes it and the skip button checks it
 * against the player's gold.
 */
#include "ui/shipyard/NewShipYardSlot.h"

#include <cmath>

#include "backend/BackendServices.h"
#include "base/Format.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "model/Names.h"
#include "model/PlayerData.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/shipyard/NewUIShipYard.h"
#include "ui/shipyard/ShipPurchase.h"
#include "ui/shipyard/UIShipYardStats.h"
#include "ui/workshop/UIShipInfo.h"

namespace Quorvane {

namespace {

using OpState = Rest::QueueOperationState;

}  // namespace

void NewShipYardSlot::OnStart() {
    take->Clicked.Add(*this, [this] { TakeButtonIsPressed(); });
    progress->Clicked.Add(*this, [this] { SkipByGoldButtonIsPressed(); });
    inQueue->Clicked.Add(*this, [this] { InQueueButtonIsPressed(); });
    set->Clicked.Add(*this, [this] { SetButtonIsPressed(); });
    videoAd->Clicked.Add(*this, [this] { VideoAdButtonIsPressed(); });
    info->Clicked.Add(*this, [this] { InfoButtonIsPressed(); });
    background->Clicked.Add(*this, [this] { OnClick(); });
}

void NewShipYardSlot::Init(int id, const Rest::OperationState& st, NewUIShipYard& yard, int priceToSet,
                           int /*priceToSkip*/, bool isEmpty, bool active, int neededLvl) {
    // Stored before the state is chosen, because SetProgress and ChangeState ask the yard for
    // prices and for the delay of `shipId`.
    _yard = yard;
    shipId = id;
    _operation = st;
    isTryingFrame = false;

    if (isEmpty) {
        isActive = active;
        state = State::isEmpty;
        // Free slots pass 0 here, so they show no level text; slots that a later level brings pass
        // that level.
        if (yard.GetCurrentShipyardLevel().value_or(0) < neededLvl) {
            lvlCap->SetText(Format(Loc("shipyard_level_needed"), neededLvl));
            SetVisible(lvlCap, true);
        }
        return ChangeState(std::nullopt);
    }

    if (shipId == NewUIShipYard::WoodId) {
        shipImage->SetSprite(woodImage);
        shipName->SetText(Loc("shipyard_wood"));
    } else {
        shipName->SetText(UIShipInfo::Of(shipId).nameOfShip);
        shipImage->SetSprite(PresentationServices::ViewData().ShipIcon(shipId));
        sparePartsCount->SetText("x" + std::to_string(yard.GetMySparePartReward(shipId)));
        SetVisible(sparePartsCount, st.State != OpState::InProgress);
    }

    // A price other than 0 makes the cell a trial frame whatever the operation's state: a Pending
    // job offered for 500 ends in InSet, not in InQueue.
    if (priceToSet != 0) return SetSet(priceToSet);
    switch (st.State) {
        case OpState::InProgress:
        case OpState::FromEndedSlot: return SetProgress(st.Estimated);
        case OpState::Pending: state = State::InQueue; break;
        case OpState::Complete: state = State::InTake; break;
        default: return;
    }
    ChangeState(std::nullopt);
}

void NewShipYardSlot::SetSet(int price) {
    state = State::InSet;
    setPrice->SetText(std::to_string(price));
    // NewUIShipYard::DestroyTryingFrame finds the frame to remove by this flag.
    isTryingFrame = true;
    ChangeState(std::nullopt);
}

void NewShipYardSlot::SetTake() {
    state = State::InTake;
    ChangeState(std::nullopt);
}

void NewShipYardSlot::SetQueue() {
    state = State::InQueue;
    ChangeState(std::nullopt);
}

void NewShipYardSlot::SetProgress(std::optional<TimeSpan> estimatedTime) {
    state = State::InProgress;
    goldForSkipProgressTime->SetText(std::to_string(_yard->GetMyPriceForSkip()));
    ChangeState(estimatedTime);
}

void NewShipYardSlot::SetSelected(bool selected) {
    _selected = selected;
    SetVisible(selectedFrame, selected);
}

void NewShipYardSlot::ChangeState(std::optional<TimeSpan> eTime) {
    const bool empty = state == State::isEmpty;
    SetVisible(corners, empty);
    SetVisible(patternImage, empty && isActive);
    SetVisible(activeShip, !empty);
    SetVisible(take, state == State::InTake);
    SetVisible(inQueue, state == State::InQueue);
    SetVisible(set, state == State::InSet);
    SetVisible(progress, state == State::InProgress);
    SetVisible(selectedFrame, state == State::InSet);
    if (state != State::InProgress) return;

    if (videoAd && _yard) {
        // The ad button is shown once the yard knows the views left; the screen may be gone by
        // then, so `_yard` is tested again.
        _yard->RefreshCurrentViews(Guard([this] { SetVisible(videoAd, _yard && _yard->currentViews > 0); }));
    }
    _countdown.Stop();
    if (eTime) _countdown = StartRoutine(TimeLeft(_yard->GetDelayTime(shipId), eTime));
}

// The estimate comes from the backend and may be anything up to the longest time span: the percentage is taken in 128
// bits, and a price beyond what an int holds is the dearest one.
int NewShipYardSlot::SkipPrice(TimeSpan left, TimeSpan overall, int fullPrice) {
    // The percentage is cut to a whole number first: 90 s left of 600 is 15, so a full price of
    // 200 gives 30, while 5 s left is 0 percent and costs nothing. An overall time of 0 also gives
    // 0, which avoids the division.
    const __int128 percent =
        overall.ticks == 0 ? 0 : std::max<__int128>(static_cast<__int128>(left.ticks) * 100 / overall.ticks, 0);
    const double price = std::nearbyint(static_cast<double>(percent) * 0.01 * fullPrice);
    constexpr double Lowest = std::numeric_limits<int>::min(), Highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(price, Lowest, Highest));
}

Routine NewShipYardSlot::TimeLeft(TimeSpan overallTime, std::optional<TimeSpan> eTime) {
    // The second is taken off before it is shown, and the pass at zero still runs: an estimate of
    // 2 seconds makes three passes, and Sync follows about four seconds after the start. A
    // negative estimate goes straight to the last wait.
    while (eTime && eTime->ticks >= 0) {
        *eTime = *eTime - TimeSpan::FromSeconds(1);
        progressTime->SetText(Utils::ClockTimeStr(*eTime));
        currentGoldForSkip = SkipPrice(*eTime, overallTime, _yard->GetMyPriceForSkip());
        goldForSkipProgressTime->SetText(std::to_string(currentGoldForSkip));
        co_await Wait::Seconds(1);
    }
    co_await Wait::Seconds(1);
    if (_yard) _yard->Sync();
}

bool NewShipYardSlot::Blocked() const {
    return !_yard || _yard->blockAllUI();
}

void NewShipYardSlot::TakeButtonIsPressed() {
    if (!Blocked()) _yard->Dequeue(shipId);
}

void NewShipYardSlot::SkipByGoldButtonIsPressed() {
    if (Blocked()) return;
    const auto gold =
        BackendServices::PlayerData().Read<std::optional<int>>(Models::MoneyPath(Models::MoneyKinds::Gold));
    // An unknown balance goes through to the yard; a known one must cover the price, so 30 gold
    // pays a price of 30 and 29 brings up the dialog.
    if (!gold || *gold >= currentGoldForSkip) return _yard->SkipForGold(shipId, _operation.OperationId);
    ShipPurchase::ShowNoMoneyDialog();
}

void NewShipYardSlot::SetButtonIsPressed() {
    if (!Blocked()) _yard->Enqueue(shipId);
}

void NewShipYardSlot::VideoAdButtonIsPressed() {
    if (!Blocked()) _yard->SkipForAds(shipId, _operation.OperationId);
}

void NewShipYardSlot::InfoButtonIsPressed() {
    // The wood job and an empty slot have no ship: the ship view would refuse the id and open on the ship before.
    if (shipId < 0) return;
    UIServices::UI().ShipYardStats->UpDateShipYardStatsFunc(shipId, false);
    UIShipYardStats::PreviewShip(shipId, false);
}

void NewShipYardSlot::OnClick() {
    // DeselectedAll clears this cell too, so its own selection has to come after.
    if (_yard) _yard->DeselectedAll();
    SetSelected(true);
}

}  // namespace Quorvane

/*
 * Fills and shows the level-up popup: it gathers the ships whose spare part jobs belong to the new
 * level and the waiting slots gained, and hides itself when there is neither.
 */
#include "ui/shipyard/NewShipyardLvlUp.h"

#include "backend/BackendServices.h"
#include "model/CommonData.h"
#include "ui/framework/rewards/RewardShipFromLvLUp.h"
#include "ui/port/UIRewardItem.h"
#include "ui/shipyard/NewUIShipYard.h"

namespace Quorvane {

namespace {

int WaitingSlotsAt(const Rest::ShipyardResponse& yard, int level) {
    const auto found = std::ranges::find(yard.Levels, level, &Rest::ShipyardLevelResponse::Level);
    if (found == yard.Levels.end()) throw std::out_of_range("No shipyard level " + std::to_string(level));
    return found->WaitQueueSize;
}

}  // namespace

void NewShipyardLvlUp::OnStart() {
    okButton->Clicked.Add(*this, [this] { OnClickOk(); });
}

void NewShipyardLvlUp::Init(NewUIShipYard& /*yard*/, int newLvl) {
    const auto& yard = BackendServices::CommonData().Shipyard.at(0);
    std::vector<int> ships;
    for (const auto& job : yard.Woods) {
        const auto* parts = dynamic_cast<const Rest::SparePartResponse*>(job.get());
        if (parts && parts->Level == newLvl) ships.push_back(parts->ShipId);
    }
    // WaitQueueSize is a level's total, so the gain is the difference: 4 at the old level and 6 at
    // the new give 2. Both levels need an entry, or WaitingSlotsAt throws.
    const int slots = WaitingSlotsAt(yard, newLvl) - WaitingSlotsAt(yard, newLvl - 1);
    if (slots + std::ssize(ships) <= 0) return GetNode().SetActive(false);

    GetNode().SetActive(true);
    lvlNumber->SetText(std::to_string(newLvl));
    // Init can run again for a later level, so the former rewards go first.
    itemsBox->DestroyChildren();
    if (slots > 0) uiRewardItemPrefab.Instantiate(itemsBox.Get()).Require<UIRewardItem>().SetSlots(slots);
    for (const int ship : ships) {
        rewardShipFromLvLUpPrefab.Instantiate(itemsBox.Get()).Require<RewardShipFromLvLUp>().Init(ship);
    }
}

void NewShipyardLvlUp::OnClickOk() {
    GetNode().SetActive(false);
}

}  // namespace Quorvane

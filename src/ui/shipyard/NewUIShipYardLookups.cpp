// What the shipyard knows of its jobs, from the static data and the shown answer.

#include <stdexcept>

#include "backend/BackendServices.h"
#include "model/CommonData.h"
#include "ui/shipyard/NewUIShipYard.h"

namespace Quorvane {

namespace {

using State = Rest::QueueOperationState;

// Being noreturn, it may end a function that returns a value, as in GetMyId, without a return
// after it.
[[noreturn]] void Fail(const std::string& what) {
    throw std::out_of_range("Shipyard: " + what);
}

}  // namespace

// Both ids are markers compared by equality. A caller has to test for them before using an answer
// as a real job or operation id.
const Guid NewUIShipYard::DEFAULT_GUID = Guid::Parse("2a9971fe-eaf0-4f62-a5fb-96b3f7fda297");
const Guid NewUIShipYard::NOT_FOUND_GUID = Guid::Parse("7cca6e06-626f-4fa0-ae3e-c247c0b211b8");

// Only the first shipyard entry counts. The pointer leads into the common data, is not a copy, and
// is null while there is no entry.
const Rest::ShipyardResponse* NewUIShipYard::Static() const {
    const auto& yards = BackendServices::CommonData().Shipyard;
    return yards.empty() ? nullptr : &yards.front();
}

// Filled once: the static data does not change while the game runs.
void NewUIShipYard::CacheStatic() {
    // A call made before the static data is there changes nothing, so a later call can still fill
    // the cache.
    if (_woodResponseFromStatic || !Static()) return;
    for (const auto& job : Static()->Woods) {
        // The list mixes both kinds of job, and the runtime type tells them apart: spare-part jobs
        // are collected, anything else is taken as the wood job, the last one winning.
        if (auto parts = std::dynamic_pointer_cast<const Rest::SparePartResponse>(job)) {
            _sparePartsFromStatic.push_back(std::move(parts));
        } else {
            _woodResponseFromStatic = job;
        }
    }
}

// Answers only for a ship with exactly one job. Two entries for the same ship give null, just as
// none does, so the lookups built on this treat an ambiguous ship as one that is not built.
const Rest::SparePartResponse* NewUIShipYard::FindEntry(int shipId) const {
    const Rest::SparePartResponse* found = nullptr;
    for (const auto& entry : _sparePartsFromStatic) {
        if (entry->ShipId != shipId) continue;
        if (found) return nullptr;
        found = entry.get();
    }
    return found;
}

const Rest::SparePartResponse& NewUIShipYard::SingleEntry(int shipId) const {
    const auto* entry = FindEntry(shipId);
    if (!entry) Fail("no single job for ship " + std::to_string(shipId));
    return *entry;
}

Guid NewUIShipYard::GetMyGuid(int shipId) const {
    if (shipId == WoodId) return _woodResponseFromStatic ? _woodResponseFromStatic->Id : DEFAULT_GUID;
    const auto* entry = FindEntry(shipId);
    return entry ? entry->Id : DEFAULT_GUID;
}

// The reverse of GetMyGuid, but it searches by job id and takes the first match.
int NewUIShipYard::GetMyId(Guid shipGuid) const {
    const auto found = std::ranges::find(_sparePartsFromStatic, shipGuid, [](const auto& entry) { return entry->Id; });
    if (found != _sparePartsFromStatic.end()) return (*found)->ShipId;
    if (_woodResponseFromStatic && _woodResponseFromStatic->Id == shipGuid) return WoodId;
    Fail("no job " + shipGuid.ToString());
}

// Unlike GetMyId it never throws: any id that is not a spare-part job counts as wood, even an
// unknown one. Use GetMyId where an unknown id must be noticed.
int NewUIShipYard::ShipOfConfig(Guid configId) const {
    const auto found = std::ranges::find(_sparePartsFromStatic, configId, [](const auto& entry) { return entry->Id; });
    return found == _sparePartsFromStatic.end() ? WoodId : (*found)->ShipId;
}

Rest::ShipyardPriceResponse NewUIShipYard::GetEnqueuePrice(int shipID) const {
    if (shipID == WoodId) {
        if (!_woodResponseFromStatic) Fail("no wood job");
        return _woodResponseFromStatic->StartPrice;
    }
    return SingleEntry(shipID).StartPrice;
}

// Zero also stands for an unknown job, so it does not prove that a job takes no time.
TimeSpan NewUIShipYard::GetDelayTime(int shipId) const {
    if (shipId == WoodId) return _woodResponseFromStatic ? _woodResponseFromStatic->DelayTime : TimeSpan{};
    const auto* entry = FindEntry(shipId);
    return entry ? entry->DelayTime : TimeSpan{};
}

int NewUIShipYard::GetMySparePartReward(int shipId) const {
    const auto& rewards = SingleEntry(shipId).Rewards;
    const auto isPart = [](const Rest::ShipyardRewardResponse& reward) {
        return reward.Type == Rest::ShipyardPriceTypeResponse::SparePart;
    };
    // The count is checked first, so the search below is sure to find a reward and its result can
    // be dereferenced.
    if (std::ranges::count_if(rewards, isPart) != 1) Fail("no single spare-part reward");
    return std::ranges::find_if(rewards, isPart)->Value;
}

int NewUIShipYard::GetTotalNeededSparePartFromId(int shipId) const {
    const auto* entry = FindEntry(shipId);
    return entry ? entry->TotalPrice.Value : -1;
}

// -1 means that the ship has no job, while 0 means that no progress has been stored for it yet.
// Progress is kept by job id, not by ship id.
int NewUIShipYard::GetCurrentSparePartFromId(int shipId) const {
    const Guid job = GetMyGuid(shipId);
    if (job == DEFAULT_GUID) return -1;
    const auto found = _progress.find(job);
    return found == _progress.end() ? 0 : found->second;
}

std::optional<int> NewUIShipYard::GetRequiredShipyardLevel(int shipId) const {
    const auto* entry = FindEntry(shipId);
    return entry ? std::optional(entry->Level) : std::nullopt;
}

// Without static data the price reads 0, whereas the two skip times below answer nullopt.
int NewUIShipYard::GetMyPriceForSkip() const {
    return Static() ? Static()->SkipConfig.GoldForBuySkip : 0;
}

std::optional<TimeSpan> NewUIShipYard::GetMySkipTimeGold() const {
    return Static() ? std::optional(Static()->SkipConfig.SkipTimeByGold) : std::nullopt;
}

std::optional<TimeSpan> NewUIShipYard::GetMySkipTimeAdv() const {
    return Static() ? std::optional(Static()->SkipConfig.SkipTimeByAdv) : std::nullopt;
}

// Ids come in the order of the shown answer, and the callers that want a single one take the
// first. No answer yet and no match both give an empty list.
std::vector<Guid> NewUIShipYard::GetMyOperationIdsWithStates(Guid configId,
                                                             const std::vector<QueueOperationState>& states) const {
    std::vector<Guid> found;
    if (!_resp) return found;
    for (const auto& operation : _resp->Operations) {
        if (operation.ConfigId == configId && std::ranges::count(states, operation.State) > 0)
            found.push_back(operation.OperationId);
    }
    return found;
}

Guid NewUIShipYard::GetMyOperationIdWithComplete(Guid configId) const {
    const auto found = GetMyOperationIdsWithStates(configId, {State::Complete});
    return found.empty() ? NOT_FOUND_GUID : found.front();
}

Guid NewUIShipYard::GetMyOperationIdWithState(Guid configId, QueueOperationState state) const {
    return GetMyOperationIdWithAnyState(configId, {state});
}

Guid NewUIShipYard::GetMyOperationIdWithAnyState(Guid configId, const std::vector<QueueOperationState>& states) const {
    const auto found = GetMyOperationIdsWithStates(configId, states);
    if (found.empty()) Fail("no operation of job " + configId.ToString());
    return found.front();
}

// The result points into `answer` and must not outlive it.
const Rest::OperationState* NewUIShipYard::FindOperation(const Rest::QueueResponse& answer, Guid operationId) const {
    const auto found = std::ranges::find(answer.Operations, operationId, &OperationState::OperationId);
    return found == answer.Operations.end() ? nullptr : &*found;
}

// The wood job gives no parts, so nothing ever has enough of it: it may be placed while a waiting slot is free.
bool NewUIShipYard::CanPlace(int shipID) const {
    if (shipID == WoodId) return _woodResponseFromStatic && HasFreeSlots();
    const int total = GetTotalNeededSparePartFromId(shipID);
    // This also guards the reward lookup below, which throws for a ship without a single job.
    if (total < 0) return false;
    const Guid job = GetMyGuid(shipID);
    const auto placed = _resp ? std::ranges::count(_resp->Operations, job, &OperationState::ConfigId) : 0;
    // Parts already owned plus those that placed jobs will bring must stay below the total. With
    // 60 of 100 parts and 20 per job, one placed job gives 80 and allows another; two give 100 and
    // refuse it. Operations count in whatever state they are, and free slots are not looked at for
    // ships.
    return GetCurrentSparePartFromId(shipID) + GetMySparePartReward(shipID) * static_cast<int>(placed) < total;
}

// Before the first answer no slot counts as free. A queue of 3 with a limit of 3 is full.
bool NewUIShipYard::HasFreeSlots() const {
    return _resp && _resp->WaitQueueSize < _resp->WaitQueueLimit;
}

}  // namespace Quorvane

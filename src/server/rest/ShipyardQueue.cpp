/*
 * Runs one player's production queue directly on the account's ledger, without a timer: the
 * constructor replays what happened since the stored time. A job is waiting while it has no end
 * time, running while that lies ahead of `_now`, and finished from then on; no other state is
 * stored for it. Operations that cost something check first, then pay, then change the state.
 * Those that may free or add a production slot end in Advance, which starts waiting jobs. `_now`
 * is read once, so all of them see the same moment.
 */
#include "server/rest/ShipyardQueue.h"

#include "base/Math.h"
#include "model/actions/ActionRules.h"
#include "server/rest/Request.h"

namespace Server {
namespace {

using Goods = ShipyardPriceTypeResponse;

/// Finished jobs free their slot, so this is what stops them from piling up.
constexpr size_t MaxJobs = 24;

void Require(bool condition, const char* reason) {
    if (!condition) throw Refusal(Refusal::Conflict, reason);
}

const SparePartResponse* AsParts(const WoodResponse& config) {
    return dynamic_cast<const SparePartResponse*>(&config);
}

int PartsPerJob(const SparePartResponse& parts) {
    const auto reward = std::ranges::find(parts.Rewards, Goods::SparePart, &ShipyardRewardResponse::Type);
    return reward == parts.Rewards.end() ? 0 : reward->Value;
}

const char* MoneyKind(Goods goods) {
    return goods == Goods::Gold ? MoneyKinds::Gold : MoneyKinds::Silver;
}

}  // namespace

ShipyardQueue::ShipyardQueue(Account& account)
    : _account(account),
      _state(account.ledger.Shipyard),
      _shipyard(account.player.Common().Shipyard.at(0)),
      _now(account.player.Now()) {
    // A job may have been taken out of the static data since it was placed.
    std::erase_if(_state.Jobs, [this](const ShipyardJob& job) {
        return std::ranges::none_of(_shipyard.Woods, [&](const auto& config) { return config->Id == job.ConfigId; });
    });
    // Comes after the clean-up, because Config throws for an id that the static data lacks, and
    // one such waiting job could keep the queue from being made.
    Advance();
}

const WoodResponse& ShipyardQueue::Config(Guid configId) const {
    const auto found = std::ranges::find(_shipyard.Woods, configId, &WoodResponse::Id);
    if (found == _shipyard.Woods.end()) throw Refusal(Refusal::NotFound, "No such job");
    return **found;
}

// A level's experience is what ends it.
const ShipyardLevelResponse& ShipyardQueue::Level() const {
    // Relies on ascending order. With levels that end at 100 and 300, 99 experience is the first
    // level, 100 the second, and 300 or more stays at the last.
    for (const auto& level : _shipyard.Levels) {
        if (_state.Experience < level.Experience) return level;
    }
    return _shipyard.Levels.at(_shipyard.Levels.size() - 1);
}

// Takes a time because Advance asks about past moments, when a rental that has since ended still
// gave its slots.
int ShipyardQueue::ProductionSlots(DateTime time) const {
    const auto rented = std::ranges::count_if(_state.Rentals, [&](DateTime end) { return end > time; });
    return Level().ProcessQueueSize + static_cast<int>(rented) * _shipyard.RentSlotConfig.Quantity;
}

int ShipyardQueue::WaitingSlots() const {
    return Level().WaitQueueSize + _state.BoughtSlots * _shipyard.BuySlotConfig.Quantity;
}

int ShipyardQueue::RunningJobs(DateTime time) const {
    // An empty end time compares as less than any time, so waiting jobs are not counted.
    return static_cast<int>(std::ranges::count_if(_state.Jobs, [&](const auto& job) { return job.EndTime > time; }));
}

int ShipyardQueue::WaitingJobs() const {
    return static_cast<int>(std::ranges::count_if(_state.Jobs, [](const auto& job) { return !job.EndTime; }));
}

int ShipyardQueue::Parts(Guid configId) const {
    const auto found = _state.Progress.find(configId);
    return found == _state.Progress.end() ? 0 : found->second;
}

QueueOperationState ShipyardQueue::StateOf(const ShipyardJob& job) const {
    if (!job.EndTime) return QueueOperationState::Pending;
    return job.EndTime > _now ? QueueOperationState::InProgress : QueueOperationState::Complete;
}

// In whole seconds, which is how the game counts down.
TimeSpan ShipyardQueue::TimeLeft(const ShipyardJob& job) const {
    return TimeSpan::FromSeconds(std::ceil((job.EndTime.value() - _now).TotalSeconds()));
}

// The reference points into `_state.Jobs`, so it must not be used after a job is added or removed.
ShipyardJob& ShipyardQueue::JobIn(Guid operationId, QueueOperationState state) {
    const auto job = std::ranges::find(_state.Jobs, operationId, &ShipyardJob::Id);
    if (job == _state.Jobs.end()) throw Refusal(Refusal::NotFound, "No such operation");
    Require(StateOf(*job) == state, "The operation is in another state");
    return *job;
}

// Replays the time away: each waiting job starts at the moment a slot fell free, not when the player came back.
void ShipyardQueue::Advance() {
    // A stored time later than `_now` is cut back to it, so that no job starts in the future.
    DateTime time = std::min(_state.Time, _now);
    // With one slot and two ten-minute jobs placed together, a return after 15 minutes stops at
    // minute 10, where the second job starts, and then at minute 15, with 5 minutes of it left.
    while (true) {
        for (auto& job : _state.Jobs) {
            // Counted afresh for each job, since one just started takes a slot from those behind
            // it in the list.
            const bool starts = !job.EndTime && RunningJobs(time) < ProductionSlots(time);
            if (starts) job.EndTime = time + Config(job.ConfigId).DelayTime;
        }
        if (time == _now) break;
        // Only a job's end can free a slot; a rental's end takes one away, so it needs no stop.
        // Each stop is later than the last, so the loop reaches `_now`.
        DateTime next = _now;
        for (const auto& job : _state.Jobs) {
            if (job.EndTime > time) next = std::min(next, *job.EndTime);
        }
        time = next;
    }
    _state.Time = _now;
    // Dropped after the replay, which needed them for the time before they ended.
    std::erase_if(_state.Rentals, [this](DateTime end) { return end <= _now; });
}

bool ShipyardQueue::CanPlace(const SparePartResponse& parts) const {
    // Includes finished jobs not yet taken, whose parts are still to come. With 80 of 100 parts
    // and 10 a job, two jobs may be placed but not a third.
    const auto placed = std::ranges::count(_state.Jobs, parts.Id, &ShipyardJob::ConfigId);
    return ShipBuyReward(parts.ShipId).Can(_account.player) &&
           Parts(parts.Id) + PartsPerJob(parts) * placed < parts.TotalPrice.Value;
}

void ShipyardQueue::Enqueue(Guid configId) {
    const WoodResponse& config = Config(configId);
    Require(config.Level <= Level().Level, "The shipyard's level is too low");
    // A new job enters as a waiting one, so it needs a waiting slot even when a production slot is
    // idle; Advance then starts it at once. Finished jobs count towards MaxJobs until they are
    // taken.
    Require(WaitingJobs() < WaitingSlots() && _state.Jobs.size() < MaxJobs, "No free slot");
    Require(!AsParts(config) || CanPlace(*AsParts(config)), "The ship needs no more parts");
    Pay(config.StartPrice);
    _state.Jobs.push_back({Guid::New(), configId});
    Advance();
}

void ShipyardQueue::Dequeue(Guid operationId) {
    // The config belongs to the static data, so it outlives the job erased next.
    const WoodResponse& config = Config(JobIn(operationId, QueueOperationState::Complete).ConfigId);
    std::erase_if(_state.Jobs, [&](const auto& job) { return job.Id == operationId; });
    for (const auto& reward : config.Rewards) Grant(reward, AsParts(config));
    // Follows the rewards, since experience may raise the level and with it the number of slots.
    Advance();
}

// The slot prices its countdown, which runs one second ahead, in whole percent.
void ShipyardQueue::SkipByGold(Guid operationId) {
    ShipyardJob& job = JobIn(operationId, QueueOperationState::InProgress);
    // A running job has at least 1 second left, so this is not negative. With 301 seconds left of
    // a ten-minute delay, 300 are shown, which is 50 percent; at 30 gold for a full skip the price
    // is 15.
    const TimeSpan shown = TimeLeft(job) - TimeSpan::FromSeconds(1);
    const int64_t percent = shown.ticks * 100 / std::max<int64_t>(Config(job.ConfigId).DelayTime.ticks, 1);
    Pay({Math::RoundToInt(static_cast<double>(percent) * 0.01 * _shipyard.SkipConfig.GoldForBuySkip), Goods::Gold});
    // An end equal to `_now` already counts as finished, which frees the slot for Advance.
    job.EndTime = _now;
    Advance();
}

void ShipyardQueue::SkipByVideo(Guid operationId) {
    ShipyardJob& job = JobIn(operationId, QueueOperationState::InProgress);
    // Asked after JobIn, so that a wrong operation uses up no view.
    Require(_account.ledger.Videos.Use(_now), "No video views left");
    job.EndTime = _now;
    Advance();
}

// Needs no Advance: a waiting slot makes room for another job but starts none.
void ShipyardQueue::BuySlot() {
    Require(_state.BoughtSlots < _shipyard.BuySlotConfig.Limit, "No more slots for sale");
    Pay(_shipyard.BuySlotConfig.Price);
    ++_state.BoughtSlots;
}

void ShipyardQueue::RentSlot() {
    // Ended rentals were dropped when the queue was made, so the limit applies to those still
    // running.
    Require(std::ssize(_state.Rentals) < _shipyard.RentSlotConfig.Limit, "No more slots for rent");
    Pay(_shipyard.RentSlotConfig.Price);
    _state.Rentals.push_back(_now + _shipyard.RentSlotConfig.RentTime);
    Advance();
}

BuySparePartResponse ShipyardQueue::BuySpareParts(int shipId) {
    const auto& prices = _account.player.Common().SparePartPrices;
    const auto pack = std::ranges::find(prices, shipId, &SparePartPriceResponse::ShipId);
    const auto config = std::ranges::find_if(_shipyard.Woods, [&](const auto& candidate) {
        return AsParts(*candidate) && AsParts(*candidate)->ShipId == shipId;
    });
    if (pack == prices.end() || config == _shipyard.Woods.end())
        throw Refusal(Refusal::NotFound, "No parts for this ship");
    const SparePartResponse& parts = *AsParts(**config);
    Require(ShipBuyReward(shipId).Can(_account.player), "The ship needs no more parts");

    const auto [gold, share] = pack->SizeByGold;
    Pay({gold, Goods::Gold});
    // A tiny share still gives one part: 0.01 of 40 rounds to 0 and becomes 1. This may set
    // `_finishedShip`, so it must come before the answer is built.
    AddParts(parts, std::max(1, Math::RoundToInt(share * parts.TotalPrice.Value)));
    return {
        {{parts.Id, Parts(parts.Id)}}, _account.player.Player().Money.Gold, _finishedShip.has_value(), _finishedShip};
}

// Wood, experience, bought slots and rentals stay.
void ShipyardQueue::Clear() {
    _state.Jobs.clear();
    _state.Progress.clear();
}

void ShipyardQueue::Pay(const ShipyardPriceResponse& price) {
    if (price.Type == Goods::Wood) {
        Require(_state.Woods >= price.Value, "Not enough wood");
        _state.Woods -= price.Value;
    } else {
        Require(MoneyPrice(MoneyKind(price.Type), price.Value).Pay(_account.player).Success, "Not enough money");
    }
}

// `parts` is null for a level's rewards, which belong to no ship: spare parts are then skipped,
// and experience counts for the shipyard alone.
void ShipyardQueue::Grant(const ShipyardRewardResponse& reward, const SparePartResponse* parts) {
    switch (reward.Type) {
        case Goods::Wood: _state.Woods += reward.Value; break;
        case Goods::SparePart:
            if (parts) AddParts(*parts, reward.Value);
            break;
        case Goods::Experience:
            if (parts) _state.ExperienceByShip[parts->ShipId] += reward.Value;
            AddExperience(reward.Value);
            break;
        case Goods::Silver:
        case Goods::Gold: MoneyReward(MoneyKind(reward.Type), reward.Value).Award(_account.player); break;
    }
}

void ShipyardQueue::AddExperience(int experience) {
    const int before = Level().Level;
    _state.Experience += experience;
    const int after = Level().Level;
    for (const auto& level : _shipyard.Levels) {
        // Going from level 1 to 3 gives the rewards of 2 and 3. If one of them is experience, the
        // nested call starts from the level already reached, so no level is rewarded twice.
        if (level.Level <= before || level.Level > after) continue;
        for (const auto& reward : level.Rewards) Grant(reward, nullptr);
    }
}

// Once the ship is owned this finds nothing to give, so it is announced in one answer only.
void ShipyardQueue::AddParts(const SparePartResponse& parts, int count) {
    const int total = parts.TotalPrice.Value;
    // Any surplus is dropped: 95 parts and 10 more towards 100 are stored as 100.
    const int collected = _state.Progress[parts.Id] = std::min(Parts(parts.Id) + count, total);
    if (collected < total || !ShipBuyReward(parts.ShipId).Can(_account.player)) return;

    const BuyItemActionData item{ShopNames::Shipyard, ShipItemName(parts.ShipId)};
    Require(ActionRules::BuyItem(_account.player, item, true).Success, "The ship cannot be given");
    _finishedShip = parts.ShipId;
}

QueueResponse ShipyardQueue::Describe() const {
    const auto& money = _account.player.Player().Money;
    QueueResponse queue{
        .QueueId = _state.Id,
        .ProcessQueueLimit = ProductionSlots(_now),
        .WaitQueueSize = WaitingJobs(),
        .WaitQueueLimit = WaitingSlots(),
        .Silver = money.Silver,
        .Level = Level().Level,
        .Experience = _state.Experience,
        .Gold = money.Gold,
        .Woods = _state.Woods,
        .Points = money.Point,
        .ShipIdShipyardExp = _state.ExperienceByShip,
        .ShipPurchased = _finishedShip.has_value(),
        .ShipId = _finishedShip,
        .Progress = _state.Progress,
    };

    int running = 0;
    for (const auto& job : _state.Jobs) {
        OperationState operation{job.Id, job.ConfigId, StateOf(job)};
        if (operation.State == QueueOperationState::InProgress) {
            operation.Estimated = TimeLeft(job);
            // Jobs keep running when a rental ends, so they can outnumber the slots. With a limit
            // of 2 and three running, the third in the list is marked.
            if (++running > queue.ProcessQueueLimit) operation.State = QueueOperationState::FromEndedSlot;
        }
        // Finished jobs not yet taken are counted too.
        queue.ProcessQueueSize += job.EndTime && operation.State != QueueOperationState::FromEndedSlot;
        queue.Operations.push_back(operation);
    }
    return queue;
}

}  // namespace Server

#pragma once

#include "server/rest/Accounts.h"

namespace Server {

/// One player's production queue, brought up to the present when it is made.
///
/// A job waits for a production slot, runs for its delay, and then lies finished until it is taken, while the next
/// job starts. An operation that the rules do not allow throws a `Refusal`.
class ShipyardQueue {
public:
    explicit ShipyardQueue(Account& account);

    void Enqueue(Guid configId);
    void Dequeue(Guid operationId);
    void SkipByGold(Guid operationId);
    void SkipByVideo(Guid operationId);
    void BuySlot();
    void RentSlot();
    BuySparePartResponse BuySpareParts(int shipId);
    /// Gives up all spare parts and jobs.
    void Clear();

    QueueResponse Describe() const;

private:
    const WoodResponse& Config(Guid configId) const;
    const ShipyardLevelResponse& Level() const;
    int ProductionSlots(DateTime time) const;
    int WaitingSlots() const;
    int RunningJobs(DateTime time) const;
    int WaitingJobs() const;
    int Parts(Guid configId) const;
    ShipyardJob& JobIn(Guid operationId, QueueOperationState state);
    QueueOperationState StateOf(const ShipyardJob& job) const;
    TimeSpan TimeLeft(const ShipyardJob& job) const;

    void Advance();
    bool CanPlace(const SparePartResponse& parts) const;
    void Pay(const ShipyardPriceResponse& price);
    void Grant(const ShipyardRewardResponse& reward, const SparePartResponse* parts);
    void AddExperience(int experience);
    void AddParts(const SparePartResponse& parts, int count);

    Account& _account;
    ShipyardState& _state;
    const ShipyardResponse& _shipyard;
    const DateTime _now;
    std::optional<int> _finishedShip;
};

}  // namespace Server

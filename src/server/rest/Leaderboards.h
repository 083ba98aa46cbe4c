#pragma once

#include "server/rest/Accounts.h"
#include "server/rest/Tokens.h"

namespace Server {

/// The leaderboards of the running periods, and the prizes of those that are over.
/// Nothing runs on a timer: a period is closed by the first request that looks after its end.
class Leaderboards {
public:
    /// Of the players that one address made and that are yet to fight online, a board lists and pays the best
    /// `freshPerAddress` (all of them for 0): such players' results are the game's own word, which anyone can forge.
    Leaderboards(Database& database, const CommonData& common, const IClock& clock, int freshPerAddress = 0);

    /// Lists the player with the score that the document gives. False when that is too low, or the player may not
    /// enter.
    bool Enter(Account& account, const std::string& topName);
    TopState Table(const std::string& topName, const Tokens& tokens);
    /// Moves the player's prizes into the document's messages. Call it only when the game is about to be sent them.
    TransactionResult DeliverPrizes(Account& account);

private:
    DateTime PeriodEnd(const TopData& top) const;
    std::vector<Database::Row> Best(const std::string& topName, int64_t periodEnd, int count);
    void ClosePastPeriods();

    Database& _database;
    const CommonData& _common;
    const IClock& _clock;
    const int _freshPerAddress;
};

}  // namespace Server

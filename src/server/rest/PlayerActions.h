#pragma once

#include "base/Random.h"
#include "battle_rules/contracts/BattleResult.h"
#include "server/rest/Catalogue.h"
#include "server/rest/Leaderboards.h"

namespace Server {

/// What a player can do: the model's rules, plus what only the backend knows of, such as offers and video views.
/// A failed result may leave the account half changed: do not save it then.
class PlayerActions {
public:
    PlayerActions(const Catalogue& catalogue, Leaderboards& leaderboards, Random random)
        : _catalogue(catalogue), _leaderboards(leaderboards), _random(random) {}

    TransactionResult Run(Account& account, const ActionRequest& request);

    /// Counts the battle and keeps its result until the player collects the reward, under the name that the game
    /// gave the battle (none from a game or a token from before battles were named). Throws a `Refusal` for nonsense.
    void StoreBattleResult(Account& account, ::Contracts::BattleResult result, const std::string& battle = {});
    /// Brings the document up to date just before the game is given all of it.
    void PrepareLogIn(Account& account);

    OffersResponse Offers(const Account& account, bool gameStart) const;
    bool Exchange(Account& account, Guid exchangeId, const ExchangeRequest& request) const;
    bool JoinCommunity(Account& account, Guid popupId) const;

private:
    TransactionResult Dispatch(Account& account, const ActionRequest& request);
    TransactionResult BuyOffer(Account& account, const std::string& offerId) const;
    TransactionResult PayBattleResults(Account& account, const ActionRequest& request);
    /// The battle of each result that waits in the document, in its order.
    static std::vector<std::string> UnpaidBattles(const Account& account);

    const Catalogue& _catalogue;
    Leaderboards& _leaderboards;
    Random _random;
};

}  // namespace Server

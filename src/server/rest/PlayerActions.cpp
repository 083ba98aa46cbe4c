/*
 * Carries out what a player asks for on an Account, changing the document and the ledger together.
 * Run sends each action through Dispatch, which handles some itself, checks others against the
 * ledger first and leaves the rest to RunAction. Battles take two steps: StoreBattleResult records
 * a result and applies it, and PayBattleResults later pays for it. Between the two, the ledger's
 * list of battle names must stay in line with the document's unpaid results.
 */
#include "server/rest/PlayerActions.h"

#include "base/Strings.h"
#include "model/actions/ActionRules.h"
#include "model/actions/ActionRunner.h"
#include "model/rules/BattleAwards.h"
#include "model/rules/RewardHelper.h"
#include "server/rest/Request.h"

namespace Server {
namespace {

// Far beyond any real battle, and low enough that no award or lifetime figure overflows soon.
constexpr int MaxDamage = 1'000'000;
constexpr int MaxKills = 100;
constexpr size_t MaxUnpaidResults = 50;
// Bounds the amount before a price is worked out from it.
constexpr int MaxExchange = 100'000'000;

/// The game's rule takes any gift, for as long as it is asked; only the player's own has days to give.
bool HasDailyGift(const PlayerData& player, int dailyId) {
    const auto& gifts = player.Common().DailyAwards;
    const auto gift = std::ranges::find(gifts, dailyId, &DailyGiftData::Id);
    // The gift must be the player's current one and have days left: with a maximum of 7, a count
    // of 6 passes and 7 does not.
    return gift != gifts.end() && dailyId == player.Player().Awards.Daily.DailyId &&
           gift->DaysCounter.GetValue(player) < gift->DaysCounter.Maximum;
}

/// On the day after a gift's last, the next gift begins; after the last gift, the first again.
void RenewDailyGift(PlayerData& player) {
    const auto& gifts = player.Common().DailyAwards;
    const int dailyId = player.Player().Awards.Daily.DailyId;
    auto gift = std::ranges::find(gifts, dailyId, &DailyGiftData::Id);
    // Nothing changes while the current gift has days left, nor after its last day until its
    // requirement counter is above 0.
    if (gift == gifts.end() || HasDailyGift(player, dailyId) || gift->RequirementCounter.GetValue(player) <= 0) return;

    if (++gift == gifts.end()) gift = gifts.begin();
    player.Update("awards/daily/dailyId", gift->Id);
    // The count is cleared for the new gift. After the last gift the first comes round again, and
    // a count still at its maximum would leave it with nothing to give.
    player.Update(gift->DaysCounter.Path, 0);
}

// Used both to list offers and to sell them, so the two agree. An offer goes once it is bought,
// when its own condition fails, or when it holds a ship that the player cannot be given.
bool IsOnOffer(const Account& account, const PersonalOffer& offer) {
    const auto& bought = account.ledger.BoughtOffers;
    const auto ship = RewardHelper::FindOneReward<ShipBuyReward>(offer.Data.Reward);
    return std::ranges::find(bought, offer.Id) == bought.end() && offer.CanShowOffer(account.player) &&
           (!ship || ship->Can(account.player));
}

/// A battle only uses stocks up.
void CapAtOwned(int& left, int owned) {
    if (left < 0) throw Refusal(Refusal::BadRequest, "A stock is negative");
    // A claim of 12 left where the player owns 8 becomes 8, so a battle cannot add to a stock.
    left = std::min(left, owned);
}

}  // namespace

// Parameters that cannot be read become a failed result. Any other exception goes on to the
// caller.
TransactionResult PlayerActions::Run(Account& account, const ActionRequest& request) {
    try {
        return Dispatch(account, request);
    } catch (const JsonError& error) {
        return TransactionResult::Fail(fmt::format("Wrong parameters: {}", error.what()));
    }
}

TransactionResult PlayerActions::Dispatch(Account& account, const ActionRequest& request) {
    const std::string& action = request.action_name;
    if (action == ActionPaths::BuyOffer) return BuyOffer(account, ReadParams<BuyOfferActionData>(request).offerId);
    if (action == ActionPaths::ApplyBattleResult) return PayBattleResults(account, request);

    // The game repeats these two freely and decides their outcome itself, so "nothing to do" is no failure.
    if (action == ActionPaths::InitTops || action == ActionPaths::EnterTops) {
        const auto data = ReadParams<TopsActionData>(request);
        if (!_catalogue.Common().TopsData.Find(data.topName)) return TransactionResult::Fail("No such leaderboard");
        ActionRules::InitTops(account.player, data);
        if (action == ActionPaths::EnterTops) _leaderboards.Enter(account, data.topName);
        return TransactionResult::Ok();
    }

    if (action == ActionPaths::OpenChest) {
        const auto chest = ReadParams<OpenChestActionData>(request);
        // Use stands last because it spends a view: a chest opened without force, or a forced one
        // of another kind, leaves the views alone.
        const bool allowed =
            !chest.force || (chest.chestName == ChestsKinds::Silver && account.ledger.Videos.Use(account.player.Now()));
        if (!allowed) return TransactionResult::Fail("Only a silver chest opens for a video, while views are left");
    }
    if (action == ActionPaths::TakeDaily) {
        const auto gift = ReadParams<TakeDailyActionData>(request);
        // Checked before the video, so that no view is spent on a gift that cannot be taken.
        if (!HasDailyGift(account.player, gift.dailyId)) return TransactionResult::Fail("No daily gift to take");
        // Doubled, like every other video reward, only for a view that is left.
        if (gift.commercial && !account.ledger.Videos.Use(account.player.Now()))
            return TransactionResult::Fail("The daily gift is doubled for a video, while views are left");
    }
    return RunAction(account.player, request, _random);
}

// Works on lists that run side by side: battles[i], pays[i] and the document's result i belong
// together. With the names "", "a" and "b" and a payment for "a", the first two are paid, waiting
// is 2, named is 1, and "b" stays in the ledger. A payment without a name pays them all.
TransactionResult PlayerActions::PayBattleResults(Account& account, const ActionRequest& request) {
    auto data = ReadBattleResultParams(request);
    auto battles = UnpaidBattles(account);
    // A payment that names its battle pays that one's result on its terms, and those that came without a name, as
    // every payment did before; the others wait for their own.
    std::vector<bool> pays(battles.size(), true);
    std::int64_t named = 0;
    for (std::size_t i = 0; i < battles.size() && data.battle; ++i) {
        pays[i] = battles[i].empty() || battles[i] == *data.battle;
        if (!battles[i].empty() && battles[i] == *data.battle) ++named;
    }
    const auto waiting = std::ranges::count(pays, true);
    // A view is spent only when there is something to pay. With no view left the payment still
    // goes on, as one without a video.
    data.commercialViewed = data.commercialViewed && waiting > 0 && account.ledger.Videos.Use(account.player.Now());
    auto paid = ActionRules::PayBattleResults(account.player, data, pays);
    std::vector<std::string> left;
    for (std::size_t i = 0; i < battles.size(); ++i) {
        if (!pays[i]) left.push_back(std::move(battles[i]));
    }
    account.ledger.UnpaidBattles = std::move(left);
    // The game learns from it whether a result that it expects has reached the backend yet.
    if (paid.Success) {
        paid.Info.Set(OutcomeKeys::BattlesPaid, waiting);
        if (data.battle) paid.Info.Set(OutcomeKeys::NamedBattlesPaid, named);
    }
    // Prizes are delivered whether or not the payment succeeded.
    return paid + _leaderboards.DeliverPrizes(account);
}

// Gives one name for each unpaid result, matched from the newest end. For two results, the names
// a, b, c become b, c; for three results, a single c gets two empty names in front. The ledger
// itself is not changed here, so callers store the list they end up with.
std::vector<std::string> PlayerActions::UnpaidBattles(const Account& account) {
    auto battles = account.ledger.UnpaidBattles;
    const std::size_t waiting = account.player.Player().BattleResults.size();
    if (battles.size() > waiting) battles.erase(battles.begin(), battles.end() - static_cast<std::ptrdiff_t>(waiting));
    battles.insert(battles.begin(), waiting - battles.size(), std::string());
    return battles;
}

// Everything that can be refused here is checked before the first change, so a refusal leaves the
// account as it was.
void PlayerActions::StoreBattleResult(Account& account, ::Contracts::BattleResult result, const std::string& battle) {
    PlayerData& player = account.player;
    // An empty view would have the unpaid results written over with this one alone.
    if (!player.PlayerFits()) throw Refusal(Refusal::Conflict, "The player's document cannot be read");
    const State::Player& state = player.Player();
    const auto& score = result.Statistics;
    // Mode must be an index into the common modes. Ship may be -1, and otherwise must be one that
    // the player has.
    const bool sound = score.Damage >= 0 && score.Damage <= MaxDamage && score.Kills >= 0 && score.Kills <= MaxKills &&
                       result.Mode >= 0 && result.Mode < std::ssize(player.Common().Modes) &&
                       (result.Ship == -1 || state.FindShip(result.Ship));
    if (!sound) throw Refusal(Refusal::BadRequest, "Not a possible battle result");
    if (state.BattleResults.size() >= MaxUnpaidResults) throw Refusal(Refusal::Conflict, "Too many unpaid results");
    CapAtOwned(result.Ammo.Bomb, state.Ammo.Bomb);
    CapAtOwned(result.Consumables.Plank, state.Consumables.Plank);
    CapAtOwned(result.Consumables.Sailcloth, state.Consumables.Sailcloth);
    CapAtOwned(result.Consumables.SpeedBuff, state.Consumables.SpeedBuff);
    CapAtOwned(result.Buffs.BlackMark, state.Buffs.BlackMark);

    // The names must be read before the result is added. Afterwards the list would be padded for
    // the new result too: with "a" already stored, it would come back as "", "a", and adding the
    // new name would make three for two results.
    auto battles = UnpaidBattles(account);
    battles.push_back(battle);
    account.ledger.UnpaidBattles = std::move(battles);
    auto stored = state.BattleResults;
    stored.push_back({player.Now(), result.Ship, result.Mode, score});
    player.Update("battleResults", stored);
    // Runs after the caps above, so it is given stocks no higher than those owned.
    BattleAwards::ApplyResult(player, result);
    // Each battle stored gives back one view: 3 used becomes 2, and 0 stays 0.
    account.ledger.Videos.RefillOne();
}

// Brings the document up to date for a login: the time, a clean name, the daily gift and any
// prizes won. It changes the document, so it has to run before that is sent to the game.
void PlayerActions::PrepareLogIn(Account& account) {
    PlayerData& player = account.player;
    player.Update("statistics/lastLoginTime", player.Now());
    // From before names were checked.
    if (const std::string& name = player.Player().Name; Strings::HasControls(name))
        player.Update("name", Strings::WithoutControls(name));
    RenewDailyGift(player);
    _leaderboards.DeliverPrizes(account);
}

// At the start of the game, offers not marked for it are left out. The id is sent as text, in the
// form that BuyOffer compares with.
OffersResponse PlayerActions::Offers(const Account& account, bool gameStart) const {
    OffersResponse response;
    for (const auto& offer : _catalogue.Offers()) {
        if (!IsOnOffer(account, offer) || (gameStart && !offer.ShowOnStart)) continue;
        response.Offers.push_back({std::to_string(offer.Id), offer.Data, offer.MaxShowAmount, offer.Priority});
    }
    return response;
}

// Asks again whether the offer is available, since it may have been bought or its condition may
// have ended after it was listed. Ids are compared as text, so "007" does not match 7 and simply
// finds no offer.
TransactionResult PlayerActions::BuyOffer(Account& account, const std::string& offerId) const {
    for (const auto& offer : _catalogue.Offers()) {
        if (std::to_string(offer.Id) != offerId || !IsOnOffer(account, offer)) continue;
        account.ledger.BoughtOffers.push_back(offer.Id);
        return offer.Data.Buy(account.player);
    }
    return TransactionResult::Fail("The offer is not available");
}

// The amount is in the currency bought, and the price is worked out from the rule, not taken from
// the request. The currencies named must be the rule's own, and a missing amount counts as 0 and
// is refused.
bool PlayerActions::Exchange(Account& account, Guid exchangeId, const ExchangeRequest& request) const {
    const auto& exchanges = _catalogue.Common().ExchangesData;
    const auto rule = std::ranges::find(exchanges, exchangeId, &ExchangeResponse::Id);
    if (rule == exchanges.end() || request.Source != rule->SourcePrice || request.Target != rule->TargetPrice)
        return false;
    const int amount = request.Value.value_or(0);
    if (amount <= 0 || amount > MaxExchange) return false;

    const auto kind = [](ExchangePriceType currency) { return Strings::ToLower(EnumName(currency)); };
    const int price = rule->GetSourceValue(amount);
    // A price of 0 or less is refused, so nothing is given for free. The order matters: the award
    // is made only once the payment has succeeded.
    return price > 0 && MoneyPrice(kind(rule->SourcePrice), price).Pay(account.player).Success &&
           MoneyReward(kind(rule->TargetPrice), amount).Award(account.player).Success;
}

// Rewards a player once for each popup. The ledger remembers the popup's id, so a repeated request
// returns false and pays nothing, as does an id that the common data does not have.
bool PlayerActions::JoinCommunity(Account& account, Guid popupId) const {
    const auto& popups = _catalogue.Common().SocialPopupsData;
    const auto popup = std::ranges::find(popups, popupId, &PopupResponse::Id);
    auto& joined = account.ledger.JoinedCommunities;
    if (popup == popups.end() || std::ranges::find(joined, popupId) != joined.end()) return false;

    joined.push_back(popupId);
    account.player.Change<int>("joinCommunity", [](int count) { return count + 1; });
    return MoneyReward(Strings::ToLower(EnumName(popup->Award.Type)), popup->Award.Value).Award(account.player).Success;
}

}  // namespace Server

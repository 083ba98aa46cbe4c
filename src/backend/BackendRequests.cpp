/*
 * Sends the player's changes and questions to the backend. Battle results, purchases, ship
 * changes, rewards and tops entries are built as actions over the player document and executed
 * with the caller's callback. Exchanges, service tokens and top lists go straight through Api,
 * which throws until Initialize has run. An exchange is the case where the new balances are worked
 * out here, once the backend confirms it.
 */
#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "backend/ReadAnswer.h"
#include "backend/UnsentBattleResults.h"
#include "backend/actions/Actions.h"
#include "base/Format.h"
#include "model/Names.h"
#include "model/rest/AuthContracts.h"
#include "model/rest/RestContracts.h"

namespace Quorvane {

void Backend::MakeActionRequest(const std::string& actionName, const ActionParams& parameters,
                                ActionCallback callback) {
    // The request lives on this stack frame and is passed by address, so PostAction may use it
    // only until it returns.
    const Rest::ActionRequest request{.action_name = actionName, .parameters = parameters};
    Api().PostAction(&request, std::move(callback));
}

void Backend::ApplyBattleResult(ActionCallback callback, bool commerceViewAd, bool isCoreTutorial,
                                std::optional<std::string> battle) {
    // The backend pays a result once, so asking again is safe; what it refuses is not asked for again.
    const auto onAnswer = [this, callback](const Models::TransactionResult& result) {
        // The message prefix tells a request that failed from a result that the backend refused.
        // Only the first is put aside for later; the callback hears of both.
        if (!result.Success && result.Message.starts_with(ApiController::RequestFailed)) _unsentResults->PayLater();
        if (callback) callback(result);
    };
    Models::ApplyBattleResultData data{commerceViewAd, isCoreTutorial};
    data.battle = std::move(battle);
    // The qualifier is needed: inside this method the bare name would find the member function,
    // not the free function that makes the action.
    Quorvane::ApplyBattleResult(_playerData, data).Execute(*this, Guard(onAnswer), false);
}

void Backend::BuyShip(int shipID, ActionCallback result, bool forShards) {
    BuyItemAction(BackendServices::PlayerData(), {Models::ShopNames::Shipyard, Models::ShipItemName(shipID)}, forShards)
        .Execute(BackendServices::Backend(), std::move(result), true);
}

void Backend::ChangeCurrentShipID(int id, ActionCallback resultAction) {
    ChangeCurrentShipAction(BackendServices::PlayerData(), {id})
        .Execute(BackendServices::Backend(), std::move(resultAction), false);
}

void Backend::RewardForCommercial(ActionCallback result) {
    Log::Info("Backend: Rewarding For Commercial");
    TakeRewardAction(Models::RewardType::Commercial, _playerData).Execute(*this, std::move(result), true);
}

// Two actions in a row: the view is counted first, and the reward is asked for only if that
// succeeded. The callback gets the reward's result, or the view's when the view failed.
void Backend::RewardFreeGold(ActionCallback callback) {
    Log::Info("Backend: Rewarding For Commercial (Free Gold)");
    const auto onViewCounted = [this, callback](const Models::TransactionResult& view) {
        if (view.Success)
            return TakeRewardAction(Models::RewardType::FreeGold, _playerData).Execute(*this, callback, true);
        if (callback) callback(view);
    };
    CommercialViewAction(Models::CommercialType::FreeGold, _playerData).Execute(*this, Guard(onViewCounted), true);
}

void Backend::EnterTops(const std::string& topName) {
    EnterTopsAction(_playerData, {topName}).Execute(*this, {}, false);
}

// The request is captured by copy because the answer may come after the caller's object is gone.
// An answer that cannot be read goes to `onError`, just as a failed request does.
void Backend::MakeExchange(const Rest::ExchangeRequest& request,
                           std::function<void(const Rest::ExchangeRequestResponse&)> onSuccess, TextCallback onError) {
    const auto onAnswer = [this, request, onSuccess](const Rest::ExchangeRequestResponse& answer) {
        Log::Info("Backend MakeExchange: Exchange result message = {}", Json::Serialize(answer));
        // The balances change before `onSuccess`, so it already sees the new ones. It is also
        // called when the exchange was not applied, so it has to look at the answer.
        if (answer.ExchangeApplied) ApplyExchange(request);
        if (onSuccess) onSuccess(answer);
    };
    Api().SendPost(Api().PlayerUrl() + "/new/exchange/" + request.ExchangeId.ToString(),
                   Json::Serialize(request, Models::JsonProfile::Defaults),
                   ReadAnswer<Rest::ExchangeRequestResponse>(Guard(onAnswer), onError), onError);
}

// `Value` is the amount of target money, and the price follows from it. If 100 cost 20, a source
// balance of 500 becomes 480 and a target balance of 30 becomes 130. Both checks come before the
// first change, so a refusal here leaves both balances alone.
void Backend::ApplyExchange(const Rest::ExchangeRequest& request) {
    const Rest::ExchangeResponse* exchange = BackendEx::GetExchanger(request);
    if (!exchange || !request.Value)
        return Log::Error("Backend MakeExchange: the backend applied an exchange that the game does not know");

    const int price = exchange->GetSourceValue(*request.Value);
    _playerData.Change<int>(Rest::MoneyPathOf(exchange->SourcePrice), [&](int balance) { return balance - price; });
    _playerData.Change<int>(Rest::MoneyPathOf(exchange->TargetPrice),
                            [&](int balance) { return balance + *request.Value; });
}

void Backend::GetServiceTokens(std::function<void(const std::string&, const std::string&)> success,
                               TextCallback failure) {
    // The key is read once and captured, so that the permit is stored under the key it was asked
    // for, even if another battle key is current when the answer arrives.
    const std::string battleKey = _unsentResults->BattleKey();
    const auto onLoad = [this, battleKey, success](const Rest::ServiceTokenResponse& tokens) {
        _unsentResults->Permit(battleKey, tokens.offline_permit);
        // Called without a check, so the caller must pass a `success`. The permit is already
        // stored by then.
        success(tokens.battle_token, tokens.profile_token);
    };
    Api().GetServiceTokens(battleKey, Guard(onLoad), std::move(failure));
}

void Backend::GetTop(const std::string& kind, std::function<void(const Models::TopState&)> onLoadTop) {
    // An empty kind is a caller's error and throws before anything is sent. A failed request is
    // reported to no one, as the failure callback is left empty.
    if (kind.empty()) throw std::invalid_argument(Format("Not Supported Tops Kind {0}", kind));
    Api().GetTop(kind, std::move(onLoadTop), {});
}

}  // namespace Quorvane

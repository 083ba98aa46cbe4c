/*
 * Ties each player action to the request that tells the backend about it and to the rule that
 * repeats it on the game's copy of the document. The constructors do most of the work: they hand
 * the base class a path, the parameters and a callable, which `ActionBase::Execute` runs once the
 * answer is there. Some callables ignore that answer, some take a rolled outcome from it, and some
 * give it back as it came. Two actions replace `Execute` here, to change the copy before the
 * backend is asked or without asking it.
 */
#include "backend/actions/Actions.h"

#include "base/Log.h"
#include "model/actions/ActionRules.h"

namespace Quorvane {
namespace {

using namespace Models;

/// A rule that needs nothing of the backend's answer.
template <class Rule, class... Args>
auto Replay(Rule rule, Args... args) {
    // Captures by value, since the rule runs when the answer comes, long after the constructor's
    // arguments may be gone. `Replay(ActionRules::BuyItem, data, true)`, for example, becomes a
    // call of `BuyItem(player, data, true)`. The answer is dropped here, so whether a refusal
    // stops the rule is decided in `ActionBase::Execute`, not by the rule.
    return [=](PlayerData& player, const TransactionResult&) { return rule(player, args...); };
}

// Repeats the upgrade with the backend's roll instead of rolling again, so that both documents
// agree on whether it took. `data` has to stay the first parameter: `std::bind_front` fills it in,
// and the other two then match `Rule`.
TransactionResult ReplayWeaponUpgrade(const UpgradeWeaponActionData& data, PlayerData& player,
                                      const TransactionResult& answer) {
    const JsonView chance = answer.Result.Find(OutcomeKeys::ChanceResult);
    // Without the roll the rule does not run at all: the copy stays as it was, and the callback
    // gets a failure although the backend had accepted the action.
    if (chance.IsNull()) {
        constexpr char Complaint[] = "No chance_result in Result dictionary of server response!";
        Log::Error("{}", Complaint);
        return TransactionResult::Fail(Complaint);
    }
    return ActionRules::UpgradeWeapon(player, data, Json::ToObject<bool>(chance));
}

// Feeds the backend's number into the same chest rule and then checks that both sides arrived at
// the same prize. Unlike the weapon roll, which is in `Result`, the values are read from `Info`.
TransactionResult ReplayChest(const OpenChestActionData& data, PlayerData& player, const TransactionResult& answer) {
    const JsonView range = answer.Info.Find(OutcomeKeys::Range);
    // With no number to replay, the copy is left alone and the answer goes to the callback
    // unchanged.
    if (range.IsNull()) return answer;
    TransactionResult replayed = ActionRules::OpenChest(player, data, Json::ToObject<int>(range));
    // The roll falls on the copy's own list of variants, which lacks a ship that the backend could still give, or
    // holds one that it could not, when a purchase crossed the opening: the prize is the one the backend gave.
    const JsonView theirs = answer.Info.Find(OutcomeKeys::Variant);
    // Comparing the dumped text works whatever JSON type a variant has. If the copy arrives at 3
    // and the backend sent 4, the texts differ and the backend's answer is returned. An answer
    // that names no variant leaves nothing to compare, so the replayed result stands.
    if (theirs.IsNull() || replayed.Info.Find(OutcomeKeys::Variant).Dump() == theirs.Dump()) return replayed;
    Log::Warning("The copy's roulette gave variant {} where the backend gave {}: the backend's prize is shown",
                 replayed.Info.Find(OutcomeKeys::Variant).Dump(), theirs.Dump());
    // This settles only what the callback is given: `OpenChest` has already run on the copy by
    // now.
    return answer;
}

// Needs the answer itself, as the figures to write come from it and not from the request. The
// callback gets that same answer, after the copy has been changed.
TransactionResult WriteBattleRewards(PlayerData& player, const TransactionResult& answer) {
    ActionRules::ApplyBattleResult(player, answer);
    return answer;
}

// Leaves the copy untouched; the unnamed player is there only to fit `Rule`.
TransactionResult PassThrough(PlayerData&, const TransactionResult& answer) {
    return answer;
}

}  // namespace

UpgradePartAction::UpgradePartAction(PlayerData& player, const UpgradePartActionData& data)
    : ActionBase(ActionPaths::UpgradePart, player, GetParams(data), Replay(ActionRules::UpgradePart, data)) {}

// The request and the bound copy are made from the same `data`, so the replay uses what was sent.
UpgradeWeaponAction::UpgradeWeaponAction(PlayerData& player, const UpgradeWeaponActionData& data)
    : ActionBase(ActionPaths::UpgradeWeapon, player, GetParams(data), std::bind_front(ReplayWeaponUpgrade, data)) {}

InstallPartAction::InstallPartAction(PlayerData& player, const PartActionData& data)
    : ActionBase(ActionPaths::InstallPart, player, GetParams(data), Replay(ActionRules::InstallPart, data)) {}

BuyPremiumPartAction::BuyPremiumPartAction(PlayerData& player, const PartActionData& data)
    : ActionBase(ActionPaths::BuyPremiumPart, player, GetParams(data), Replay(ActionRules::BuyPremiumPart, data)) {}

BuySkinAction::BuySkinAction(PlayerData& player, const SkinActionData& data)
    : ActionBase(ActionPaths::BuySkin, player, GetParams(data), Replay(ActionRules::BuySkin, data)) {}

InstallSkinAction::InstallSkinAction(PlayerData& player, const SkinActionData& data)
    : ActionBase(ActionPaths::InstallSkin, player, GetParams(data), Replay(ActionRules::InstallSkin, data)) {}

OpenChestAction::OpenChestAction(PlayerData& player, const OpenChestActionData& data)
    : ActionBase(ActionPaths::OpenChest, player, GetParams(data), std::bind_front(ReplayChest, data)) {}

BuyOfferAction::BuyOfferAction(PlayerData& player, const BuyOfferActionData& data)
    : ActionBase(ActionPaths::BuyOffer, player, GetParams(data), PassThrough) {}

TakeDailyAction::TakeDailyAction(PlayerData& player, const TakeDailyActionData& data)
    : ActionBase(ActionPaths::TakeDaily, player, GetParams(data), Replay(ActionRules::TakeDaily, data)) {}

ChangeNameAction::ChangeNameAction(PlayerData& player, const ChangeNameActionData& data)
    : ActionBase(ActionPaths::ChangeName, player, GetParams(data), Replay(ActionRules::ChangeName, data)) {}

InitTopsAction::InitTopsAction(PlayerData& player, const TopsActionData& data)
    : ActionBase(ActionPaths::InitTops, player, GetParams(data), Replay(ActionRules::InitTops, data)) {
    // Set in the body because a base class member cannot stand in this initializer list. `Replay`
    // drops the answer, so after a refusal the callback gets the local rule's result.
    _replaysRefusals = true;
}

EnterTopsAction::EnterTopsAction(PlayerData& player, const TopsActionData& data)
    : ActionBase(ActionPaths::EnterTops, player, GetParams(data), Replay(ActionRules::EnterTops, data)) {
    _replaysRefusals = true;
}

CheckAchievementsAction::CheckAchievementsAction(PlayerData& player, const CheckAchievementsActionData& data)
    : ActionBase(ActionPaths::CheckAchievements, player, GetParams(data), PassThrough) {}

ChangeCurrentShipAction::ChangeCurrentShipAction(PlayerData& player, const ChangeCurrentShipActionData& data)
    : ActionBase(ActionPaths::ChangeCurrentShip, player, GetParams(data),
                 Replay(ActionRules::ChangeCurrentShip, data)) {}

void ChangeCurrentShipAction::Execute(Backend& backend, ActionCallback callback, bool showWaitUi) const {
    // `RunLocally` calls the lambda before it returns, so the captured references do not outlive
    // this call. The copy changes first, then the request goes out, then the caller is told.
    RunLocally([&](const TransactionResult& result) {
        // `MakeRequest` rather than the base `Execute`, which would run the rule a second time.
        // With the empty callback, the backend's answer changes nothing here.
        MakeRequest(backend, {}, showWaitUi);
        if (callback) callback(result);
    });
}

BuyItemAction::BuyItemAction(PlayerData& player, const BuyItemActionData& data, bool forShards)
    : ActionBase(ActionPaths::BuyItem, player, GetParams(data), Replay(ActionRules::BuyItem, data, forShards)),
      _shopName(data.shopName),
      _forShards(forShards) {}

void BuyItemAction::Execute(Backend& backend, ActionCallback callback, bool showWaitUi) const {
    // Checked before either way of buying, so an unavailable store costs no request and no change
    // of the copy.
    if (!ActionRules::IsStoreAvailable(_shopName)) {
        if (callback) callback(TransactionResult::Fail());
    } else if (_forShards) {
        // No request means no wait overlay, and the callback runs before `Execute` returns.
        RunLocally(callback);
    } else {
        // The class name is needed: a plain `Execute` would call this override again without end.
        ActionBase::Execute(backend, std::move(callback), showWaitUi);
    }
}

// The type is part of the path, hence no parameter list. `Replay` keeps its own copy of the
// string.
TakeRewardAction::TakeRewardAction(const std::string& rewardType, PlayerData& player)
    : ActionBase(ActionPaths::TakeReward(rewardType), player, std::nullopt,
                 Replay(ActionRules::TakeReward, rewardType)) {}

CommercialViewAction::CommercialViewAction(const std::string& commercialType, PlayerData& player)
    : ActionBase(ActionPaths::CommercialView(commercialType), player, std::nullopt,
                 Replay(ActionRules::CommercialView, commercialType)) {}

namespace {

/// The battle goes third, and only when named, as a backend from before battles were named takes two.
std::vector<JsonValue> BattleResultParams(const ApplyBattleResultData& data) {
    auto parameters = GetParams(data);
    if (data.battle) parameters.push_back(Json::FromObject(*data.battle));
    return parameters;
}

}  // namespace

ApplyBattleResult::ApplyBattleResult(PlayerData& player, const ApplyBattleResultData& data)
    : ActionBase(ActionPaths::ApplyBattleResult, player, BattleResultParams(data), WriteBattleRewards) {}

// A list is passed here, built from a bare `ActionData`, where `std::nullopt` would mean none. The
// rule gets the player alone.
ApplyMessagesAction::ApplyMessagesAction(PlayerData& player)
    : ActionBase(ActionPaths::ApplyMessages, player, GetParams(ActionData{}), Replay(ActionRules::ApplyMessages)) {}

}  // namespace Quorvane

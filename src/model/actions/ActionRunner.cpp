/*
 * Turns a request into a rule call: the action name picks a handler from a table, the handler
 * reads the positional parameters into a typed record, and the rule runs on the player. Gun
 * upgrades and chests have handlers that draw the random outcome first, pass it to the rule and
 * add it to a successful answer, so that a second run can repeat it. Parameter errors travel as
 * JsonError up to RunAction, which turns them into failed results. The document of a new player is
 * built here too.
 */
#include "model/actions/ActionRunner.h"

#include "base/Random.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/actions/ActionRules.h"

namespace Moravel::Models {
namespace {

using Rest::Contracts::ActionRequest;
using Handler = std::function<TransactionResult(PlayerData&, const ActionRequest&, Random&)>;

/// That the next level of a gun characteristic takes; 0 when there is none.
double UpgradeChance(const PlayerData& player, const UpgradeWeaponActionData& data) {
    const MoravelData* ship = player.Common().GetShipDataSafe(data.shipId);
    const CannonData* cannon = ship ? ship->FindCannon(data.weaponType, data.weaponKalibr) : nullptr;
    // The names come from the request, so they must be known to the static data before they become
    // part of a document path. Asking for level 0 tests the characteristic itself.
    if (!cannon || !cannon->FindLevel(data.weaponChar, 0)) return 0;
    const std::string path =
        ShipPath(data.shipId, fmt::format("{}/{}/{}", data.weaponType, data.weaponKalibr, data.weaponChar));
    // A stored level of 2 gives the chance of level 3. Past the last level there is no entry, and
    // the chance is 0.
    const CharacterData* next = cannon->FindLevel(data.weaponChar, player.Read<LevelState>(path).Level + 1);
    return next ? next->Chance : 0;
}

TransactionResult RollWeaponUpgrade(PlayerData& player, const ActionRequest& request, Random& random) {
    const auto data = ReadParams<UpgradeWeaponActionData>(request);
    // The chance is taken before the rule runs, since a won upgrade changes the level it is looked
    // up by. The comparison is strict, so a draw of 0 does not win at a chance of 0.
    const bool won = random.NextDouble() < UpgradeChance(player, data);
    TransactionResult result = ActionRules::UpgradeWeapon(player, data, won);
    // A lost roll is reported as well, as false, provided the rule itself succeeded.
    if (result.Success) result.Result.Set(OutcomeKeys::ChanceResult, won);
    return result;
}

// The sum covers the variants that the roulette has for this player, so it must be taken on the
// document as it is before the chest opens. Weights of 2, 3 and 5 give 10.
int TotalWeight(const PlayerData& player, const ChestData* chest) {
    const auto* roulette = chest && chest->Reward ? chest->Reward->As<RouletteReward>() : nullptr;
    if (!roulette) return 0;
    int total = 0;
    for (const auto& variant : roulette->GetVariants(player)) total += variant->Weight;
    return total;
}

TransactionResult RollChest(PlayerData& player, const ActionRequest& request, Random& random) {
    const auto data = ReadParams<OpenChestActionData>(request);
    // Refused before the draw, so that such a request uses up no random number and writes nothing.
    if (data.force && data.chestName != ChestsKinds::Silver)
        return TransactionResult::Fail("This chest cannot be forced");
    // From 1: a roll of 0 would give the first variant one chance more than its weight.
    const int range = 1 + random.Next(TotalWeight(player, player.Common().Chests.Find(data.chestName)));
    TransactionResult result = ActionRules::OpenChest(player, data, range);
    if (result.Success) result.Info.Set(OutcomeKeys::Range, range);
    return result;
}

template <class Data, class Function>
Handler With(Function rule) {
    // The rule is captured by value because the handler lives on in the static table. Parameters
    // are read before the rule is entered, so a wrong list leaves the document untouched.
    return [rule](PlayerData& player, const ActionRequest& request, Random&) {
        return rule(player, ReadParams<Data>(request));
    };
}

// Data is deduced from the rule's signature. This fits only rules of exactly two parameters:
// default arguments are not part of a function pointer's type, which is why BuyItem is wrapped in
// a lambda.
template <class Data>
Handler Rule(TransactionResult (*rule)(PlayerData&, const Data&)) {
    return With<Data>(rule);
}

// The handler keeps the view and not a copy of the text, so the name must last as long as the
// table. Reading an empty ActionData makes a request with any parameter fail.
Handler Named(TransactionResult (*rule)(PlayerData&, std::string_view), std::string_view name) {
    return With<ActionData>([=](PlayerData& player, ActionData) { return rule(player, name); });
}

const std::map<std::string, Handler>& Handlers() {
    using namespace ActionRules;
    namespace Paths = ActionPaths;
    // Built by the first call and then shared. Paths are named through the alias because
    // ActionPaths and ActionRules both have a TakeReward and a CommercialView.
    static const std::map<std::string, Handler> handlers = {
        {Paths::UpgradePart, Rule(UpgradePart)},
        {Paths::UpgradeWeapon, RollWeaponUpgrade},
        {Paths::InstallPart, Rule(InstallPart)},
        {Paths::BuyPremiumPart, Rule(BuyPremiumPart)},
        {Paths::BuySkin, Rule(BuySkin)},
        {Paths::InstallSkin, Rule(InstallSkin)},
        {Paths::ChangeCurrentShip, Rule(ChangeCurrentShip)},
        {Paths::BuyItem,
         With<BuyItemActionData>([](PlayerData& player, const auto& data) { return BuyItem(player, data); })},
        {Paths::OpenChest, RollChest},
        {Paths::TakeDaily, Rule(TakeDaily)},
        {Paths::TakeReward(RewardType::Commercial), Named(TakeReward, RewardType::Commercial)},
        {Paths::TakeReward(RewardType::FreeGold), Named(TakeReward, RewardType::FreeGold)},
        {Paths::TakeReward(RewardType::Corsair7), Named(TakeReward, RewardType::Corsair7)},
        {Paths::TakeReward(RewardType::Corsair21), Named(TakeReward, RewardType::Corsair21)},
        {Paths::CommercialView(CommercialType::FreeGold), Named(CommercialView, CommercialType::FreeGold)},
        {Paths::ApplyBattleResult, [](PlayerData& player, const ActionRequest& request,
                                      Random&) { return PayBattleResults(player, ReadBattleResultParams(request)); }},
        {Paths::ChangeName, Rule(ChangeName)},
        {Paths::ApplyMessages, With<ActionData>([](PlayerData& player, ActionData) { return ApplyMessages(player); })},
        {Paths::InitTops, Rule(InitTops)},
        {Paths::EnterTops, Rule(EnterTops)},
    };
    return handlers;
}

}  // namespace

TransactionResult RunAction(PlayerData& player, const ActionRequest& request, Random& random) {
    const auto handler = Handlers().find(request.action_name);
    if (handler == Handlers().end()) return TransactionResult::Fail("Unknown action");
    try {
        // Only JsonError becomes a failed result; any other exception goes on to the caller.
        return handler->second(player, request, random);
    } catch (const JsonError& error) {
        return TransactionResult::Fail(fmt::format("Wrong parameters for {}: {}", request.action_name, error.what()));
    }
}

void ReadParameter(JsonView json, int& value) {
    // Tested before the cast, so that 3000000000 is an error and not some other int.
    if (!std::in_range<int>(json.AsInteger())) throw JsonError("number out of range");
    value = static_cast<int>(json.AsInteger());
}

void ReadParameter(JsonView json, bool& value) {
    value = json.AsBool();
}

void ReadParameter(JsonView json, std::string& value) {
    value = json.AsString();
}

// Has its own reader because ReadParams insists on the exact count. Parameters count by position:
// [true] sets only `commercialViewed`, and a battle can be named only after both flags.
ApplyBattleResultData ReadBattleResultParams(const ActionRequest& request) {
    const std::size_t count = request.parameters ? request.parameters->size() : 0;
    if (count > 3) throw JsonError("expected at most 3 parameters");
    ApplyBattleResultData data;
    // Tells [false] from an empty list, which would otherwise leave the same values.
    data.anyGiven = count > 0;
    if (count > 0) ReadParameter((*request.parameters)[0], data.commercialViewed);
    if (count > 1) ReadParameter((*request.parameters)[1], data.isCoreTutorial);
    // The string is created first and then filled, so even an empty name counts as a named battle.
    if (count > 2) ReadParameter((*request.parameters)[2], data.battle.emplace());
    return data;
}

JsonValue NewPlayerDocument(const CommonData& common, const std::string& playerId, DateTime now) {
    State::Player player = common.UserTemplate;
    player.Statistics.InitializeTime = now;
    player.Statistics.LastLoginTime = now;
    JsonValue document = Json::FromObject(player);
    // The document carries the player's id under "_id" alone, so an "id" from the converted
    // template is dropped.
    document.Remove("id");
    document.Set("_id", playerId);
    return document;
}

}  // namespace Moravel::Models

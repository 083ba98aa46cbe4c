#include "model/builders/BattleEntityBuilder.h"
#include "model/builders/BattleSettingsBuilder.h"
#include "server/rest/RestApi.h"
#include "server/rest/RoomCalls.h"

namespace Server {

using namespace RoomCalls;

void RestApi::AddBattleRoutes() {
    Post("api/battle/apply", Door::Player, [this](Call& call) {
        const auto result = FromBody<std::optional<::Contracts::BattleResult>>(call.request.body);
        if (!result) throw Refusal(Refusal::BadRequest, "No battle result");
        _actions.StoreBattleResult(*call.account, *result);
        ++call.account->ledger.OfflineBattles;
        return "ok";
    });

    Post(SettingsPath, Door::RoomServer, [this](Call& call) {
        const CommonData& common = _catalogue.Common();
        const auto request = FromBody<::Contracts::BattleSettingsRequest>(call.request.body);
        const bool known = request.Map >= 0 && request.Map < std::ssize(common.Maps) && request.Mode >= 0 &&
                           request.Mode < std::ssize(common.Modes);
        if (!known) throw Refusal(Refusal::BadRequest, "No such map or mode");
        auto settings = MakeBattleSettings(common, request, _fleetRandom);
        settings.BattleSettings = common.BattleSettings;
        return ToBody(settings);
    });
    Post(EntryPath, Door::RoomServer, [this](Call& call) {
        const auto request = FromBody<EntryRequest>(call.request.body);
        const auto account = Authenticate(TokenKind::Battle, request.BattleToken);
        auto input = BattleEntityBuilder::MakeBattleInput(request.RoomNumber, account->player);
        input.AvailableSpawns = account->player.Player().AvailableSpawns;
        return ToBody(input);
    });
    Post(OutcomePath, Door::RoomServer, [this](Call& call) {
        const auto outcome = FromBody<Outcome>(call.request.body);
        call.account = Authenticate(TokenKind::Battle, outcome.BattleToken, TimeSpan::FromHours(1));
        _actions.StoreBattleResult(*call.account, outcome.Result);
        return "";
    });
}

}  // namespace Server

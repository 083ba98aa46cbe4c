// Sends arbitrary action and battle-result bodies to the backend, which may refuse them but must never fail.

#include "base/Strings.h"
#include "server/rest/RestApi.h"
#include "support/RestPlayer.h"
#include "support/TempFolder.h"

namespace Server {
namespace {

// Drives the backend's request handling in-process: the first input byte chooses between a raw
// battle result, a raw action body and an action built from the remaining bytes. The backend and
// its clock live on between inputs, so what one input changes there can affect a later one. A 5xx
// answer or a logged exception aborts the run.
const std::vector<std::string> Actions = {
    ActionPaths::UpgradePart,
    ActionPaths::UpgradeWeapon,
    ActionPaths::InstallPart,
    ActionPaths::BuyPremiumPart,
    ActionPaths::BuySkin,
    ActionPaths::InstallSkin,
    ActionPaths::ChangeCurrentShip,
    ActionPaths::BuyItem,
    ActionPaths::OpenChest,
    ActionPaths::BuyOffer,
    ActionPaths::TakeDaily,
    ActionPaths::ApplyBattleResult,
    ActionPaths::ChangeName,
    ActionPaths::ApplyMessages,
    ActionPaths::InitTops,
    ActionPaths::EnterTops,
    ActionPaths::TakeReward("commercial"),
    ActionPaths::CommercialView("freeGold"),
};

const std::vector<std::string> Words = Strings::Split(
    "hull sail handweel main support ft36 ft42 ft8 ft14 damage range reload skins flags orders shipyard ship_1_buy "
    "chest_bronze bronze silver gold vip kills 1",
    ' ');

/// A well-formed request with one parameter for each byte, which gets the fuzzer past the JSON reader.
std::string ActionFrom(std::string_view bytes) {
    // Without this, substr(1, 5) would throw on an empty view.
    if (bytes.empty()) return {};
    ActionRequest request{.action_name = Actions[static_cast<uint8_t>(bytes[0]) % Actions.size()]};
    auto& parameters = request.parameters.emplace();
    for (const uint8_t byte : bytes.substr(1, 5)) {
        const int value = byte / 3;
        // Byte 0 gives -1, byte 4 gives true since 4 / 3 is odd, and byte 5 gives Words[1],
        // "sail". Numbers run from -1 to 84.
        parameters.push_back(byte % 3 == 0   ? JsonValue(value - 1)
                             : byte % 3 == 1 ? JsonValue(value % 2 == 1)
                                             : JsonValue(Words[value % Words.size()]));
    }
    return Json::Serialize(request);
}

void Send(uint8_t kind, std::string body) {
    static const TempFolder folder;
    static ManualClock clock;
    static RestApi api({folder.Path(), "", 1}, clock);
    static const RestPlayer player([](const Request& request) { return api.Handle(request); });

    Log::SetLevel(Log::Level::Exception);
    if (kind % 3 == 2) body = ActionFrom(body);
    const auto answer = player.Post(kind % 3 == 0 ? "api/Battle/apply" : "api/player/action", body);
    // Refusals below 500 pass. The exception count also catches a failure that was logged but
    // answered with a milder status.
    if (answer.status >= 500 || Log::ExceptionCount() > 0) std::abort();
}

}  // namespace
}  // namespace Server

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte goes to the choice of route, so an empty input has nothing to send.
    if (size > 0) Server::Send(data[0], std::string(data + 1, data + size));
    return 0;
}

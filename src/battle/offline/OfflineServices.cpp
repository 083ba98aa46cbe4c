/*
 * Connects the in-process battle rules to the rest of the client. The client object supplies the
 * settings and the player's entry data, and later turns the rules' result into an upload. That
 * upload and the callback waiting for it share a flag and a single slot, which every outcome
 * clears through OnUploadEnded. The dispatcher passes events straight to the current match, so a
 * match must exist before the rules raise one. The logger forwards the rules' lines to the game's
 * log.
 */
#include "battle/offline/OfflineServices.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/UnsentBattleResults.h"
#include "battle/BattleServices.h"
#include "battle/IBattleScreens.h"
#include "battle/Match.h"
#include "battle/client/BattleController.h"
#include "battle_rules/contracts/Resolvers.h"
#include "battle_rules/server/entities/PlayerEntity.h"
#include "core/CoreServices.h"
#include "core/localization/Localization.h"
#include "model/builders/BattleEntityBuilder.h"
#include "model/builders/BattleSettingsBuilder.h"

namespace Quorvane {

Contracts::BattleSettingsResponse MoravelOfflineClient::GetStaticData(const Contracts::BattleSettingsRequest& request) {
    return Models::MakeBattleSettings(BackendServices::CommonData(), request, Host().GetRandom());
}

// The token goes unused, since the player's data is already on the device. The current match must
// exist, because its battle lends its consumables record.
Contracts::BattleInput MoravelOfflineClient::StartBattle(int roomNumber, const std::string&) {
    Contracts::BattleInput input =
        Models::BattleEntityBuilder::MakeBattleInput(roomNumber, BackendServices::PlayerData());
    input.AvailableSpawns = BackendServices::PlayerData().Player().AvailableSpawns;
    // Offline only the rules spend consumables, so the hub must see their record. Both count bombs, each in its own.
    input.Consumables = BattleServices::Match().Battle().Consumables();
    return input;
}

// Returns before the result is stored; AfterUpload is the way to wait for the answer.
void MoravelOfflineClient::ApplyBattle(const Moravel::Plugin::Actor&, const Moravel::Plugin::ActorEntity& player,
                                       int mode) {
    using Outcome = UnsentBattleResults::Outcome;
    // Set before Send, so that an answer arriving during that call still finds the flag up and can
    // clear it. Set afterwards, it would stay up and a later AfterUpload would wait for nothing.
    _isUploading = true;
    // A result that the backend did not store stays on the device and goes again until it is stored.
    const auto onSent = [this](Outcome outcome) {
        if (outcome == Outcome::Kept)
            CoreServices::Require<IBattleScreens>().ShowMessage(Loc("battle_result_not_stored"));
        if (outcome == Outcome::Refused)
            CoreServices::Require<IBattleScreens>().ShowMessage(Loc("battle_result_refused"));
        // Runs for every outcome, including the two that show a message, so a failed upload does
        // not hold up the waiting callback.
        OnUploadEnded();
    };
    BackendServices::Backend().UnsentResults().Send(Contracts::Serialize(player.MakeResult(mode)), Guard(onSent));
}

// There is room for one callback: a second call during an upload replaces the first, which then
// never runs.
void MoravelOfflineClient::AfterUpload(std::function<void()> callback) {
    _afterUpload = std::move(callback);
    if (!_isUploading) OnUploadEnded();
}

void MoravelOfflineClient::OnUploadEnded() {
    _isUploading = false;
    // The slot is emptied and the flag lowered before the call, so the callback runs once and may
    // itself call AfterUpload, which then answers at once.
    if (const auto callback = std::exchange(_afterUpload, nullptr)) callback();
}

// Ignores the direction it is given. The first call picks 0 or 180 for x with z at 0; later calls
// draw both values.
void MoravelOfflineEventDispatcher::WindStart(int, int) {
    Random& random = Host().GetRandom();
    // The first wind blows across the line between the teams, and so favours neither.
    if (std::exchange(_isNeutralWind, false))
        return BattleEventDispatcher::WindStart(random.Value() >= 0.5f ? 0 : 180, 0);
    // Drawn in a statement of its own, so x takes the earlier random number and z the later one.
    // As two arguments of one call their order would be unspecified.
    const int x = random.Next(360);
    BattleEventDispatcher::WindStart(x, random.Next(360));
}

// The event is passed as an object, with no encoding, from within the rules' own call.
void MoravelOfflineEventDispatcher::Send(const Moravel::Plugin::ServerEvent& event) {
    BattleServices::Match().Battle().Handlers().Handle(event);
}

void MoravelOfflinePluginLogger::LogMessage(const std::string& msg) {
    // Compares the whole text, so a change in the wording of the rules' line would let it through
    // on every message.
    if (msg == "info state PlayingState - method - OnProcess") return;
    // The message is an argument and not the format, so braces inside it are printed as they are.
    Log::Info("<color=yellow>Offline server log! </color>{}", msg);
}

void MoravelOfflinePluginLogger::LogFatal(const std::string& msg) {
    Log::Error("{}", msg);
}

}  // namespace Quorvane

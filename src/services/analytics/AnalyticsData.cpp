/*
 * Names the product events and fills in their parameters. Most functions build their own list and
 * pass it to Report, which adds the common player parameters and forwards to Analytics. Event does
 * the same and then flushes, while BareMetricsEvent bypasses both the common parameters and
 * Analytics. The player's feature groups are kept in a shared system, so later events repeat the
 * first value seen.
 */
#include "services/analytics/AnalyticsData.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/PlayerFeatureGroups.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "core/CoreServices.h"
#include "model/Names.h"
#include "model/rules/Price.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/Journals.h"

namespace Quorvane::AnalyticsData {
namespace {

/// The player's feature groups as they were first seen, so that one run reports under one set of groups.
struct AbTest final : System {
    using System::System;
    // Empty until AppendParameters first obtains a non-empty value.
    std::string groups;
};

// Maps a kind of money to its event name. An unknown kind is logged as an error but still
// reported, so "pearl" would go out as "pearl_currency".
std::string CurrencyEventName(const std::string& kind) {
    if (kind == Models::MoneyKinds::Silver) return "soft_currency";
    if (kind == Models::MoneyKinds::Gold) return "hard_currency";
    if (kind == Models::MoneyKinds::Point || kind == "ruby") return "ruby_currency";
    Log::Error("AnalyticsData SpendMoney: price.Kind = {} - this is unknown kind of money", kind);
    return kind + "_currency";
}

// Adds at the end without looking for equal names, so a name present in both lists appears twice.
void Append(AnalyticsParams& parameters, const AnalyticsParams& more) {
    parameters.insert(parameters.end(), more.begin(), more.end());
}

}  // namespace

// Collects what is attached to each reported event. Without a backend or a loaded user it returns
// an empty list, and the event goes out with its own parameters only.
AnalyticsParams AppendParameters() {
    const Backend* backend = CoreServices::Find<Backend>();
    if (!backend || !backend->PlayerData().HasUser()) return {};

    const Models::State::Player& player = backend->Player();
    // The level is sent one higher than the backend's number, so 0 is reported as 1. Premium time
    // is rounded up to days: 1.2 days left gives 2, while a premium that ended 3.5 days ago gives
    // -3.
    AnalyticsParams parameters{
        {"level", backend->PlayerLevel() + 1},
        {"current_experience", player.Experience},
        {"profileID", player.Id},
        {"battles", backend->Battles()},
        {"premium_status", Math::CeilToInt((player.Premium.EndTime - backend->PlayerData().Now()).TotalDays())},
        {"reg_date", ShortDate(player.Statistics.InitializeTime)},
    };
    // A reference, so the assignment below fills the shared system and not a local copy.
    std::string& abTest = Host().Get<AbTest>().groups;
    // Read once and then kept, even if the groups change during the run. While the answer is
    // empty, the next event asks again.
    if (abTest.empty()) abTest = backend->PlayerGroups().GetAnalyticData();
    // Groups that are empty are left out entirely instead of being sent as empty text.
    if (!abTest.empty()) parameters.push_back({AB_GROUP, abTest});
    if (!backend->Group().empty()) parameters.push_back({"group", backend->Group()});
    return parameters;
}

// Does not flush, so the services decide when the event leaves. Without Analytics the event is
// only logged.
void Report(const std::string& eventName, AnalyticsParams parameters) {
    // Logged before the common parameters are added, which keeps the log line to what is
    // particular to this event.
    Log::Info("AnalyticsData {}: {}", eventName, ToJson(parameters).Dump());
    Append(parameters, AppendParameters());
    if (auto* analytics = CoreServices::Find<Analytics>()) analytics->Event(eventName, parameters);
}

// Report followed by an immediate flush. Unlike Report, it treats missing Analytics as an error
// and returns before the event's own log line.
void Event(const std::string& eventName, AnalyticsParams eventParameters) {
    auto* analytics = CoreServices::Find<Analytics>();
    if (!analytics) return Log::Error("App.Analytics == null");
    Report(eventName, std::move(eventParameters));
    analytics->ForceSend();
}

// Reports to the metrics journal alone and sends its buffer at once. The other registered services
// do not see the event, and no player parameters are added, so it also works before a user is
// loaded.
void BareMetricsEvent(const std::string& eventName, const AnalyticsParams& eventParameters) {
    Log::Info("AnalyticsData {}: {}", eventName, ToJson(eventParameters).Dump());
    auto& metrics = Host().Get<MetricsJournal>();
    metrics.Report(eventName, eventParameters);
    metrics.SendEventsBuffer();
}

// The sign is turned round: a price of 50 is reported as -50, so spending is negative and a gain
// must be passed as a negative price. The three balances are read at the moment of the call, so
// whether they include the change depends on when the caller reports it.
void ChangeMoney(const std::string& path, const std::string& category, const Models::MoneyPrice& price,
                 const std::string& windowName) {
    const Models::State::Money& money = BackendServices::Backend().Player().Money;
    Report(CurrencyEventName(price.Kind), {{"item_id", path},
                                           {"value", -price.Value},
                                           {"category", category},
                                           {"screen", windowName},
                                           {"hard_currency", money.Gold},
                                           {"soft_currency", money.Silver},
                                           {"ruby_currency", money.Point}});
}

// The amount goes out with the sign it was given, unlike the price in ChangeMoney.
void ChangeShards(const std::string& itemId, int amount, const std::string& screen, const std::string& category) {
    Report("shards_currency", {{"item_id", itemId}, {"value", amount}, {"screen", screen}, {"category", category}});
}

void WorkshopEvent(const std::string& itemId, const std::string& action, const std::string& currency, int amount,
                   std::optional<int> workshopLevel) {
    // Without a level the parameter is still sent, with an empty JSON value, so the event keeps
    // the same set of names.
    const auto level = workshopLevel ? Models::JsonValue(*workshopLevel) : Models::JsonValue();
    Report("workshop", {{"item_id", itemId},
                        {"action", action},
                        {"currency", currency},
                        {"value", amount},
                        {"workshop_level", level}});
}

void ChestOpen(const std::string& chestKind, const std::string& rewardName) {
    Report("open_chest", {{"type", chestKind}, {"reward", rewardName}});
}

void PremiumAdd(int minutes) {
    Report("premium_activation", {{"minutes", minutes}});
}

// The reward count is sent as text, not as a number as in most amounts here. The result is the
// name of the enum value, so renaming one changes the reported data.
void VideoAdsWatchResult(AdShowResult result, const std::string& place, const std::string& rewardType,
                         int rewardValue) {
    Report("video_ads_watch", {{"placement", place},
                               {"result", EnumName(result)},
                               {"reward_type", rewardType},
                               {"reward_count", ToText(rewardValue)}});
}

void CannonUpgradeResult(bool result, const std::string& ship, const std::string& weapon, const std::string& statName,
                         int statLevel) {
    Report("upgrade_attempt", {{"result", result ? "success" : "fail"},
                               {"ship", ship},
                               {"weapon", weapon},
                               {"stat", statName},
                               {"stat_lvl", statLevel}});
}

void ShipUpgradeStart(const std::string& ship, const std::string& statName, int statLevel) {
    Report("ship_upgrade", {{"ship", ship}, {"stat", statName}, {"stat_lvl", statLevel}});
}

// The balances come from the caller; nothing is read from the backend for them, though the common
// parameters still are.
void NewLevel(int hardBalance, int softBalance, int rubyBalance) {
    Report("level_up", {{"hard_balance", hardBalance}, {"soft_balance", softBalance}, {"ruby_balance", rubyBalance}});
}

void GoToBattleButtonClick() {
    Report("button_click_battle");
}

// Goes through Event, so each step is flushed as soon as it is reported. The step name comes first
// and the caller's parameters follow it.
void TutorialStep(const std::string& stepName, const AnalyticsParams& additionalParams) {
    for (const auto& [name, value] : additionalParams) Log::Info("Added params: {} = {}", name, value.Dump());
    AnalyticsParams parameters{{"step", stepName}};
    Append(parameters, additionalParams);
    Event("tutorial", std::move(parameters));
}

void FinishedTutorialStep(int stepNumber, const std::string& stepName, const AnalyticsParams& additionalParams) {
    // Pads the number to three digits so that steps sort in order as text: 7 and "Sail" give
    // "007_Sail".
    TutorialStep(Format("{0:D3}_{1}", stepNumber, stepName), additionalParams);
}

// The event carries only the type, padded to two digits, so 4 is sent as "04". The names of the
// step and its segment go to the log alone.
void SkippedTutorialStep(int stepType, const std::string& stepName, const std::string& segmentName) {
    Log::Info("AnalyticsData: skipped the step \"{}\" of \"{}\"", stepName, segmentName);
    Event("skip_battle_tutorial", {{"step", ToText(stepType, "D2")}});
}

// Folds several changes into one settings_change event. Two settings "Music" and "Sound" go out as
// parameter "Music/Sound", with their old and new values joined in the same way.
void SettingsChanged(const std::map<SettingType, SettingChange>& changes, const std::string& source) {
    // Keyed by name, so the joined names follow alphabetical order rather than the order of the
    // enum.
    std::map<std::string, SettingChange> touchedByName;
    for (const auto& [type, change] : changes) {
        // An empty new value means that the setting was not touched, and it is dropped.
        if (!change.NewValue.empty()) touchedByName[EnumName(type)] = change;
    }
    if (touchedByName.empty()) return;

    std::vector<std::string> names, oldValues, newValues;
    // The three lists grow together, so the parts at one position in the joined texts belong to
    // the same setting.
    for (const auto& [name, change] : touchedByName) {
        names.push_back(name);
        oldValues.push_back(change.OldValue);
        newValues.push_back(change.NewValue);
    }
    SettingChanged(Strings::Join(names, "/"), Strings::Join(oldValues, "/"), Strings::Join(newValues, "/"), source);
}

void SettingChanged(const std::string& paramName, const std::string& paramStartValue, const std::string& paramEndValue,
                    const std::string& source) {
    Report("settings_change", {{"settings_parameter", paramName},
                               {"start_mode", paramStartValue},
                               {"finish_mode", paramEndValue},
                               {"settings_placement", source}});
}

// Gives the letter under which a camera is reported. Any other camera gives an empty string, which
// callers must be ready for.
std::string GetCameraGroup(ShipCameraType camera) {
    switch (camera) {
        case ShipCameraType::Diduvoz: return "A";
        case ShipCameraType::Tavlens: return "B";
        case ShipCameraType::CustomCamera: return "C";
        case ShipCameraType::Vosk: return "D";
        default: return {};
    }
}

// Year, month and day padded with zeros, so the texts sort by date; month 3 is written as "03".
// The time of day is dropped.
std::string ShortDate(DateTime date) {
    return Format("{0:D4}-{1:D2}-{2:D2}", date.Year(), date.Month(), date.Day());
}

}  // namespace Quorvane::AnalyticsData

/*
 * Brings events down to a name with a parameter list and hands them to a journal. The base class's
 * short forms call one another until they reach the virtual list form, which each service
 * implements for itself. Engine and attribution events are written to the analytics journal at
 * once, while metrics events wait in the metrics journal's buffer. The metrics service also
 * gathers profile updates and reports the whole list after each change.
 */
#include "services/analytics/AnalyticsServices.h"

#include <algorithm>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "services/analytics/AnalyticsData.h"
#include "services/analytics/Journals.h"

namespace Quorvane {
namespace {

// Strings bypass `Dump`, which would give them as JSON rather than as plain text. Null becomes an
// empty text.
std::string TextOf(const Models::JsonValue& value) {
    if (value.IsNull()) return {};
    if (value.IsBool()) return ToText(value.AsBool());
    return value.IsString() ? value.AsString() : value.Dump();
}

}  // namespace

void AnalyticsService::Event(const std::string& eventName) {
    Event(eventName, AnalyticsParams{});
}

void AnalyticsService::Event(const std::string& eventName, const std::string& param) {
    Event(eventName, "param", param);
}

void AnalyticsService::Event(const std::string& eventName, const std::string& pName, const std::string& pValue) {
    Event(eventName, {{pName, pValue}});
}

void AnalyticsService::Event(const std::string& eventName, std::span<const std::string> values) {
    AnalyticsParams parameters;
    // Comparing `name + 1` keeps an empty list from wrapping below zero. With five values the
    // pairs start at 0 and 2, and the fifth value is dropped.
    for (size_t name = 0; name + 1 < values.size(); name += 2) {
        // Thrown while the list is still being built, so a rejected event is not sent in part.
        if (std::ranges::count(parameters, values[name], &AnalyticsParam::name) > 0) {
            throw std::invalid_argument(Format("The event {0} has two parameters named {1}", eventName, values[name]));
        }
        parameters.push_back({values[name], values[name + 1]});
    }
    Event(eventName, parameters);
}

void EngineAnalyticsService::Event(const std::string& eventName, const AnalyticsParams& parameters) {
    GetEngine().Get<AnalyticsJournal>().Write("engine", eventName, parameters);
}

IAnalytics& AttributionAnalyticsService::Init() {
    // Nothing to configure or start here: the journal stands in for the attribution service.
    return *this;
}

void AttributionAnalyticsService::Event(const std::string& eventName) {
    Event(eventName, "", "");
}

void AttributionAnalyticsService::Event(const std::string& eventName, const std::string& param) {
    // The value doubles as the name: "gold" goes out as gold = gold, where the base form would
    // send param = gold.
    Event(eventName, param, param);
}

void AttributionAnalyticsService::Event(const std::string& eventName, const AnalyticsParams& parameters) {
    AnalyticsParams texts;
    for (const auto& [name, value] : parameters) texts.push_back({name, TextOf(value)});
    GetEngine().Get<AnalyticsJournal>().Write("attribution", eventName, texts);
}

void MetricsAnalyticsService::Event(const std::string& eventName) {
    Log::Info("Analytics event {}", eventName);
    // The qualified call is needed, as a plain one would come straight back here without end. The
    // base form then reaches this class's list form through the virtual call.
    AnalyticsService::Event(eventName);
}

void MetricsAnalyticsService::Event(const std::string& eventName, const std::string& param) {
    Log::Info("Analytics event {}: {}", eventName, param);
    AnalyticsService::Event(eventName, param);
}

void MetricsAnalyticsService::Event(const std::string& eventName, const AnalyticsParams& parameters) {
    GetEngine().Get<MetricsJournal>().Report(eventName, parameters);
}

void MetricsAnalyticsService::ForceSend() {
    GetEngine().Get<MetricsJournal>().SendEventsBuffer();
}

void MetricsAnalyticsService::UpdatePlayerProfile() {
    const Backend& backend = BackendServices::Backend();
    const Models::State::Player& player = backend.Player();
    const std::string registered = AnalyticsData::ShortDate(player.Statistics.InitializeTime);
    Log::Info("The analytics profile's registration date: {}", registered);
    // Appends nine updates and leaves the older ones in place, so a repeated name counts by its
    // last entry.
    _userProfile.insert(_userProfile.end(),
                        {{"name", player.Name},
                         {"level", backend.PlayerLevel()},
                         {"battles", backend.Battles()},
                         {"hard_currency_balance", player.Money.Gold},
                         {"soft_currency_balance", player.Money.Silver},
                         {"ruby_currency_balance", player.Money.Point},
                         {"profileID", player.Id},
                         {"premium_status", (player.Premium.EndTime - backend.PlayerData().Now()).Days()},
                         {"reg_date", registered}});
    ReportProfile();
}

void MetricsAnalyticsService::UpdatePlayerProfile(AnalyticsParam update) {
    _userProfile.push_back(std::move(update));
    ReportProfile();
}

void MetricsAnalyticsService::ReportProfile() {
    constexpr size_t TooManyUpdates = 5000;
    Event("user_profile", _userProfile);
    Log::Info("The analytics profile holds {} updates", _userProfile.size());
    // Only warns, and trims nothing. At nine updates a full refresh, 555 refreshes make 4995 and
    // stay quiet, and the next makes 5004 and warns.
    if (_userProfile.size() > TooManyUpdates)
        Log::Warning("The analytics profile holds more than {} updates", TooManyUpdates);
}

}  // namespace Quorvane

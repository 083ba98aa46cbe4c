/*
 * Settles which test group the player is in for each feature of the static data. The constructor
 * loads the stored states, brings them in line with the features and saves the outcome; the
 * lookups afterwards join the two lists by feature type. The daily-award check runs first, so that
 * the group it sets is found by CheckAndSetGroups and no other is drawn over it.
 */
#include "backend/PlayerFeatureGroups.h"

#include <algorithm>

#include "base/Format.h"
#include "core/Game.h"
#include "model/json/Json.h"
#include "model/state/Player.h"
#include "platform/storage/Preferences.h"

namespace Quorvane {
namespace {

using Models::FeatureGroup;
using Models::FeatureType;

// Returns a pointer into the list, or null. It is good only until the list changes, which matters
// for `_featureStates`, where states are erased and added.
template <class List, class Predicate>
auto FirstOf(const List& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? nullptr : &*found;
}

// Text that cannot be read costs the player the stored choice but not the start: with an empty
// list the constructor chooses groups again.
std::vector<FeatureState> LoadStates() {
    try {
        return Json::Deserialize<std::vector<FeatureState>>(
            Host().Get<Preferences>().GetString(PlayerFeatureGroups::FEATURE_GROUPS_PREF_NAME));
    } catch (const Models::JsonError& error) {
        Log::Warning("The stored feature groups cannot be read and are chosen anew: {}", error.what());
        return {};
    }
}

}  // namespace

PlayerFeatureGroups::PlayerFeatureGroups(std::vector<Models::FeatureGroups> features,
                                         const Models::State::Player& player)
    : _features(std::move(features)), _featureStates(LoadStates()) {
    CheckDailyGroup(player);
    CheckAndSetGroups();
    SaveGroups();
    Log::Info("Players groups:{}", Json::Serialize(_featureStates));
}

std::string PlayerFeatureGroups::GetAnalyticData() const {
    std::string text;
    for (const auto& [type, group] : _featureStates) text += Format("{0}:{1}/", type, group);
    return text;
}

void PlayerFeatureGroups::SaveGroups() const {
    Host().Get<Preferences>().SetString(FEATURE_GROUPS_PREF_NAME, Json::Serialize(_featureStates));
}

const Models::FeatureGroups* PlayerFeatureGroups::FindFeature(FeatureType type) const {
    return FirstOf(_features, [type](const auto& feature) { return feature.Type == type; });
}

const FeatureState* PlayerFeatureGroups::FindState(FeatureType type) const {
    return FirstOf(_featureStates, [type](const FeatureState& state) { return state.type == type; });
}

// Null in three cases: the feature is unknown, the player has no state for it, or the state names
// a group that the feature no longer has.
const FeatureGroup* PlayerFeatureGroups::FindGroup(FeatureType type) const {
    const auto* feature = FindFeature(type);
    const FeatureState* state = FindState(type);
    if (!feature || !state) return nullptr;
    return FirstOf(feature->Groups, [state](const FeatureGroup& group) { return group.Group == state->group; });
}

void PlayerFeatureGroups::RemoveState(FeatureType type) {
    std::erase_if(_featureStates, [type](const FeatureState& state) { return state.type == type; });
}

// The daily-award group is not drawn: it follows the track of gifts that the backend has put the player on.
void PlayerFeatureGroups::CheckDailyGroup(const Models::State::Player& player) {
    const auto isPlayersTrack = [&](const FeatureGroup& group) {
        const auto* setting = dynamic_cast<const Models::DailyAwardFeatureSetting*>(group.Setting.get());
        return setting && setting->DailyId == player.Awards.Daily.DailyId;
    };
    const auto* feature = FindFeature(FeatureType::DailyAward);
    const FeatureGroup* track = feature ? FirstOf(feature->Groups, isPlayersTrack) : nullptr;
    // Comparing addresses is enough, because both pointers lead into the groups held in
    // `_features`. Without a matching track the code goes on, and the old state is removed.
    if (track && track == FindGroup(FeatureType::DailyAward)) return;

    RemoveState(FeatureType::DailyAward);
    if (track) _featureStates.push_back({FeatureType::DailyAward, track->Group});
}

void PlayerFeatureGroups::CheckAndSetGroups() {
    // States of features that have left the static data go first, so they are not saved again.
    std::erase_if(_featureStates, [this](const FeatureState& state) { return !FindFeature(state.type); });
    for (const Models::FeatureGroups& feature : _features) {
        if (FindGroup(feature.Type)) continue;
        // A state still found here names a group that is gone. Its name is passed on so that a
        // successor can be looked for.
        const FeatureState* retired = FindState(feature.Type);
        SetRandom(feature, retired ? retired->group : "");
    }
}

// The name is taken by value because RemoveState erases the state that it came from. If the player
// was in "b" and group "c" lists "b" among its backups, the player moves to "c"; without such an
// heir the group is drawn at random.
void PlayerFeatureGroups::SetRandom(const Models::FeatureGroups& feature, std::string previousGroup) {
    RemoveState(feature.Type);
    // A feature without groups leaves the player with no state, and nothing is drawn from an empty
    // list.
    if (feature.Groups.empty()) return;
    const FeatureGroup* heir = FirstOf(feature.Groups, [&](const FeatureGroup& group) {
        return !previousGroup.empty() && std::ranges::count(group.BackupForGroups, previousGroup) > 0;
    });
    _featureStates.push_back({feature.Type, (heir ? *heir : Host().GetRandom().Pick(feature.Groups)).Group});
}

}  // namespace Quorvane

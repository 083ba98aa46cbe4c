#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ModelNames.h"
#include "model/ModelFwd.h"
#include "model/data/FeatureGroups.h"

namespace Quorvane {

/// The player's group in one feature.
struct FeatureState {
    Models::FeatureType type{};
    std::string group;
    JSON_MEMBERS(type, group)
};

/// Puts the player into one test group of each feature. The choice is made and kept on this device, and holds for as
/// long as the static data has a group of that name.
class PlayerFeatureGroups {
public:
    static constexpr char FEATURE_GROUPS_PREF_NAME[] = "feature_groups";

    /// In no group.
    PlayerFeatureGroups() = default;
    /// Brings the stored choice in line with `features`, and saves it.
    PlayerFeatureGroups(std::vector<Models::FeatureGroups> features, const Models::State::Player& player);

    /// Null when the player has no group in the feature, or its setting is not a `Setting`.
    template <class Setting = Models::FeatureSetting>
    std::shared_ptr<const Setting> GetSetting(Models::FeatureType featureType) const {
        const Models::FeatureGroup* group = FindGroup(featureType);
        return group ? std::dynamic_pointer_cast<const Setting>(group->Setting) : nullptr;
    }

    /// "ShipUpgrade:b/LuxWater:lux2/"
    std::string GetAnalyticData() const;
    void SaveGroups() const;

private:
    const Models::FeatureGroups* FindFeature(Models::FeatureType type) const;
    const FeatureState* FindState(Models::FeatureType type) const;
    const Models::FeatureGroup* FindGroup(Models::FeatureType type) const;
    void RemoveState(Models::FeatureType type);
    void CheckDailyGroup(const Models::State::Player& player);
    void CheckAndSetGroups();
    void SetRandom(const Models::FeatureGroups& feature, std::string previousGroup);

    std::vector<Models::FeatureGroups> _features;
    std::vector<FeatureState> _featureStates;
};

}  // namespace Quorvane

#pragma once

#include "model/json/JsonMembers.h"

#include <vector>

namespace Moravel::Models {

enum class OSType { None, Android, IOS };
enum class FeatureType { None, DailyAward, ShipUpgrade, LuxWater };
enum class ShipUpgradeType { Parallel, Sequence };
enum class LuxWaterFeatureType { None, Settings, FpsMeter };

/// How a feature is set for one test group. The base stands for an unknown kind.
struct FeatureSetting {
    std::string Type;
    JSON_MEMBERS(Type)
    JSON_FAMILY(FeatureSetting);

    virtual ~FeatureSetting() = default;
};

struct ShipUpgradeFeatureSetting : FeatureSetting {
    ShipUpgradeType UpgradeType{};
    JSON_DERIVED(FeatureSetting, UpgradeType)

    ShipUpgradeFeatureSetting() { Type = "ship_upgrade_feature_setting"; }
};

struct DailyAwardFeatureSetting : FeatureSetting {
    int DailyId = 0;
    JSON_DERIVED(FeatureSetting, DailyId)

    DailyAwardFeatureSetting() { Type = "daily_award_feature_setting"; }
};

struct SimpleFeatureSetting : FeatureSetting {
    bool IsOn = false;
    JSON_DERIVED(FeatureSetting, IsOn)

    SimpleFeatureSetting() { Type = "simple_feature_setting"; }
};

struct LuxWaterFeatureSetting : FeatureSetting {
    LuxWaterFeatureType LuxSettingsType{};
    JSON_DERIVED(FeatureSetting, LuxSettingsType)

    LuxWaterFeatureSetting() { Type = "lux_water_feature_setting"; }
};

struct FeatureGroup {
    std::string Group;
    std::shared_ptr<const FeatureSetting> Setting;
    std::vector<std::string> BackupForGroups;  // Earlier groups whose players move into this one.
    JSON_MEMBERS(Group, Setting, BackupForGroups)
};

/// The split-test groups of one feature.
struct FeatureGroups {
    FeatureType Type{};
    std::vector<FeatureGroup> Groups;
    JSON_MEMBERS(Type, Groups)
};

/// What a device needs for each quality of water.
struct LuxWaterSettings {
    OSType OsType{};
    int MinVRamForGoodWater = 0;
    bool UseFpsMeterForLuxWater = false;
    double FpsCheckTime = 0;
    int MinFpsForBestQuality = 0;
    int MinFpsForGoodQuality = 0;
    JSON_MEMBERS(OsType, MinVRamForGoodWater, UseFpsMeterForLuxWater, FpsCheckTime, MinFpsForBestQuality,
                 MinFpsForGoodQuality)
};

}  // namespace Moravel::Models

#pragma once

#include <map>
#include <optional>

#include "base/DateTime.h"
#include "core/GameEnums.h"
#include "core/analytics/IAnalytics.h"
#include "services/ads/IAds.h"

namespace Moravel::Models {
struct MoneyPrice;
}

/// The product events. Dashboards are built on their names and keys, so those never change. Each one carries its
/// own parameters and then the player's.
namespace Quorvane::AnalyticsData {

constexpr char AB_GROUP[] = "ab_group";

/// Why a battle ended.
enum class QuitReason { Disconnect, Leave, CloseGame, Normal, NoShips };

enum class SettingType { Control, SoundVolume, MusicVolume, Sensitivity, Language, GoodWater, Camera, EnemySectors };

struct SettingChange {
    std::string OldValue;
    /// Empty while the player has not touched the setting.
    std::string NewValue;
};

/// The player's parameters; none before log-in.
AnalyticsParams AppendParameters();
/// Adds the player's parameters and sends the event with the next batch.
void Report(const std::string& eventName, AnalyticsParams parameters = {});
/// The same, but sent at once.
void Event(const std::string& eventName, AnalyticsParams eventParameters = {});
/// Straight to the metrics service, without the player's parameters. Works from the first scene on.
void BareMetricsEvent(const std::string& eventName, const AnalyticsParams& eventParameters = {});

/// Report a spend with its price, and a grant with its amount negated.
void ChangeMoney(const std::string& path, const std::string& category, const Models::MoneyPrice& price,
                 const std::string& windowName);
void ChangeShards(const std::string& itemId, int amount, const std::string& screen, const std::string& category);
/// `workshopLevel` is the shipyard screen's current level, when it has one.
void WorkshopEvent(const std::string& itemId, const std::string& action, const std::string& currency, int amount,
                   std::optional<int> workshopLevel);
void ChestOpen(const std::string& chestKind, const std::string& rewardName);
void PremiumAdd(int minutes);
void VideoAdsWatchResult(AdShowResult result, const std::string& place, const std::string& rewardType, int rewardValue);
void CannonUpgradeResult(bool result, const std::string& ship, const std::string& weapon, const std::string& statName,
                         int statLevel);
void ShipUpgradeStart(const std::string& ship, const std::string& statName, int statLevel);
void NewLevel(int hardBalance, int softBalance, int rubyBalance);
void GoToBattleButtonClick();

void TutorialStep(const std::string& stepName, const AnalyticsParams& additionalParams = {});
void FinishedTutorialStep(int stepNumber, const std::string& stepName, const AnalyticsParams& additionalParams = {});
void SkippedTutorialStep(int stepType, const std::string& stepName, const std::string& segmentName);

/// One event for all the settings that were touched; none when there are none.
void SettingsChanged(const std::map<SettingType, SettingChange>& changes, const std::string& source);
void SettingChanged(const std::string& paramName, const std::string& paramStartValue, const std::string& paramEndValue,
                    const std::string& source);

/// "A" to "D"; empty for no camera.
std::string GetCameraGroup(ShipCameraType camera);
std::string ShortDate(DateTime date);

}  // namespace Quorvane::AnalyticsData

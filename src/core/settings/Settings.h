#pragma once

#include <vector>

#include "core/CoreServices.h"
#include "core/Game.h"
#include "core/settings/ICache.h"
#include "core/settings/SettingVar.h"

namespace Quorvane {

/// The player's local settings, as in `Settings::Inst().MusicVolume.Float()`, and the cache of the static data.
class Settings final : public System, public ICache {
public:
    static constexpr std::string_view CommonCachePrefix = "common_cache_";

    explicit Settings(Engine& engine);
    static Settings& Inst();

    SettingVar SoundVolume{"sound_volume", "1.0"};
    SettingVar MusicVolume{"music_volume", "1.0"};
    SettingVar Sensitivity{"sensitivity", "0.5"};
    /// Change it through `CoreServices::SetGraphicsLevel`.
    SettingVar GraphicsLevel{"graphics_level", 1};
    /// Whether the firing sectors of other ships are shown.
    SettingVar EnemySectors{"enemy_sectors", false};
    SettingVar StartKitViews{"start_kit_views", 0};
    SettingVar MenuAdsViews{"menu_ads_views", 0};
    SettingVar BattlesStarted{"battles_started", 0};
    SettingVar RateShowed{"rate_showed", false};
    SettingVar ShipCameraType{"ship_camera", 0};
    /// Change it through `CoreServices::SetWaterType`.
    SettingVar WaterType{"waterType", 0};
    SettingVar IsGoogleAuth{"google_auth", false};
    SettingVar LastRateUsShowedDate{"last_rate_showed_date", DateTime{}};
    SettingVar BattlesSinceLvl6{"battles_since_lvl6", 0};
    SettingVar TermsOfUseAccepted{"terms_of_use_accepted", ""};
    SettingVar LastMailSentDateTime{"last_mail_sent", DateTime{}};

    int Count() const { return static_cast<int>(_vars.size()); }
    SettingVar& Get(int index) const { return *_vars.at(index); }
    bool Has(std::string_view name) const;
    bool Lack(std::string_view name) const { return !Has(name); }
    /// Empties the preferences altogether, then writes every setting's default.
    void Reset();

    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& data) override;
    void Delete(const std::string& key) override;

private:
    Platform::KeyValueStore& _store;
    std::vector<SettingVar*> _vars;
};

}  // namespace Quorvane

/*
 * Gives one key-value store two uses: a fixed list of typed settings, each loaded when it is
 * built, and a cache of texts under a common key prefix. Resetting clears both.
 */
#include "core/settings/Settings.h"

#include "platform/storage/Preferences.h"

namespace Quorvane {
namespace {

std::string CacheKey(const std::string& key) {
    return std::string(Settings::CommonCachePrefix) + key;
}

}  // namespace

Settings::Settings(Engine& engine)
    : System(engine),
      _store(engine.Get<Preferences>()),
      _vars{&SoundVolume,          &MusicVolume,      &Sensitivity,        &GraphicsLevel,
            &EnemySectors,         &StartKitViews,    &MenuAdsViews,       &BattlesStarted,
            &RateShowed,           &ShipCameraType,   &WaterType,          &IsGoogleAuth,
            &LastRateUsShowedDate, &BattlesSinceLvl6, &TermsOfUseAccepted, &LastMailSentDateTime} {
    // Writes the value just loaded, so that the key exists from the first run on, with the default
    // if nothing was stored.
    LastMailSentDateTime.Save();
}

Settings& Settings::Inst() {
    return Host().Get<Settings>();
}

bool Settings::Has(std::string_view name) const {
    return _store.HasKey(name);
}

void Settings::Reset() {
    _store.DeleteAll();
    // The variables hold their own copies, which emptying the store does not touch.
    for (SettingVar* setting : _vars) setting->Reset();
}

std::string Settings::Get(const std::string& key) const {
    return _store.GetString(CacheKey(key));
}

void Settings::Set(const std::string& key, const std::string& data) {
    _store.SetString(CacheKey(key), data);
}

void Settings::Delete(const std::string& key) {
    _store.DeleteKey(CacheKey(key));
}

}  // namespace Quorvane

/*
 * Keeps a setting as text in memory and parses it anew on each numeric read, while every change
 * goes through to the preferences.
 */
#include "core/settings/SettingVar.h"

#include "base/Strings.h"
#include "core/Game.h"
#include "platform/storage/Preferences.h"

namespace Quorvane {

// Members are initialised in the order they are declared, so `_value` must stay after the three it
// is read with.
SettingVar::SettingVar(std::string name, std::string defaultValue)
    : _store(Host().Get<Preferences>()),
      _name(std::move(name)),
      _default(std::move(defaultValue)),
      _value(_store.GetString(_name, _default)) {}

bool SettingVar::IsSet() const {
    return _store.HasKey(_name);
}

int SettingVar::Int() const {
    return Strings::Parse<int>(_value).value_or(0);
}

int64_t SettingVar::Long() const {
    return Strings::Parse<int64_t>(_value).value_or(0);
}

float SettingVar::Float() const {
    return Strings::Parse<float>(_value).value_or(0);
}

void SettingVar::SetStr(std::string value) {
    _value = std::move(value);
    Save();
}

void SettingVar::Save() {
    _store.SetString(_name, _value);
}

}  // namespace Quorvane

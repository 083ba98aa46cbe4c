#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/Format.h"

namespace Platform {
class KeyValueStore;
}

namespace Quorvane {

/// One local setting, kept as text. It reads the preferences once, when it is made, and writes every change at once.
/// A text that is not a number reads as 0, false or the earliest date.
class SettingVar {
public:
    SettingVar(std::string name, std::string defaultValue);
    SettingVar(std::string name, const char* defaultValue) : SettingVar(std::move(name), std::string(defaultValue)) {}
    SettingVar(std::string name, bool defaultValue) : SettingVar(std::move(name), defaultValue ? "1" : "0") {}
    SettingVar(std::string name, int defaultValue) : SettingVar(std::move(name), ToText(defaultValue)) {}
    SettingVar(std::string name, int64_t defaultValue) : SettingVar(std::move(name), ToText(defaultValue)) {}
    SettingVar(std::string name, float defaultValue) : SettingVar(std::move(name), ToText(defaultValue)) {}
    SettingVar(std::string name, DateTime defaultValue) : SettingVar(std::move(name), defaultValue.ticks) {}
    /// A copy would miss the changes made to the original.
    SettingVar(const SettingVar&) = delete;
    SettingVar& operator=(const SettingVar&) = delete;

    const std::string& Name() const { return _name; }
    /// Whether the preferences hold the key at all.
    bool IsSet() const;
    bool NotSet() const { return !IsSet(); }

    const std::string& Str() const { return _value; }
    int Int() const;
    int64_t Long() const;
    float Float() const;
    /// True for any whole number but 0; "true" is not one.
    bool Bool() const { return Int() != 0; }
    DateTime DateTimeUTC() const { return {Long()}; }
    /// The same ticks, for a setting that holds a reading of the local clock.
    DateTime DateTimeLocal() const { return {Long()}; }

    void SetStr(std::string value);
    void SetBool(bool value) { SetStr(value ? "1" : "0"); }
    void SetInt(int value) { SetStr(ToText(value)); }
    void SetLong(int64_t value) { SetStr(ToText(value)); }
    void SetFloat(float value) { SetStr(ToText(value)); }
    void SetDateTime(DateTime value) { SetLong(value.ticks); }
    void Increment() { SetLong(int64_t{Int()} + 1); }
    void Decrement() { SetLong(int64_t{Int()} - 1); }
    void Reset() { SetStr(_default); }
    void Save();

private:
    Platform::KeyValueStore& _store;
    std::string _name;
    std::string _default;
    std::string _value;
};

}  // namespace Quorvane

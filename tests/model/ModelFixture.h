#pragma once

#include "support/GameData.h"

#include <gtest/gtest.h>

namespace Moravel::Models {

/// Lets tests write JSON with single quotes.
inline std::string Quoted(std::string text) {
    std::ranges::replace(text, '\'', '"');
    return text;
}

template <class T = JsonValue>
T Parse(const std::string& text, JsonProfile profile = JsonProfile::Shared) {
    return Json::Deserialize<T>(Quoted(text), profile);
}

inline void PrintTo(const JsonValue& json, std::ostream* out) {
    *out << json.Dump();
}

/// A new player on the game's data. The clock starts at noon on Monday, 5 January 2026.
class ModelFixture : public testing::Test, public NewPlayer {
protected:
    int Int(std::string_view path) const { return player.Read<int>(path); }
    void Set(std::string_view path, const std::string& json) { ASSERT_TRUE(player.Update(path, Parse(json)).Success); }
    void Wait(double seconds) { clock.Advance(TimeSpan::FromSeconds(seconds)); }
};

inline constexpr double Hour = 3600;
inline constexpr double Day = 24 * Hour;

}  // namespace Moravel::Models

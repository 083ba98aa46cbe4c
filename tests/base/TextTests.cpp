/*
 * Checks how values become text and how text is read back: formatting, dates, spans, identifiers,
 * Unicode strings and log lines.
 */
#include <gtest/gtest.h>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Guid.h"
#include "base/LogFeed.h"
#include "base/Strings.h"

namespace {

// No enumerator has the value 7, so Wind{7} has to print as its number.
enum class Wind : uint8_t { Calm, Gale = 200 };

TEST(Format, FillsPlacesInEveryStyle) {
    // Halves round away from zero here (2.5 gives 3), and -0.04 loses its sign when it rounds to
    // zero. 16777217 is 2^24 + 1, which a float cannot hold, so integers must not pass through
    // one.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}:{0:D2} {{x}}", 5, 12), "12:05 {x}"},
        {Format("{0,3:00}|{0,-3}|", 7), " 07|7  |"},
        {Format("{0:F0} {1:F1} {2:F2}", 2.5f, -0.04, 9.995), "3 0.0 10.00"},
        {Format("{0:0.##} {1:0.##} {2:0.0}", 1.5f, 2.f, 3), "1.5 2 3.0"},
        {Format("{0} {1} {2:N0}", 0.1f, 3.0, 16777217), "0.1 3 16,777,217"},
        {Format("{0} {1} {2}", true, Wind::Gale, Wind{7}), "True Gale 7"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_THROW(Format("{1}", 0), std::invalid_argument);
    EXPECT_EQ(ParseEnum<Wind>("calm"), Wind::Calm);
    EXPECT_EQ(TypeName<std::exception>(), "exception");
}

TEST(DateTime, ReadsAndWritesIsoText) {
    EXPECT_EQ(DateTime{}.ToString(), "0001-01-01T00:00:00Z");
    EXPECT_EQ(DateTime::TryParse("0001-01-01T00:00:00"), DateTime{});
    // 01:30 at +03:00 is 22:30 UTC on the day before, a leap day; the fraction drops its trailing
    // zero.
    EXPECT_EQ(DateTime::TryParse("2024-03-01T01:30:00.250+03:00")->ToString(), "2024-02-29T22:30:00.25Z");
    EXPECT_EQ(DateTime::TryParse("1970-01-02")->UnixSeconds(), 86400);
    for (const char* bad : {"", "2023-02-29", "2024-01-01T24:00:00", "2024-01-01x"})
        EXPECT_FALSE(DateTime::TryParse(bad));
}

TEST(TimeSpan, RoundTripsItsText) {
    for (const char* text : {"00:00:05", "2.03:04:05.0000001", "-01:00:00"}) {
        EXPECT_EQ(TimeSpan::TryParse(text).value().ToString(), text);
    }
    for (const char* bad : {"", "25:00:00", "00:61:00", "99999999999"}) EXPECT_FALSE(TimeSpan::TryParse(bad));
}

TEST(Guid, RoundTripsItsText) {
    const Guid id = Guid::New();
    EXPECT_EQ(Guid::Parse(Strings::ToUpper(id.ToString())), id);
    // The length is right, but the hyphens are missing.
    EXPECT_FALSE(Guid::TryParse(std::string(36, '0')));
}

TEST(Strings, MapsCaseAndCountsUtf16Units) {
    EXPECT_EQ(Strings::ToUpper("ёж é"), "ЁЖ É");
    EXPECT_EQ(Strings::Length("aя\U0001F600"), 4u);
    // The emoji takes two UTF-16 units, so a limit of 3 would split it; it is dropped whole.
    EXPECT_EQ(Strings::Truncate("aя\U0001F600", 3), "aя");
    // The literal is split because the escape would otherwise take the "a" as another hex digit.
    EXPECT_EQ(Strings::Decode("\xff"
                              "a\xe2"),
              U"\uFFFDa\uFFFD");
}

TEST(Log, WritesStyledMessagesAsPlainText) {
    Log::Feed feed;
    Log::Info("<color=green><b>Online Battle Mode</b></color> <i>{}</i> <size=20>x</size>", 3);
    // Angle brackets that form no known, complete tag stay in the text.
    Log::Info("vector<int> a < b > c <nonsense> <color");
    const auto lines = feed.Take();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Online Battle Mode 3 x");
    EXPECT_EQ(lines[1].text, "vector<int> a < b > c <nonsense> <color");
}

}  // namespace

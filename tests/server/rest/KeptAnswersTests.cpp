/*
 * Exercises a store of request answers looked up by player and id: one test covers expiry by age,
 * the other eviction by a per-player count and a total byte budget. Keep and Find take the time as
 * an argument, so no test has to sleep.
 */
#include <gmock/gmock.h>

#include "server/rest/KeptAnswers.h"

namespace Server {
namespace {

using namespace std::chrono_literals;

TEST(KeptAnswers, AnAnswerIsFoundOnlyByItsPlayerAndIdAndOnlyForItsTime) {
    KeptAnswers kept({.keptFor = 40s});
    const auto start = KeptAnswers::Clock::now();
    kept.Keep("ann", "id-1", {200, "bought"}, start);
    kept.Keep("ann", "id-2", {409, "not enough silver"}, start + 1s);

    EXPECT_EQ(kept.Find("ann", "id-1", start + 39s).value().body, "bought");
    EXPECT_EQ(kept.Find("ann", "id-2", start + 39s).value().status, 409);
    EXPECT_FALSE(kept.Find("bob", "id-1", start + 1s)) << "another player's request of the same id";
    EXPECT_FALSE(kept.Find("ann", "id-3", start + 1s));
    // The lifetime excludes its end: at exactly 40s id-1 is gone, while id-2, kept 1s later, is
    // 39s old.
    EXPECT_FALSE(kept.Find("ann", "id-1", start + 40s));
    EXPECT_TRUE(kept.Find("ann", "id-2", start + 40s));
    EXPECT_FALSE(kept.Find("ann", "id-2", start + 41s));
    // Count takes no time, so zero means the lookups removed expired entries, not merely hid them.
    EXPECT_EQ(kept.Count(), 0u);
}

TEST(KeptAnswers, EachPlayerKeepsOnlyHerShareAndAllTogetherOnlySoMuch) {
    const auto now = KeptAnswers::Clock::now();
    const std::string body(1000, 'a');
    // 13,000 bytes would fit 13 bare bodies, so at most 10 entries means each is charged for more
    // than its body.
    KeptAnswers kept({.perPlayer = 4, .bytes = 10 * (body.size() + 300)});
    for (int i = 0; i < 6; ++i) kept.Keep("ann", std::to_string(i), {200, body}, now);
    EXPECT_EQ(kept.Count(), 4u);
    EXPECT_FALSE(kept.Find("ann", "1", now)) << "her oldest give way to her newest";
    EXPECT_TRUE(kept.Find("ann", "2", now));

    // A crowd of players fills the whole, and the oldest of anyone's give way.
    for (int player = 0; player < 20; ++player) kept.Keep(std::to_string(player), "x", {200, body}, now);
    EXPECT_LE(kept.Count(), 10u);
    // Every entry shares one timestamp, so age here means insertion order.
    EXPECT_FALSE(kept.Find("ann", "5", now));
    EXPECT_TRUE(kept.Find("19", "x", now));
    EXPECT_FALSE(kept.Find("0", "x", now));

    kept.Keep("ann", "huge", {200, std::string(20'000, 'a')}, now);
    EXPECT_FALSE(kept.Find("ann", "huge", now)) << "an answer larger than the whole is not kept";
    EXPECT_TRUE(kept.Find("19", "x", now)) << "and makes no room for itself";
}

}  // namespace
}  // namespace Server

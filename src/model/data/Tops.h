#pragma once

#include "model/rules/Condition.h"
#include "model/rules/Reward.h"

namespace Moravel::Models {

/// A number of the player document, measured against a snapshot that is renewed every period.
struct CachedData {
    std::string Cache;  // The path of the number.
    std::string Path;   // The path of the snapshot.
    DateTime FirstEnd;
    int Period = 0;  // Minutes.
    JSON_MEMBERS(Cache, Path, FirstEnd, Period)

    virtual ~CachedData() = default;
    virtual int GetValue(PlayerData&) const { return 0; }
};

struct EndTimeCachedData {
    JSON_MEMBERS()
};

/// The rules of one leaderboard.
struct TopData : CachedData {
    std::vector<RewardPtr> Rewards;  // From the first place.
    int Awarded = 0;                 // How many places get a prize.
    int Size = 0;
    int MinScore = 0;
    ConditionPtr Condition;
    std::string Name;  // This and the description are string keys.
    std::string Description;
    JSON_DERIVED(CachedData, Rewards, Awarded, Size, MinScore, Condition, Name, Description)

    bool HasDescription() const { return !Description.empty(); }
    /// Whether the player has a snapshot of the running period.
    bool Check(const PlayerData& player) const;
    /// The score of the running period. Without a snapshot of it, writes one and answers 0.
    int GetValue(PlayerData& player) const override;
    void Clear(PlayerData& player) const;
    void OnRead() const;

    /// The first end of a period that is not before `now`.
    static DateTime NextEnd(DateTime firstEnd, int period, DateTime now);
};

struct TopsData : JsonTable<TopData> {};

struct PlayerTopState {
    std::string ProfileToken;
    std::string PlayerId;
    std::string Name;
    int Score = 0;
    JSON_MEMBERS(ProfileToken, PlayerId, Name, Score)
};

/// A leaderboard as the backend answers it.
struct TopState {
    std::string Name;
    std::map<std::string, PlayerTopState> Players;  // By player id.
    DateTime EndTime;
    int MinScore = 0;
    JSON_MEMBERS(Name, Players, EndTime, MinScore)
};

/// Whoever keeps the leaderboards: the port's controller in the game, the store on the backend.
class ITops {
public:
    virtual ~ITops() = default;
    /// Null when it holds no such leaderboard.
    virtual const TopState* GetTop(const std::string& topName) = 0;
    /// Whether the player is now listed.
    virtual bool Enter(PlayerData& player, const std::string& topName) = 0;
};

}  // namespace Moravel::Models

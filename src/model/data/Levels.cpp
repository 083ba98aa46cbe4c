/*
 * Finds the level that experience has reached and pays out achievement levels. Both walk upwards
 * and stop at the first level not met.
 */
#include "model/data/Levels.h"

#include "model/PlayerData.h"

namespace Moravel::Models {

int LevelsData::GetLevel(int exp) const {
    int reached = 0;
    for (int level = 0; level < Max; ++level) {
        const LevelData* data = Find(level);
        // With thresholds 0, 100 and 250, an exp of 120 gives level 1 and 250 gives level 2.
        if (!data || data->Exp > exp) break;
        reached = level;
    }
    return reached;
}

const LevelData* LevelsData::Find(int level) const {
    const auto found = find(level);
    return found == end() ? nullptr : &found->second;
}

void LevelsData::ReadJson(JsonView json, JsonProfile profile) {
    JsonValue levels(json);
    // These two keys are not level numbers and must go before the map is read with int keys.
    levels.Remove("_id");
    levels.Remove("max");
    JsonCodec::ReadMap<std::map<int, LevelData>>(levels, *this, profile);
    Max = static_cast<int>(size());
}

TransactionResult AchievementData::Check(PlayerData& player) const {
    auto state = player.Read<AchievementState>(Path);
    if (std::cmp_greater_equal(state.Level, Levels.size())) return TransactionResult::Fail("You reach hight level");

    const int startLevel = state.Level;
    TransactionResult result = TransactionResult::Ok();
    // The stored level is the index of the next one to award, so 2 means that levels 0 and 1 are
    // done.
    for (; std::cmp_less(state.Level, Levels.size()); ++state.Level) {
        const AchievementDataLevel& level = Levels.at(state.Level);
        if (!level.Trigger || !level.Trigger->Check(player)) break;
        result += GiveReward(level.Reward, player);
    }
    player.Update(Path, state);
    return state.Level > startLevel ? result : TransactionResult::Fail();
}

}  // namespace Moravel::Models

#include <gtest/gtest.h>

#include <set>

#include "base/Strings.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "model/builders/BattleSettingsBuilder.h"
#include "support/BootedGame.h"
#include "support/GameData.h"
#include "tutorial/ITutorialStep.h"
#include "tutorial/TutorialConfig.h"

namespace Quorvane {
namespace {

using enum TutorialEnums;
using State = UIRoot::UIState;

bool IsInFirstBattle(const TutorialStepData& step) {
    return step.mapBattle == MapsBattle::Map_Battle_Tutorial;
}

// The game's own tutorial, as the engine and the rest of the game expect it.
TEST(TheTutorial, RunsFromTheFirstBattleThroughEveryLessonToItsEnd) {
    BootedGame game;
    const TutorialConfig config = LoadTutorialConfig();
    const TutorialSegment* first = config.GetSegmentByStep(step_1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->StartStep(), step_1);
    EXPECT_TRUE(config.GetDataByStep(step_1)->startBattle);

    std::set<TutorialEnums> seen;
    std::vector<TutorialEnums> order;
    for (TutorialEnums type = step_1; type != Finished;) {
        const TutorialStepData* step = config.GetDataByStep(type);
        ASSERT_NE(step, nullptr) << EnumName(type);
        ASSERT_TRUE(seen.insert(type).second) << "a loop at " << EnumName(type);
        order.push_back(type);
        EXPECT_NE(TutorialStepFactory::Create(type), nullptr);
        if (step->showMentor) EXPECT_TRUE(Boot::Localization().HasKey(step->localeKey)) << step->localeKey;
        if (step->stateCondition == State::Battle) {
            EXPECT_NE(step->mapBattle, MapsBattle::Count) << EnumName(type);
            EXPECT_EQ(step->maxPlayers, 2) << EnumName(type);
        }
        // A restart in the middle of a battle, or at a step that has no number of its own, would lose its way.
        if (step->saveProgress) {
            EXPECT_LT(static_cast<int>(type), static_cast<int>(Finished)) << EnumName(type);
            EXPECT_FALSE(IsInFirstBattle(*step) && step->stateCondition == State::Battle) << EnumName(type);
        }
        type = step->nextStep;
    }

    const std::vector<TutorialEnums> expected = {step_1,  step_1_1,
                                                 step_2,  step_3,
                                                 step_4,  step_5,
                                                 step_6,  step_7,
                                                 step_8,  step_9,
                                                 step_10, step_11,
                                                 step_12, step_13,
                                                 step_14, step_15,
                                                 step_16, step_17_1_QRemind,
                                                 step_17, step_18,
                                                 step_19, step_19_workshop_1,
                                                 step_20, step_21,
                                                 step_22, step_23,
                                                 step_24, step_25,
                                                 step_26, step_27,
                                                 step_28, step_29,
                                                 step_30, step_31,
                                                 step_32, step_33,
                                                 step_34, step_35};
    EXPECT_EQ(order, expected);
}

// The duel is a new player's second battle, with one battle behind her. Its enemy comes back once after she sinks, as
// the bot settings for that battle have it, and the mentor says so before the duel: one ship against one that returns
// is lost by a player who does not know it.
TEST(TheDuel, IsAnnouncedWithTheEnemysReturn) {
    BootedGame game;
    const auto settings = Moravel::Models::MakeBotSettings(GameData(), 1);
    ASSERT_FALSE(settings.enemiesParameters.spawnParameters.empty());
    EXPECT_EQ(settings.enemiesParameters.spawnParameters.front().respawnAmount, 1);
    EXPECT_GE(settings.enemiesParameters.spawnParameters.front().playersAmount, 1);
    EXPECT_TRUE(settings.respawnAbilityRule.CanRespawn(Contracts::ShipCategory::Light));

    const TutorialConfig config = LoadTutorialConfig();
    const TutorialStepData* beforeTheDuel = config.GetDataByStep(step_17);
    ASSERT_NE(beforeTheDuel, nullptr);
    EXPECT_EQ(beforeTheDuel->mapBattle, MapsBattle::Map_Battle_Tutorial1x1);
    EXPECT_TRUE(Strings::Contains(Loc(beforeTheDuel->localeKey), "comes back once"));
}

}  // namespace
}  // namespace Quorvane

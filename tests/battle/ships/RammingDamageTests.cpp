#include <gtest/gtest.h>

#include "base/Random.h"
#include "battle/ships/DamageHelper.h"
#include "game/App.h"
#include "model/CommonData.h"
#include "model/builders/BattleSettingsBuilder.h"
#include "support/WholeGame.h"

using namespace Quorvane;

namespace {

// The game reckons a ramming on its own copy of the battle as the rules do on theirs, from the static data's collision
// settings or, when it has none, from the factors that the rules then take.
TEST(RammingDamage, IsReckonedAsTheRulesDoWithOrWithoutCollisionSettings) {
    WholeGame game;
    ASSERT_TRUE(game.LaunchToPort());
    Models::CommonData& common = App::CommonData();
    ASSERT_TRUE(common.CollisionResponse);
    Rest::CollisionResponse settings = *common.CollisionResponse;
    settings.Broadside = {.Left = 3, .Right = 4, .Front = 5, .Back = 6};

    for (const bool withSettings : {true, false}) {
        SCOPED_TRACE(withSettings ? "with settings" : "without settings");
        common.CollisionResponse = withSettings ? std::optional(settings) : std::nullopt;
        Random random(1);
        const auto rules = Models::MakeBattleSettings(common, {}, random).Collision.Broadside;
        for (const HullPartType part :
             {HullPartType::Front, HullPartType::Left, HullPartType::Right, HullPartType::Back}) {
            // Whole units of speed; the category counts from one.
            const int expected = 4 * rules.At(part) * 2 * 3;
            EXPECT_EQ(DamageHelper::GetAppliedDamage(ShipCategory::Medium, 3, 4.9f, part), expected);
            EXPECT_EQ(DamageHelper::GetReceivedDamage(part, 4.9f, ShipCategory::Medium, 3), expected);
        }
        EXPECT_EQ(rules.At(HullPartType::Front), withSettings ? 5 : 8);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <thread>

#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/client/BattleController.h"
#include "battle/ships/Ball.h"
#include "battle/ships/Ship.h"
#include "battle/ships/bots/Bot.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "core/Layers.h"
#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "game/App.h"
#include "model/builders/ShipDummy.h"
#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/Duel.h"
#include "support/StoredPlayer.h"
#include "support/WholeGame.h"

using namespace Quorvane;

namespace {

/// A frame, then a pause, so that the room server's thread and the loopback keep up with the game's clock.
void LiveFrame(WholeGame& game) {
    game.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

bool LiveUntil(WholeGame& game, const std::function<bool()>& condition, double seconds) {
    for (long frames = std::lround(seconds * 60); frames > 0 && !condition(); --frames) LiveFrame(game);
    return condition();
}

/// A seasoned player's battle, through the room server inside the game, with her ship moored 200 m from an enemy's and
/// every other ship stopped out of the way.
struct OnlineDuel : testing::Test {
    WholeGame game;
    Ref<Ship> own, enemy;
    int credited = 0;  // Her damage as the rules last reported it.
    Subscription stats;

    void SetUp() override {
        ASSERT_TRUE(game.LaunchSeasonedToPort(11));
        ASSERT_FALSE(Bootstrapper::Instance().OfflineBattleMode);

        App::GoToBattle(0, 1);
        ASSERT_TRUE(
            LiveUntil(game, [] { return App::Match().Started() && App::PlayersHolder().AllShips().size() > 2; }, 180));
        LiveUntil(game, [] { return false; }, 4);
        const Duellists duel = ClearForDuel(200);
        own = duel.own;
        enemy = duel.enemy;
        ASSERT_TRUE(own && enemy);
        LiveUntil(game, [] { return false; }, 3);
        stats = App::Match().StatsChanged.Subscribe([this](Ship* ship, int damage, int) {
            if (ship && ship->IsSelf()) credited = damage;
        });
    }
};

// Her hits show on her screen at once, but her score is what the rules credit: a broadside that they accept counts, a
// ball that no gun of hers fired does not.
TEST_F(OnlineDuel, TheGameCountsOnlyTheDamageTheRulesCredit) {
    int worstExcess = 0;
    const auto play = [&](double seconds) {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
            LiveFrame(game);
            if (own) worstExcess = std::max(worstExcess, own->Damage() - credited);
        }
    };

    ASSERT_TRUE(own->Weapon().TryFireFromBroadside(Broadside::Right));
    play(own->Dummy().Main.Reload + 3);
    EXPECT_GT(credited, 0) << "the broadside hit";
    EXPECT_EQ(own->Damage(), credited);

    Boot::Spawn<Ball>().Fire(*own, false, CannonballType::Normal, {0, 5, 0}, {}, {200, 5, 0}, 300);
    play(3);
    EXPECT_EQ(own->Damage(), credited);
    EXPECT_EQ(worstExcess, 0) << "the game ran ahead of the rules";
}

// Rammed at speed until her only ship goes down. The rules send the sinkings before the score that the ramming earned
// her; the score that her reward is counted from is the one they stored, which holds it.
TEST_F(OnlineDuel, ARammingThatSinksHerLastShipCountsInHerScore) {
    const int before = App::Match().Damage();
    // Alongside, where the room believes that hulls can meet. The rules count each ram at no more than a ship can
    // sail, and the same two ships once a second.
    Moor(*enemy, {30, 0, 0});
    LiveUntil(game, [] { return false; }, 1);
    for (int ram = 0; ram < 20 && !own->Dead(); ++ram) {
        App::Match().Battle().Actions().HullHit(own->PlayerId(), Contracts::HullPartType::Front, 1e6f,
                                                enemy->PlayerId(), Contracts::HullPartType::Left);
        LiveUntil(game, [&] { return own->Dead(); }, 1.1);
    }
    ASSERT_TRUE(own->Dead()) << "the ramming did not sink her";
    LiveUntil(game, [] { return false; }, 2);
    EXPECT_GT(credited, before) << "the ramming earned her nothing";
    EXPECT_EQ(App::Match().Damage(), credited);
}

}  // namespace

/*
 * Plays naval duels in the fully launched game and checks what comes of them: gunfire, sailing,
 * ramming, bots, network input, sounds, pools and cameras. The fixture takes the game through the
 * port into a battle, clears the sea for two ships and keeps them in own and enemy. A test then
 * gives orders, lets game time pass and looks at the ships, at the messages it heard or at objects
 * still out of their pools. No frame runs between the calls that play time, so a check right after
 * an order sees only its immediate effect.
 */
#include <gtest/gtest.h>

#include "battle/BattleMessages.h"
#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/WindController.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/cameras/ShipCameraLockOnController.h"
#include "battle/cameras/ShipCameras.h"
#include "battle/ships/Ball.h"
#include "battle/ships/Bearings.h"
#include "battle/ships/Constants.h"
#include "battle/ships/Ship.h"
#include "battle/ships/ShipCollider.h"
#include "battle/ships/ShipPhysController.h"
#include "battle/ships/ShotMessage.h"
#include "battle/ships/bots/Bot.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "core/boot/Boot.h"
#include "core/events/Messages.h"
#include "core/events/Messenger.h"
#include "core/pools/SceneObjectPool.h"
#include "core/settings/Settings.h"
#include "game/App.h"
#include "model/builders/ShipDummy.h"
#include "platform/audio/AudioEngine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/Duel.h"
#include "support/WholeGame.h"

using namespace Quorvane;

namespace {

constexpr float DuelDistance = 200;  // Beyond the support guns.

/// A real offline battle on a sea cleared of land. The player lies still at the origin, heading north, with one enemy
/// abeam to starboard; all bots are frozen, and the rest of them far away.
class DuelTest : public testing::Test {
protected:
    // The order matters: the port has to be reached before a battle can be entered, and the ships
    // must exist before they are placed. A failed assert ends the set-up there, so no test runs on
    // missing ships.
    void SetUp() override {
        game.Launch();
        ASSERT_TRUE(game.ReachPort());
        App::GoToBattle(0, 1);
        ASSERT_TRUE(
            game.PlayUntil([] { return App::Match().Started() && App::PlayersHolder().AllShips().size() > 2; }, 120));
        game.Play(4);  // Every ship has had its delayed start.

        const Duellists duel = ClearForDuel(DuelDistance);
        own = duel.own;
        enemy = duel.enemy;
        game.Play(3);
    }

    // Moves the clock and the engine by the same step, so timers and physics agree at any frame
    // rate. The frame count is rounded, not cut: a span of 1.0 / 15 at 15 frames a second is one
    // frame even if the product falls just short of 1.
    void PlayAt(int framesPerSecond, double seconds) {
        for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) {
            game.clock.Advance(TimeSpan::FromSeconds(1.0 / framesPerSecond));
            game.engine->RunFrame(1.0 / framesPerSecond);
        }
    }

    // Adds up the objects out on loan from every pool whose name begins with the given text,
    // inactive pools included. One prefix can therefore cover several pools, and a name that
    // matches none gives 0, so a zero alone does not prove that the pool exists.
    static int Lent(std::string_view poolName) {
        int count = 0;
        for (const NodePool* pool : Host().FindAll<NodePool>(Search::IncludeInactive)) {
            if (pool->ObjName().starts_with(poolName)) count += pool->SpawnedCount();
        }
        return count;
    }

    WholeGame game;
    // Declared after the game, so both references are destroyed before it.
    Ref<Ship> own;
    Ref<Ship> enemy;
};

TEST_F(DuelTest, ABroadsideHitsAlikeAt15And60FramesASecond) {
    // Fires one volley and returns the hull points it cost. The second order comes while the guns
    // are busy and must be refused. Playing the reload and five seconds more lets the balls land
    // and makes the guns ready for the next call.
    const auto damageAt = [&](int framesPerSecond) {
        const int before = enemy->HullHealth();
        EXPECT_TRUE(own->Weapon().TryFireFromBroadside(Broadside::Right));
        EXPECT_FALSE(own->Weapon().TryFireFromBroadside(Broadside::Right));
        PlayAt(framesPerSecond, own->Dummy().Main.Reload + 5);
        return before - enemy->HullHealth();
    };
    // Counts hull hits over both volleys, so the total below is twice the cannons of the side: not
    // a ball may miss at either frame rate.
    int hits = 0;
    const Subscription counting = Messenger::Common().Subscribe<ShowHitDamage>(
        [&](const ShowHitDamage& hit) { hits += hit.hitPart == PartType::Hull; });

    const int atSixty = damageAt(60);
    // Without this check a volley that missed at both rates would pass the comparison, as 0 equals
    // 0.
    EXPECT_GT(atSixty, 0);
    EXPECT_NEAR(damageAt(15), atSixty, atSixty * 0.01);
    EXPECT_EQ(hits, 2 * own->Dummy().FiringSectors.Right.CannonCount);
    EXPECT_EQ(Lent("Ball"), 0);
}

// A change of shot reloads every squad at once: an armed volley fires nothing more, and its sector reads as shooting
// only until the moment its next shot was due.
TEST_F(DuelTest, AnAmmunitionChangeEndsAVolleyWhoseNextShotStillReadsAsDue) {
    ShipWeaponMain& weapon = own->Weapon();
    const WeaponSector& side = *weapon.Sectors().at(Broadside::Right);
    ASSERT_TRUE(weapon.TryFireFromBroadside(Broadside::Right));
    // Picks whichever type is not loaded, so that the order is a real change.
    weapon.ChangeBallType(weapon.BallType() == CannonballType::Normal ? CannonballType::Chain : CannonballType::Normal);
    EXPECT_EQ(side.State(), WeaponSectorState::Shooting);

    // The longest delay before a first shot, and three frames more. By then the armed volley would
    // have put a ball in the air.
    PlayAt(60, Constants::GunFirstShootDelayMax + 0.05);
    EXPECT_EQ(Lent("Ball"), 0);
    EXPECT_EQ(side.State(), WeaponSectorState::Reloading);
    PlayAt(60, own->Dummy().Main.Reload);
    EXPECT_EQ(side.State(), WeaponSectorState::Ready);
}

// Beyond the edge the turn-back takes the helm and brings her round; once she is inside again, the rudder and the
// gear are what the player holds, whatever the turn-back left them at.
TEST_F(DuelTest, BackInsideTheEdgeTheHelmIsThePlayersAgain) {
    Player& player = *App::PlayersHolder().SelfPlayer();
    const MapBattle& map = *BattleServices::MapBattle();
    const Vec3 beyondTheEast = map.MapCenter() + Vec3(map.MapHalfSize().x + 15, 0, 0);
    // Each case pairs a held rudder with a gear and starts from a fresh mooring, so nothing
    // carries over from the case before.
    const struct {
        float held;
        int gear;
    } cases[] = {{0, 3}, {1, 2}, {0.5f, 1}};
    for (const auto& [held, gear] : cases) {
        Moor(*own, beyondTheEast, 45);  // Heading out, north-east.
        own->StartShip();
        player.OnSpeedChange(static_cast<float>(gear));
        player.OnTurn(held);
        game.Play(0.5);
        EXPECT_NE(own->PhysController().SteeringRatio(), held) << "outside, the turn-back steers";
        EXPECT_EQ(own->SpeedIndex(), Ship::MaxSpeedLevel);

        // Map coordinates are scaled to the half size of the map, with the eastern edge at 1. She
        // starts 15 units beyond it.
        const auto inside = [&] { return map.GetMapCoords(own->GetNode().Position()).x < 1; };
        ASSERT_TRUE(game.PlayUntil(inside, 90)) << held;
        // A few frames more, so that the return of the helm has taken effect before it is
        // compared.
        game.Play(0.1);
        EXPECT_EQ(own->PhysController().SteeringRatio(), held);
        EXPECT_EQ(own->SpeedIndex(), gear);
    }
}

// The player's ship as the static data makes her, in a calm: the wind that the battle sends is stilled every frame.
TEST_F(DuelTest, SheSailsAndTurnsAsHerStatsSayAt15And60FramesASecond) {
    // The wind is stilled before each single frame, because one call at the start would last only
    // until the battle sends the next wind. The inner call plays exactly one frame.
    const auto calmly = [&](int framesPerSecond, double seconds) {
        for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) {
            App::Match().WindController().ChangeWindDirection({});
            PlayAt(framesPerSecond, 1.0 / framesPerSecond);
        }
    };
    const auto& stats = own->Dummy();
    const auto topSpeed = static_cast<float>(stats.Sail.MaxSpeed);
    // TurnTime is the milliseconds for a full circle: 24000 would give 360 / 24 = 15 degrees a
    // second.
    const float degreesASecond = 360 / (static_cast<float>(stats.Handweel.TurnTime) / 1000);
    for (const int framesPerSecond : {15, 60}) {
        Moor(*own, {});
        own->StartShip();
        own->SetSpeed(Ship::MaxSpeedLevel);
        // Fifteen seconds bring her to a steady speed. The two that follow are measured, as
        // distance over time rather than as the speed she reports.
        calmly(framesPerSecond, 15);
        const Vec3 before = own->GetNode().Position();
        calmly(framesPerSecond, 2);
        EXPECT_NEAR(glm::distance(before, own->GetNode().Position()) / 2, topSpeed, topSpeed * 0.02f)
            << framesPerSecond;

        own->SetSteer(1);
        // Eight seconds put the rudder over and steady the turn before the heading is sampled.
        // DeltaAngle keeps the difference right when she passes north in between.
        calmly(framesPerSecond, 8);
        const float yaw = Math::Yaw(own->GetNode().Forward());
        calmly(framesPerSecond, 2);
        const float turned = Math::DeltaAngle(yaw, Math::Yaw(own->GetNode().Forward())) / 2;
        // Turning costs her a little speed, and her turn with it.
        EXPECT_NEAR(turned, degreesASecond * own->Speed() / topSpeed, degreesASecond * 0.03f) << framesPerSecond;
        EXPECT_GT(own->Speed(), topSpeed * 0.8f) << framesPerSecond;
        own->SetSteer(0);
    }
}

TEST_F(DuelTest, ABallCountsOneShipsSailsOnce) {
    // Two sail colliders of the same ship, 10 units apart, stand one behind the other in the path
    // of the ball. Counting by collider would give two hits where the ship is due one.
    for (const float x : {-30.f, -20.f}) {
        Node& sail = enemy->GetNode().AddChild("Sail");
        sail.SetLayer(Layers::ShipParts);
        sail.SetLocalPosition({x, 0, 100});
        sail.Add<BoxCollider>().size = {1, 20, 20};
        auto& part = sail.Add<ShipCollider>();
        part.SetShip(enemy);
        part.SetPartType(PartType::Sail);
        part.SetTriggers(true);
    }
    int hits = 0;
    const Subscription counting = Messenger::Common().Subscribe<ShowHitDamage>(
        [&](const ShowHitDamage& hit) { hits += hit.hitPart == PartType::Hull; });
    Boot::Spawn<Ball>().Fire(*own, false, CannonballType::Normal, {0, 5, 100}, {}, {300, 5, 100}, 300);
    // Long enough for the ball to meet both sails before the hits are counted.
    game.Play(6);
    EXPECT_EQ(hits, 1);
}

TEST_F(DuelTest, TheGunsTraverseWithinTheirArcAtSixtyDegreesASecond) {
    WeaponSector& bow = *own->Weapon().Sectors().at(Broadside::Front);
    const auto halfArc = static_cast<float>(bow.MaxAngle());
    // Bearings become signed offsets from the bow and are held within half the arc: 350 is -10, 90
    // stops at the right limit, and 200, which is -160, stops at the left one. With true the guns
    // get there at once.
    for (const auto& [bearing, offset] : {std::pair(350.f, -10.f), {90.f, halfArc}, {200.f, -halfArc}}) {
        bow.UpdateSectorAngle(bearing, true);
        EXPECT_NEAR(bow.CurrentOffsetAngle(), offset, 1e-3) << bearing;
    }
    // With false the guns move by one frame's share, at sixty degrees a second one degree in a
    // sixtieth of a second. They start from the left limit, where the last case of the loop left
    // them, so that case has to stay last.
    bow.UpdateSectorAngle(0, false);
    EXPECT_NEAR(bow.CurrentOffsetAngle(), 1 - halfArc, 1e-3);
}

TEST_F(DuelTest, OnlyTheOwnerCanFireAShipsGuns) {
    // Through this interface the test hands the ship calls and state just as they would come from
    // the network, with a sender of its choice.
    Rooms::INetworkObject& remote = *own;
    const int owner = own->NetworkView()->OwnerActor();
    ShotMessage shot{{0, 1, 0}, {}, {0, 1, 100}, 100, CannonballType::Normal, 0};
    // Returns the balls in play after the call. No frame runs in between, so the first accepted
    // ball is still there when the later calls are counted.
    const auto ballsAfter = [&](int sender) {
        remote.OnRpc(ShotMessage::Method, shot.Write(), sender);
        return Host().FindAll<Ball>().size();
    };
    EXPECT_EQ(ballsAfter(owner + 1), 0u);
    EXPECT_EQ(ballsAfter(owner), 1u);
    // There is no such gun, so even the owner's call adds no ball and the count stays at one.
    shot.gunIndex = 999;
    EXPECT_EQ(ballsAfter(owner), 1u);

    // A steering value far out of range and then one that is no number. The rudder must still end
    // hard over at 1; a NaN that got through would fail the comparison, since it equals nothing.
    for (const float steering : {1e9f, NAN}) remote.ReadState({3, steering});
    game.Play(3);
    EXPECT_EQ(own->PhysController().CurrentSteering(), 1);
}

TEST_F(DuelTest, ASecondBuffOutlastsTheFirstAndHidingEndsIt) {
    int stops = 0;
    const Subscription listening = Host().Get<AudioEngine>().Posted.Subscribe(
        [&](std::string_view event, Node&) { stops += event == "Ability_Mistral_Stop"; });
    // The first buff would run out at 2 seconds. The second, given at 1 second, lasts until 6, so
    // at 3 seconds no stop may have been heard: the end of the first must not cut off the second.
    own->BuffSpeed(0, 2000, 30);
    game.Play(1);
    own->BuffSpeed(0, 5000, 30);
    game.Play(2);
    EXPECT_EQ(stops, 0);
    own->Hide();
    EXPECT_EQ(stops, 1);
    // This runs past the moment when the second buff would have ended by itself. The stop must not
    // sound again for a buff that hiding has already ended.
    game.Play(5);
    EXPECT_EQ(stops, 1);
}

// The wheel's creak loops while the rudder is hard over, and nothing steers a ship that has sunk: her sinking ends it.
TEST_F(DuelTest, TheWheelFallsSilentWhenHerShipSinks) {
    AudioEngine& audio = Host().Get<AudioEngine>();
    ASSERT_TRUE(audio.Open(AudioOutput::Loopback));
    own->SetSteer(1);
    // Shows that the creak did start; otherwise the silence below would prove nothing.
    ASSERT_TRUE(audio.IsPlaying("Ship_TurnShipWheel_Start", own->SoundObject()));
    own->SetDeath();
    game.Play(2);
    EXPECT_FALSE(audio.IsPlaying("Ship_TurnShipWheel_Start", own->SoundObject()));
}

TEST_F(DuelTest, RammingCostsBothShipsHull) {
    // She lies across the player's bow, 150 units ahead, so sailing straight on must bring the two
    // together.
    Moor(*enemy, {0, 0, 150}, 90);
    own->StartShip();
    own->SetSpeed(3);
    ASSERT_TRUE(game.PlayUntil([&] { return own->HullHealth() < own->HullsHealthMax(); }));
    // The ships are close when the first damage shows, which ties it to the touch.
    EXPECT_LT(Bearings::Distance(own->GetNode().Position(), enemy->GetNode().Position()), 40);
    EXPECT_LT(enemy->HullHealth(), enemy->HullsHealthMax());
}

TEST_F(DuelTest, AShipThatRunsAgroundIsTurnedFree) {
    Node& cliff = Host().AddRoot("Cliff");
    cliff.SetLayer(Layers::Ground);
    cliff.SetPosition({0, 0, 60});
    // The near face of the cliff is at z = 50 and its ends are 300 units to each side. Being 80
    // units off the line while still short of 50 means that she turned along it, neither passing
    // through nor rounding it.
    cliff.Add<BoxCollider>().size = {600, 40, 20};
    own->StartShip();
    own->SetSpeed(3);
    EXPECT_TRUE(game.PlayUntil([&] { return std::abs(own->GetNode().Position().x) > 80; }));
    EXPECT_LT(own->GetNode().Position().z, 50);
}

TEST_F(DuelTest, ABotShootsAtAnEnemyAbeam) {
    // In spite of its name, this is the state in which the bot is expected to fire.
    enemy->Player()->SetState(BotState::StoppedShooting);
    EXPECT_TRUE(game.PlayUntil(
        [&] { return own->HullHealth() < own->HullsHealthMax() || own->SailsHealth() < own->SailsHealthMax(); }));
}

TEST_F(DuelTest, EveryGunGoesBackToItsPool) {
    // A sunk ship brings the death animation into use, so that its pool is tested along with those
    // of the guns.
    enemy->SetDeath();
    game.Play(1);
    // Proves that guns were out before the ships are despawned, so the zeros below mean a return.
    EXPECT_GT(Lent("SupportGun"), 0);
    App::PlayersHolder().DespawnAllShips();
    for (const char* pool : {"Gun_caliber", "GunSquad", "SupportGun", "WeaponSector", "Anim_Ship_Death"})
        EXPECT_EQ(Lent(pool), 0) << pool;
}

TEST_F(DuelTest, TheLockOnKeepsItsChoiceWhileItStaysWithinTenDegrees) {
    Ref<Ship> second;
    for (const auto& ship : App::PlayersHolder().AllShips()) {
        if (ship->IsEnemyToSelf() && ship != enemy) second = ship;
    }
    ASSERT_TRUE(second);
    Moor(*second, {DuelDistance, 0, -DuelDistance * std::tan(8 * Math::Deg2Rad)});  // 8 degrees south of the first.
    game.Play(0.1);
    // A level direction, counted from east towards north. The first enemy lies at 0 degrees and
    // the second at -8.
    const auto northOfEast = [](float degrees) {
        return Vec3(std::cos(degrees * Math::Deg2Rad), 0, std::sin(degrees * Math::Deg2Rad));
    };

    ShipCameraLockOnController lockOn;
    EXPECT_EQ(lockOn.GetNearestShipObject(northOfEast(0)), enemy.Get());
    // At 9 degrees the first is still within ten. At 11 it is not, and the second is 19 away, so
    // nothing is chosen.
    EXPECT_EQ(lockOn.GetNearestShipObject(northOfEast(9)), enemy.Get());
    EXPECT_EQ(lockOn.GetNearestShipObject(northOfEast(11)), nullptr);
    lockOn.ShipTarget = second;
    EXPECT_EQ(lockOn.GetNearestShipObject(northOfEast(0)), second.Get());  // Though the first lies nearer the sight.
    // From 3 degrees the held target is 11 away and is let go, and the nearest ship in reach takes
    // its place.
    EXPECT_EQ(lockOn.GetNearestShipObject(northOfEast(3)), enemy.Get());
}

TEST_F(DuelTest, AFirstBattleSailsUnderTheThirdPersonCameraAndCyclingVisitsEveryCamera) {
    EXPECT_EQ(Settings::Inst().ShipCameraType.Int(), static_cast<int>(ShipCameraType::Vosk));
    const ShipCameras& cameras = *Host().FindAll<ShipCameras>().at(0);
    EXPECT_EQ(cameras.CurrentCameraType(), ShipCameraType::Vosk);

    std::vector<ShipCameraType> visited;
    const Subscription switched =
        Messenger::Common().Subscribe<ShipCameraSwitchedMessage>([&](const ShipCameraSwitchedMessage& done) {
            visited.push_back(done.currentType);
            EXPECT_EQ(App::ShipCamera(), cameras.CurrentShipCamera());  // Already the new one.
        });
    for (int i = 0; i < 4; ++i) {
        // With None as the new type the cameras move on to the next in turn.
        Messenger::Common().RaiseEvent(SwitchCameraMessage{.newCameraType = ShipCameraType::None});
        game.Play(0.1);
        EXPECT_EQ(Settings::Inst().ShipCameraType.Int(), static_cast<int>(cameras.CurrentCameraType()));
    }
    ASSERT_EQ(visited.size(), 4u);
    // Read before the sort, which loses the order of the visits. Four switches without a repeat
    // that end on the first camera make one full round.
    EXPECT_EQ(visited.back(), ShipCameraType::Vosk);
    std::ranges::sort(visited);
    EXPECT_EQ(std::ranges::unique(visited).size(), 0u);
}

// Land behind her, where the camera would stand at any tilt: it tilts down a step each frame, as far as it may, and
// stays clear of the land where it was.
TEST_F(DuelTest, TheThirdPersonCameraTiltsDownWhileLandStandsWhereItWouldBe) {
    ShipCamera& camera = *App::ShipCamera();
    // Keeps the lock-on from turning the camera, so that a change of pitch comes from the land
    // alone.
    camera.SetLockingEnabled(false);
    const auto pitch = [&] { return Math::EulerAngles(camera.GetNode().Rotation()).x; };
    game.Play(1);
    const float open = pitch();
    EXPECT_LT(open, 30);

    const Vec3 behind = Math::Normalized(Math::Flat(camera.CamSlot().Position() - own->GetNode().Position()));
    Node& land = game.engine->AddRoot("Land");
    land.SetLayer(Layers::Ground);
    land.SetRotation(Math::LookRotation(behind));
    land.SetPosition(own->GetNode().Position() + behind * 160.f);
    // The box is 220 deep and centred 160 behind the ship, so it fills the space from 50 to 270
    // units behind her, and it rises 300 above its centre.
    land.Add<BoxCollider>().size = {400, 600, 220};
    const Vec3 slot = camera.CamSlot().Position();
    // After a few frames the camera must still be about where it was: it tilts by steps and does
    // not jump.
    game.Play(0.05);
    EXPECT_NEAR(glm::distance(camera.CamSlot().Position(), slot), 0, 1);
    game.Play(2);
    EXPECT_GT(pitch(), open + 15);
    EXPECT_NEAR(pitch(), 38, 1);  // The template's steepest.
}

}  // namespace

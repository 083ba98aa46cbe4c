#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/offline/OfflineBattle.h"
#include "battle/ships/Ship.h"
#include "core/AppSettings.h"
#include "core/Layers.h"
#include "core/boot/Bootstrapper.h"
#include "core/events/EventsManager.h"
#include "core/pools/SceneObjectPool.h"
#include "game/App.h"
#include "platform/device/Device.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/ResidentMemory.h"
#include "support/StoredPlayer.h"
#include "support/WholeGame.h"
#include "ui/framework/UIRoot.h"

using namespace Quorvane;

namespace {

constexpr double StuckSeconds = 30;
constexpr float StuckRadius = 15;  // A ship that fights at anchor swings about this much.
constexpr double LongestBattle = 900;
// Earlier battles: past those in which the bots spare a newcomer, and not past those that may be played offline.
constexpr int Veteran = 10;

/// What one battle of bots did while the player sat idle in port colours.
struct BattleRecord {
    double seconds = 0;  // Game time from the start signal to the result.
    bool ended = false;
    int sunkByBots[2] = {};  // By the team of the ship that went down.
    std::vector<std::string> faults;
};

/// Watches every ship once a second of game time.
class BattleWatch {
public:
    void Sample(double now) {
        for (const Ref<Ship>& ref : App::PlayersHolder().AllShips()) {
            if (!ref) continue;
            Ship& ship = *ref;
            const Vec3 at = ship.GetNode().Position();
            if (ship.Dead()) {
                if (_counted.insert(&ship).second) Count(ship);
                _anchors.erase(&ship);
                continue;
            }
            _counted.erase(&ship);  // A pooled ship may come back for another life.
            if (OnLand(at)) Fault(fmt::format("{} is on land at ({:.0f}, {:.0f})", ship.PlayerName(), at.x, at.z));
            // The idle player lies still on purpose, and a ship that has lost her sails can only drift.
            if (ship.IsSelf() || ship.SailsDead()) {
                _anchors.erase(&ship);
                continue;
            }
            auto [anchor, added] = _anchors.try_emplace(&ship, Anchor{at, now});
            if (added || glm::distance(anchor->second.at, at) > StuckRadius) {
                anchor->second = {at, now};
            } else if (now - anchor->second.since >= StuckSeconds) {
                Fault(
                    fmt::format("{} has been stuck at ({:.0f}, {:.0f}) since {:.0f} s, sails {}, gear {}, speed {:.1f}",
                                ship.PlayerName(), at.x, at.z, anchor->second.since, ship.SailsHealth(),
                                ship.SpeedIndex(), ship.Speed()));
                anchor->second = {at, now};
            }
        }
    }

    BattleRecord record;

private:
    struct Anchor {
        Vec3 at;
        double since;
    };

    static bool OnLand(Vec3 at) {
        const auto ground =
            Host().Get<PhysicsWorld>().Raycast(at + Vec3{0, 200, 0}, {0, -1, 0}, 400, 1u << Layers::Ground);
        return ground && ground->point.y > 0.5f;
    }

    void Count(const Ship& ship) {
        const Ship* killer = ship.Killer();
        if (std::getenv("QUORVANE_BATTLE_TRACE"))
            std::printf("sunk %s team %d by %s team %d\n", ship.PlayerName().c_str(),
                        ship.Player() ? ship.Player()->Team() : -1, killer ? killer->PlayerName().c_str() : "-",
                        killer && killer->Player() ? killer->Player()->Team() : -1);
        if (!killer || !killer->Player() || !killer->Player()->IsBot() || !ship.Player()) return;
        const int team = ship.Player()->Team();
        if (team >= 0 && team < 2) ++record.sunkByBots[team];
    }

    void Fault(std::string text) {
        if (record.faults.size() < 20) record.faults.push_back(std::move(text));
    }

    std::map<const Ship*, Anchor> _anchors;
    std::set<const Ship*> _counted;
};

struct PoolCounts {
    int capacity = 0;
    int lent = 0;
    size_t pools = 0;
};

PoolCounts CountPools() {
    PoolCounts counts;
    for (const NodePool* pool : Host().FindAll<NodePool>(Search::IncludeInactive)) {
        counts.capacity += pool->Capacity();
        counts.lent += pool->SpawnedCount();
        ++counts.pools;
        if (std::getenv("QUORVANE_BATTLE_TRACE"))
            std::printf("pool %s: %d copies, %d lent\n", pool->ObjName().c_str(), pool->Capacity(),
                        pool->SpawnedCount());
    }
    return counts;
}

/// A seasoned player on the real backend, who starts offline battles on a chosen map and then
/// touches nothing.
class BotBattle {
public:
    explicit BotBattle(uint64_t seed, int earlierBattles = Veteran) {
        _game.Launch(seed);
        if (earlierBattles == 0) {
            _reachedPort = _game.ReachPort();
            return;
        }
        _game.StopServers();
        Server::EditStoredPlayer(
            _game.folder.Path() / "server", _game.engine->Get<Platform::Device>().Id(), _game.clock,
            [&](Server::Account& account) { account.player.Update("statistics/battles", earlierBattles); });
        _game.StartServers();
        _reachedPort = _game.ReachPort();
    }

    [[nodiscard]] bool ReachedPort() const { return _reachedPort; }

    BattleRecord Play(MapsBattle map) {
        App::AppSettings().useRoomProps = true;
        App::AppSettings().mapBattle = map;
        BattleWatch watch;
        if (!Bootstrapper::Instance().OfflineBattleMode) {
            watch.record.faults.push_back("the battle would not be offline");
            return watch.record;
        }
        App::GoToBattle(0, 1);
        // The last battle's flags stay until the next one starts.
        bool began = false;
        const Subscription starting = App::Match().MatchStarted.Subscribe([&] { began = true; });
        const auto started = [&] {
            OfflineBattle* referee = App::Match().OfflineBattle();
            return began && referee && referee->State() == Moravel::Plugin::GameState::Playing;
        };
        if (!_game.PlayUntil(started, 120)) {
            watch.record.faults.push_back("the battle never started");
            return watch.record;
        }
        // A player sunk for good leaves for the death screen while the bots fight on; the referee knows the end.
        const auto over = [] {
            OfflineBattle* referee = App::Match().OfflineBattle();
            return App::Match().Finished() || (referee && referee->State() == Moravel::Plugin::GameState::Finishing);
        };
        double seconds = 0;
        while (!over() && seconds < LongestBattle) {
            _game.Play(1);
            watch.Sample(++seconds);
        }
        if (std::getenv("QUORVANE_BATTLE_TRACE")) {
            for (const Ref<Ship>& ship : App::PlayersHolder().AllShips())
                if (ship)
                    std::printf("ship %s team %d hull %d/%d sails %d at (%.0f, %.0f) damage %d kills %d dead %d\n",
                                ship->PlayerName().c_str(), ship->Player() ? ship->Player()->Team() : -1,
                                ship->HullHealth(), ship->HullsHealthMax(), ship->SailsHealth(),
                                ship->GetNode().Position().x, ship->GetNode().Position().z, ship->Damage(),
                                ship->Kills(), ship->Dead());
        }
        watch.record.ended = over();
        watch.record.seconds = seconds;
        return watch.record;
    }

    /// Leaves by the battle settings' exit, as a player who has seen enough does.
    [[nodiscard]] bool BackToPort() {
        _game.Play(5);
        App::EventsManager().Raise(EventLogic::ExitFromBattle);
        const bool arrived = _game.PlayUntil([] { return App::UI().State() == UIRoot::UIState::Main; }, 120);
        _game.Play(5);
        return arrived;
    }

private:
    WholeGame _game;
    bool _reachedPort = false;
};

int BattlesPerMap() {
    const char* asked = std::getenv("QUORVANE_BATTLES_PER_MAP");
    return asked ? std::max(1, std::atoi(asked)) : 1;
}

class BotBattleTest : public testing::TestWithParam<MapsBattle> {};

// Ten ships: the idle player and nine bots. Set QUORVANE_BATTLES_PER_MAP for more seeds than the one CI plays.
TEST_P(BotBattleTest, BotsFightItOutAndEveryShipKeepsSailing) {
    const int exceptionsBefore = Log::ExceptionCount();
    std::vector<double> durations;
    for (int seed = 1; seed <= BattlesPerMap(); ++seed) {
        BotBattle battle(static_cast<uint64_t>(seed) * 7919 + static_cast<uint64_t>(GetParam()));
        ASSERT_TRUE(battle.ReachedPort());
        const BattleRecord record = battle.Play(GetParam());
        const std::string which = fmt::format("{} seed {}", EnumName(GetParam()), seed);
        EXPECT_TRUE(record.ended) << which;
        EXPECT_GT(record.sunkByBots[0], 0) << which;
        EXPECT_GT(record.sunkByBots[1], 0) << which;
        for (const std::string& fault : record.faults) ADD_FAILURE() << which << ": " << fault;
        durations.push_back(record.seconds);
        std::printf("battle %s: %.0f s, sunk by bots %d and %d\n", which.c_str(), record.seconds, record.sunkByBots[0],
                    record.sunkByBots[1]);
    }
    EXPECT_EQ(Log::ExceptionCount(), exceptionsBefore);
    std::ranges::sort(durations);
    std::printf("%s durations: min %.0f s, median %.0f s, max %.0f s\n", EnumName(GetParam()).c_str(),
                durations.front(), durations[durations.size() / 2], durations.back());
}

// A new player's first ten battles in one run, on each map in turn: after the first few, coming back to port costs
// no more memory, no pool keeps a copy lent and the pools stop growing.
TEST(BotBattleSeries, TenBattlesInOneRunLeaveMemoryAndThePoolsLevel) {
    constexpr int Battles = 10, Settled = 4;  // Pools double as they run dry, and never shrink.
    const int exceptionsBefore = Log::ExceptionCount();
    BotBattle battle(5, 0);
    ASSERT_TRUE(battle.ReachedPort());
    const int lentInPort = CountPools().lent;  // The port's windows.
    std::vector<double> memory;
    std::vector<PoolCounts> pools;
    for (int round = 0; round < Battles; ++round) {
        const auto map = static_cast<MapsBattle>(round % 4);
        const BattleRecord record = battle.Play(map);
        EXPECT_TRUE(record.ended) << round;
        for (const std::string& fault : record.faults) ADD_FAILURE() << "battle " << round + 1 << ": " << fault;
        ASSERT_TRUE(battle.BackToPort()) << round;
        memory.push_back(ResidentMb());
        pools.push_back(CountPools());
        std::printf("after battle %d on %s (%.0f s): %.1f MB resident, %zu pools, %d copies, %d lent\n", round + 1,
                    EnumName(map).c_str(), record.seconds, memory.back(), pools.back().pools, pools.back().capacity,
                    pools.back().lent);
        EXPECT_EQ(pools.back().lent, lentInPort) << round;
    }
    // A busier battle than any before may still double a pool once; one that keeps growing holds on to its copies.
    EXPECT_LE(pools.back().capacity, 2 * pools[Settled].capacity);
    EXPECT_EQ(pools.back().pools, pools[Settled].pools);
    if (MemoryIsMeasurable) EXPECT_LT(memory.back() - memory[Settled], 10);
    EXPECT_EQ(Log::ExceptionCount(), exceptionsBefore);
}

INSTANTIATE_TEST_SUITE_P(Maps, BotBattleTest,
                         testing::Values(MapsBattle::Map_Battle_Barbados, MapsBattle::Map_Battle_Norway,
                                         MapsBattle::Map_Battle_Scotland, MapsBattle::Map_Battle_Thailand),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace

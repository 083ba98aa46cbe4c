#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "ui/battle_hud/UIMatchShip.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// The battle's top bar: the time left, both line-ups, the player's kills and damage, and the way to the score table
/// and the settings.
class UIMatch : public BaseUICloseable {
public:
    /// A ship that spawns later than this after the start is a respawn.
    static constexpr float TIME_FOR_GAME_STARTED = 15;

    // Set by the layout.
    Ref<Text> textTime;
    Ref<Text> textMyTeam, textEnemyTeam;
    Ref<Text> kills, damage;
    Ref<Node> myTeam, enemyTeam;
    Ref<Button> menu, stats;
    Ref<Image> networkRate;

    void Init();
    /// Starts the clock a second later. Of a battle's calls, the first one's `endDT` holds.
    void StartMatch(DateTime endDT);
    void Deinit();

    /// A negative time shows nothing.
    void UpdateTime(int seconds);
    void SetKillsDamage(int killCount, int damageDealt);
    /// Shows the warning of a slow connection, or hides it.
    void ShowPing(int milliseconds);

private:
    /// One side's line-up.
    struct Side {
        bool isEnemy = false;
        Ref<Text> text;
        std::vector<Ref<UIMatchShip>> ships;
        std::map<int, Ref<UIMatchShip>> shipsDic;
        int count = 0;

        void Add(const Player& player);
        void SetCount(int afloat);
        void Forget();
    };

    void OnSpawn() override;
    void OnEnable() override { ShowOwnStatistics(); }
    void HandleHardwareBackButton(FlagEventArgs& press) override;

    void OnTeammatesAdded(Player& player);
    void OnEnemiesAdded(Player& player) { _enemies.Add(player); }
    void Match_OnShipDestroyed(Ship& ship);
    void ShipSpawned(Ship& ship);
    void ResurrectedShip(const Ship& ship);
    Side* SideOf(const Ship& ship);
    void ShowOwnStatistics();
    Routine MatchTime(DateTime endDT);

    Side _teammates{.isEnemy = false};
    Side _enemies{.isEnemy = true};
    std::optional<DateTime> _end;
    Lifetime _battle;  // From `Init` to `Deinit`.
};

/// A label for the round-trip time. Nothing writes it.
class UIPing : public BaseUIBehaviour {
public:
    Ref<Text> textPing;

    void Init() { Enable(); }
};

void Lay(UIMatch& panel, Node& root);

}  // namespace Quorvane

/*
 * Keeps a bot's picture of its enemies. A refill takes the list from the players holder, and a
 * refresh works out afresh where each ship still afloat will be, then sorts copies of the entries
 * into ahead and astern. Init has to come first, since both steps work through the bot it stores.
 */
#include "battle/ships/bots/BotEnemies.h"

#include "battle/BattleServices.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Bearings.h"
#include "battle/ships/Ship.h"
#include "battle/ships/bots/Bot.h"
#include "battle/ships/weapons/ShipWeaponMain.h"

namespace Quorvane {

void BotEnemies::Init(Bot& bot) {
    _bot = bot;
    RefillEnemies();
}

void BotEnemies::RefillEnemies() {
    AllEnemies.clear();
    BattleServices::PlayersHolder().FillEnemies(AllEnemies, *_bot);
    Refresh();  // Or every enemy would seem to lie at distance 0 until the next one.
}

void BotEnemies::Refresh() {
    EnemiesInFront.clear();
    EnemiesBehind.clear();
    ClosestEnemyInFront.reset();
    ClosestEnemyBehind.reset();
    // The results are cleared by now, so without a dummy to measure from the bot sees no enemy
    // ahead or astern.
    if (!_bot->Ship()->HasDummy()) return;

    const Node& own = _bot->Ship()->GetNode();
    for (BotEnemyStats& enemy : AllEnemies) {
        if (!enemy.Ship || enemy.Ship->Dead()) continue;
        enemy.PredictedPos = GetPredictedPosition(*enemy.Ship);
        enemy.Dist = Bearings::Distance(own.Position(), enemy.PredictedPos);
        enemy.Angle = Bearings::SignedOf(enemy.PredictedPos - own.Position(), own.Forward());

        // The entry is copied from here on, so its figures must be set above. One at exactly 90
        // degrees counts as behind.
        const bool isInFront = std::abs(enemy.Angle) < 90;
        (isInFront ? EnemiesInFront : EnemiesBehind).push_back(enemy);
        auto& closest = isInFront ? ClosestEnemyInFront : ClosestEnemyBehind;
        if (!closest || enemy.Dist < closest->Dist) closest = enemy;
    }
}

Vec3 BotEnemies::GetPredictedPosition(const Ship& target) const {
    return _bot->Ship()->Weapon().GetPredictedPosition(target);
}

}  // namespace Quorvane

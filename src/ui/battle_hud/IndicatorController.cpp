/*
 * Drives the two rows of ship slots in either of two modes. The make-believe mode fills the slots
 * as unlit and then lights them one at a time through a routine that restarts itself. The real
 * mode gives slots to players with PopulateIndicators, after which ShowRealShipsStatus finds each
 * slot again by player id. Both modes share the same slots, and both clear a slot before filling
 * it.
 */
#include "ui/battle_hud/IndicatorController.h"

#include <algorithm>

#include "base/Enum.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/GameEnums.h"
#include "core/util/Utils.h"
#include "services/tutorial/ITutorialHandler.h"
#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {
namespace {

const PlayersHolder::Players& PlayersOf(bool isEnemy) {
    return isEnemy ? BattleServices::PlayersHolder().Enemies() : BattleServices::PlayersHolder().Teammates();
}

// The tutorial duel has one medium ship a side; otherwise there are five, from heavy to light.
std::vector<ShipCategory> MakeBelieveLineUp() {
    using enum ShipCategory;
    const bool isDuel = CoreServices::Require<ITutorialHandler>().IsActive() &&
                        BattleServices::Match().MapName() == EnumName(MapsBattle::Map_Battle_Tutorial);
    return isDuel ? std::vector{Medium} : std::vector{Heavy, Medium, Medium, Light, Light};
}

}  // namespace

const IndicatorController::Slots& IndicatorController::SlotsOf(bool isEnemy) {
    // The own team's list stands for both: while it is empty, both are collected.
    if (_myTeamIcons.empty()) {
        _myTeamIcons = CollectUnder<UIMatchShip>(*myTeam);
        // The own row is filled from its far end, so index 0 is the last slot in the tree, while
        // the enemy row keeps the tree's order.
        std::ranges::reverse(_myTeamIcons);
        _enemyTeamIcons = CollectUnder<UIMatchShip>(*enemyTeam);
    }
    return isEnemy ? _enemyTeamIcons : _myTeamIcons;
}

void IndicatorController::PopulateIndicators() {
    for (const bool isEnemy : {false, true}) {
        const Slots& slots = SlotsOf(isEnemy);
        const auto& players = PlayersOf(isEnemy);
        for (size_t i = 0; i < slots.size(); ++i) {
            slots[i]->Deinit();
            // There may be more slots than players, and a player may have no ship yet; such slots
            // stay cleared.
            const Ship* ship = i < players.size() && players[i] ? players[i]->Ship() : nullptr;
            if (ship && ship->HasDummy()) slots[i]->Init(players[i]->Id(), ship->Category(), isEnemy);
        }
    }
}

void IndicatorController::ShowRealShipsStatus() {
    for (const bool isEnemy : {false, true}) {
        const Slots& slots = SlotsOf(isEnemy);
        int afloat = 0;
        for (const auto& player : PlayersOf(isEnemy)) {
            if (!player || !player->Ship()) continue;
            const bool isAfloat = player->Ship()->NotDead();
            afloat += isAfloat;
            // The search goes by id because a player's index need not match a filled slot. A
            // player without a slot still counts towards the number afloat.
            const auto slot = std::ranges::find(slots, player->Id(), [](const auto& icon) { return icon->PlayerId; });
            if (slot != slots.end()) isAfloat ? (*slot)->SetAlive(isEnemy) : (*slot)->SetDead(isEnemy);
        }
        CountOf(isEnemy).SetText(std::to_string(afloat));
    }
}

void IndicatorController::FakePopulateIndicators() {
    const auto lineUp = MakeBelieveLineUp();
    for (const bool isEnemy : {false, true}) {
        const Slots& slots = SlotsOf(isEnemy);
        for (size_t i = 0; i < slots.size(); ++i) {
            slots[i]->Deinit();
            // Slots past the line-up are skipped only after Deinit, so they are cleared as well.
            if (i >= lineUp.size()) continue;
            slots[i]->Init(0, lineUp[i], isEnemy);
            slots[i]->SetDead(isEnemy);
        }
    }
}

void IndicatorController::FakeConnectingShip() {
    const auto isLit = [](const Ref<UIMatchShip>& slot) { return slot->Alive; };
    // This check must come before LightRandomSlot, which would loop without end if no unlit slot
    // were left.
    if (std::ranges::all_of(SlotsOf(false), isLit) && std::ranges::all_of(SlotsOf(true), isLit)) return;

    LightRandomSlot();
    for (const bool isEnemy : {false, true}) {
        const auto shown = [](const Ref<UIMatchShip>& slot) { return slot->Alive && slot->IsEnabled(); };
        CountOf(isEnemy).SetText(std::to_string(std::ranges::count_if(SlotsOf(isEnemy), shown)));
    }
    // RandomWait calls this method again after the pause, so each round starts the next. The
    // handle is kept for StopTimer to break the chain.
    _timerRoutine = StartRoutine(RandomWait(RandomHelper::Random().Range(0.2f, 2.0f)));
}

void IndicatorController::LightRandomSlot() {
    // Draws a side and a slot until it hits an unlit one, so the last few may take several tries.
    while (true) {
        const bool isEnemy = RandomHelper::Random().Range(1, 99) > 50;
        const Slots& slots = SlotsOf(isEnemy);
        UIMatchShip& slot = *slots.at(RandomHelper::Random().Next(static_cast<int>(slots.size())));
        if (!slot.Alive) return slot.SetAlive(isEnemy);
    }
}

Routine IndicatorController::RandomWait(float waitTime) {
    co_await Wait::Seconds(waitTime);
    FakeConnectingShip();
}

}  // namespace Quorvane

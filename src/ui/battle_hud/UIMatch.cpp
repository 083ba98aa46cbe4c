/*
 * Keeps the battle's top bar up to date. `OnSpawn` collects the icons and subscribes to added
 * players, while `Init` subscribes to the events of one battle through `_battle`, which `Deinit`
 * cancels. Each side maps player ids to icons, and ships that sink or return find theirs through
 * `SideOf`. `StartMatch` runs the clock as a routine.
 */
#include "ui/battle_hud/UIMatch.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/ticks/BackEvent.h"
#include "core/ticks/Tickable.h"
#include "core/util/Utils.h"
#include "platform/audio/AudioEngine.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/HudHelpers.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {
namespace {

constexpr std::string_view PlayersCountParameter = "RTPC_PlayersCount";
constexpr int SlowPingMilliseconds = 260;

void TellSoundOfShipsAfloat() {
    const auto isAfloat = [](const Ref<Ship>& ship) { return ship && ship->NotDead(); };
    const auto afloat = std::ranges::count_if(BattleServices::PlayersHolder().AllShips(), isAfloat);
    Host().Get<AudioEngine>().SetParameter(PlayersCountParameter, static_cast<float>(afloat));
}

}  // namespace

void UIMatch::Side::Add(const Player& player) {
    // `count` is also the index of the next free icon, which holds as long as a side fills up
    // before its ships sink. Players beyond the last icon are left out.
    if (count >= std::ssize(ships)) return;
    ships[count]->Init(player.Id(), player.Category(), isEnemy);
    // `second` is true only for an id that was not in the map, so a player added again does not
    // raise the count.
    const bool isNew = shipsDic.insert_or_assign(player.Id(), ships[count]).second;
    SetCount(count + isNew);
}

void UIMatch::Side::SetCount(int afloat) {
    count = afloat;
    text->SetText(std::to_string(count));
}

void UIMatch::Side::Forget() {
    shipsDic.clear();
    SetCount(0);
    for (const auto& icon : ships) icon->Deinit();
}

void UIMatch::OnSpawn() {
    _teammates.text = textMyTeam;
    _teammates.ships = CollectUnder<UIMatchShip>(*myTeam);
    _enemies.text = textEnemyTeam;
    _enemies.ships = CollectUnder<UIMatchShip>(*enemyTeam);
    // Comes after the sides have their texts and icons, because `Forget` writes to both.
    Deinit();

    UIServices::UIManager().Bind(menu, UIEnums::UIMatch_Menu, [] { UIServices::UI().ShowSettingsBattle(); });
    UIServices::UIManager().Bind(stats, UIEnums::UIMatch_Stats, [] { UIServices::UI().ShowTableBattle(); });
    BattleServices::PlayersHolder().TeammatesAdded.Add(this, &UIMatch::OnTeammatesAdded);
    BattleServices::PlayersHolder().EnemiesAdded.Add(this, &UIMatch::OnEnemiesAdded);
}

void UIMatch::HandleHardwareBackButton(FlagEventArgs& press) {
    // Claims the press by setting the flag; if another handler already has, nothing opens.
    if (!std::exchange(press.flag, true)) UIServices::UI().ShowSettingsBattle();
}

void UIMatch::Init() {
    // Keeps a repeated `Init` from subscribing twice. It also empties both line-ups, so players
    // have to be added after this call.
    Deinit();
    for (auto* gone : {&BattleServices::Match().ShipDestroyed, &BattleServices::Match().ShipRemoved}) {
        gone->Add(_battle, [this](Ship& ship) { Match_OnShipDestroyed(ship); });
    }
    Ship::ShipSpawned.Add(_battle, [this](Ship& ship) { ShipSpawned(ship); });
    BattleServices::Match().StatsChanged.Add(_battle, [this] { ShowOwnStatistics(); });
    CoreServices::Tickable().SecondTick.Add(_battle, [this] { ShowPing(BattleServices::Net().GetPing()); });

    SetKillsDamage(0, 0);
    UpdateTime(-1);
    GetEngine().Get<AudioEngine>().ResetParameter(PlayersCountParameter);
}

void UIMatch::StartMatch(DateTime endDT) {
    if (!_end) _end = endDT;
    // The wait belongs to `_battle`, so a `Deinit` within that second cancels it and the callback
    // does not read an emptied `_end`.
    Boot::WaitTime(1, _battle, [this] {
        if (!IsActiveAndEnabled()) return;
        // A second call would otherwise leave two clocks writing the same text.
        StopRoutines();
        StartRoutine(MatchTime(*_end));
    });
}

void UIMatch::Deinit() {
    _battle.CancelCallbacks();
    _teammates.Forget();
    _enemies.Forget();
    _end.reset();
    StopRoutines();
}

Routine UIMatch::MatchTime(DateTime endDT) {
    while (true) {
        const DateTime now = GetEngine().Clock().UtcNow();
        // Worked out anew from the clock on each pass, so late wake-ups do not add up. Truncation
        // goes towards zero: 0.4 seconds past the end still shows zero, while a full second past
        // it gives -1 and a blank text.
        UpdateTime(Math::TruncateToInt((endDT - now).TotalSeconds()));
        if (now >= endDT) co_return;
        co_await Wait::Seconds(1);
    }
}

void UIMatch::UpdateTime(int seconds) {
    textTime->SetText(seconds < 0 ? std::string() : Utils::TimeSpanStr(TimeSpan::FromSeconds(seconds)));
}

void UIMatch::SetKillsDamage(int killCount, int damageDealt) {
    kills->SetText(std::to_string(killCount));
    damage->SetText(std::to_string(damageDealt));
}

void UIMatch::ShowOwnStatistics() {
    const Player* player = BattleServices::PlayersHolder().SelfPlayer();
    if (player && player->PlayerEntity()) SetKillsDamage(player->Kills(), player->Damage());
}

void UIMatch::ShowPing(int milliseconds) {
    SetVisible(networkRate, milliseconds >= SlowPingMilliseconds);
}

void UIMatch::OnTeammatesAdded(Player& player) {
    if (player.NotSpawned()) return Log::Error(" PLAYER NULL ");
    if (!player.PlayerEntity()) return Log::Error("PLAYER ENTITY NULL");
    _teammates.Add(player);
}

UIMatch::Side* UIMatch::SideOf(const Ship& ship) {
    for (Side* side : {&_enemies, &_teammates}) {
        if (side->shipsDic.contains(ship.PlayerId())) return side;
    }
    return nullptr;
}

void UIMatch::Match_OnShipDestroyed(Ship& ship) {
    if (Side* side = SideOf(ship)) {
        UIMatchShip& icon = *side->shipsDic.at(ship.PlayerId());
        // `Alive` counts as 1 or 0 and is read before `SetDead`. A ship that is destroyed and
        // later removed raises both events, yet takes the count from 5 to 4 only once.
        side->SetCount(side->count - icon.Alive);
        icon.SetDead(side->isEnemy);
    }
    TellSoundOfShipsAfloat();
}

void UIMatch::ShipSpawned(Ship& ship) {
    const Match& match = BattleServices::Match();
    if (!match.gameStarted || match.timeWhenGameStarted <= 1) return;
    // Leaves out the spawns of the opening: with a start at 100, a ship at 110 is ignored and one
    // at 120 counts as a respawn.
    if (GameTime() - match.timeWhenGameStarted <= TIME_FOR_GAME_STARTED) return;
    ResurrectedShip(ship);
    TellSoundOfShipsAfloat();
}

void UIMatch::ResurrectedShip(const Ship& ship) {
    Side* side = SideOf(ship);
    if (!side) return;
    UIMatchShip& icon = *side->shipsDic.at(ship.PlayerId());
    // Adds one only if the icon was dead, so it must be read before `Init` sets the icon up again.
    side->SetCount(side->count + !icon.Alive);
    icon.Init(ship.PlayerId(), ship.Category(), side->isEnemy);
}

}  // namespace Quorvane

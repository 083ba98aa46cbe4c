#pragma once

#include <cstdint>
#include <vector>

#include "battle_rules/contracts/BattleResult.h"
#include "core/Game.h"
#include "platform/widgets/Sprite.h"

namespace Quorvane {

class IBattleInputListener;
class Ship;
class WeaponSector;

/// Everything that the match, its map and its players tell the battle's screens.
namespace MatchHud {

void Init();
void Deinit();
void AssignMapSprite(const Sprite& sprite);

// Before the battle. Times are the seconds left.

void ShowGathering(int seconds);
void OfferShips(const std::vector<std::uint8_t>& shipIds, int spawnsLeft, int seconds);
void ShortenChoice(int seconds);
bool HasShipsLeft();
void ShowLoading(int seconds);
void EndLoading();
void ShowStartCountdown(int seconds);

// During it

void ShowBattle();
void StartClock(DateTime end);
/// Between a ship's choice and the battle screen's return.
void PrepareRespawn();
void InitMiniMap();
/// Points at the speed control, for a player who has seldom touched it and has not done so on this ship.
void OfferMoveHint();

Subscription AddInputListener(IBattleInputListener& listener);
void SetGear(int gear);
void UpdateShootCooldown(WeaponSector& sector);
void ShowStocks(const Contracts::Ammo& ammo, const Contracts::Consumables& consumables);
/// The cooldown ends on the room server's clock.
void ShowConsumed(Contracts::ConsumeType type, const Contracts::Consumables& left, int cooldownEnd);
void ShowSpeedBuff(float seconds);
void ShowKill(Ship& victim);

// At its end

void HideForDeath();
void ShowDeath(Ship* killer);
/// Tells the death screen, if that is up, that there is nothing left to watch.
void OnBattleFinished();
bool IsAdditionalRewardShown();
bool WasRewardDoubled();

}  // namespace MatchHud
}  // namespace Quorvane

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/ships/ShipTypes.h"
#include "battle_rules/contracts/BattleResult.h"
#include "core/Game.h"
#include "platform/widgets/Sprite.h"

namespace Quorvane {

class IBattleInputListener;
class Ship;
class ShipHud;
class WeaponSector;

/// The battle's screens, as the match, its players and their ships see them. The screens themselves provide it
/// (ui/battle_hud) and the start-up hands it out; the battle reaches it through `MatchHud` and `ShipHud`.
class IMatchHud {
public:
    virtual ~IMatchHud() = default;

    virtual void Init() = 0;
    virtual void Deinit() = 0;
    virtual void AssignMapSprite(const Sprite& sprite) = 0;

    virtual void ShowGathering(int seconds) = 0;
    virtual void OfferShips(const std::vector<std::uint8_t>& shipIds, int spawnsLeft, int seconds) = 0;
    virtual void ShortenChoice(int seconds) = 0;
    virtual bool HasShipsLeft() = 0;
    virtual void ShowLoading(int seconds) = 0;
    virtual void EndLoading() = 0;
    virtual void ShowStartCountdown(int seconds) = 0;

    virtual void ShowBattle() = 0;
    virtual void StartClock(DateTime end) = 0;
    virtual void PrepareRespawn() = 0;
    virtual void InitMiniMap() = 0;
    virtual void OfferMoveHint() = 0;

    virtual Subscription AddInputListener(IBattleInputListener& listener) = 0;
    virtual void SetGear(int gear) = 0;
    virtual void UpdateShootCooldown(WeaponSector& sector) = 0;
    virtual void ShowStocks(const Contracts::Ammo& ammo, const Contracts::Consumables& consumables) = 0;
    virtual void ShowConsumed(Contracts::ConsumeType type, const Contracts::Consumables& left, int cooldownEnd) = 0;
    virtual void ShowSpeedBuff(float seconds) = 0;
    virtual void ShowKill(Ship& victim) = 0;
    /// A sound of the interface, such as "UI_WeaponNull".
    virtual void PostSound(std::string_view event) = 0;

    virtual void HideForDeath() = 0;
    virtual void ShowDeath(Ship* killer) = 0;
    virtual void OnBattleFinished() = 0;
    virtual bool IsAdditionalRewardShown() = 0;
    virtual bool WasRewardDoubled() = 0;

    // The local player's ship, which has the controls and the reload bars

    /// What one ship puts on the screen; it takes its widgets when it is shown.
    virtual std::unique_ptr<ShipHud> MakeShipHud(Ship& ship) = 0;
    virtual void AddCooldown(Broadside side, float seconds) = 0;
    virtual void SetBombs(int count) = 0;
    virtual void ResetSpeedControl() = 0;
    virtual void HideFirstMoveHint() = 0;
};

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
/// Posted on the interface, as a button's click is.
void PostSound(std::string_view event);

// At its end

void HideForDeath();
void ShowDeath(Ship* killer);
/// Tells the death screen, if that is up, that there is nothing left to watch.
void OnBattleFinished();
bool IsAdditionalRewardShown();
bool WasRewardDoubled();

}  // namespace MatchHud
}  // namespace Quorvane

/*
 * Declares the battle screens' side of `IMatchHud`, so that the match and its ships can drive the
 * interface without including any screen. The class adds no fields to the interface, so what a
 * call changes has to be kept elsewhere. The void methods are orders, the bool ones ask the
 * screens something, and two calls hand back an object for the caller to hold.
 */
#pragma once

#include "battle/MatchHud.h"

namespace Quorvane {

/// The battle screens of `UIRoot`, behind what the match and its ships tell them. The start-up makes one for the run.
class MatchHudScreens final : public IMatchHud {
public:
    void Init() override;
    void Deinit() override;
    void AssignMapSprite(const Sprite& sprite) override;

    void ShowGathering(int seconds) override;
    void OfferShips(const std::vector<std::uint8_t>& shipIds, int spawnsLeft, int seconds) override;
    void ShortenChoice(int seconds) override;
    bool HasShipsLeft() override;
    void ShowLoading(int seconds) override;
    void EndLoading() override;
    void ShowStartCountdown(int seconds) override;

    void ShowBattle() override;
    void StartClock(DateTime end) override;
    void PrepareRespawn() override;
    void InitMiniMap() override;
    void OfferMoveHint() override;

    // The listener comes by reference, so it has to live as long as the subscription that is
    // handed back.
    Subscription AddInputListener(IBattleInputListener& listener) override;
    void SetGear(int gear) override;
    void UpdateShootCooldown(WeaponSector& sector) override;
    void ShowStocks(const Contracts::Ammo& ammo, const Contracts::Consumables& consumables) override;
    void ShowConsumed(Contracts::ConsumeType type, const Contracts::Consumables& left, int cooldownEnd) override;
    void ShowSpeedBuff(float seconds) override;
    void ShowKill(Ship& victim) override;
    void PostSound(std::string_view event) override;

    void HideForDeath() override;
    // `killer` may be null, for a death that no ship caused.
    void ShowDeath(Ship* killer) override;
    void OnBattleFinished() override;
    bool IsAdditionalRewardShown() override;
    bool WasRewardDoubled() override;

    // The caller owns the HUD it gets and ends it by dropping the pointer.
    std::unique_ptr<ShipHud> MakeShipHud(Ship& ship) override;
    void AddCooldown(Broadside side, float seconds) override;
    void SetBombs(int count) override;
    void ResetSpeedControl() override;
    void HideFirstMoveHint() override;
};

}  // namespace Quorvane

/*
 * Passes each call on to the IMatchHud that CoreServices supplies, so that battle code can use
 * plain functions without knowing the screens; nothing is stored here, and answers come back
 * unaltered.
 */
#include "battle/MatchHud.h"

#include "core/CoreServices.h"

namespace Quorvane::MatchHud {
namespace {

// Asks for the screens on each call and keeps no reference, so they must be available from
// CoreServices before the first function below is used.
IMatchHud& Screens() {
    return CoreServices::Require<IMatchHud>();
}

}  // namespace

// Match::Init calls this once it has a room and before it creates the player; Match::OnRoomDespawn
// makes the matching Deinit call.
void Init() {
    Screens().Init();
}

void Deinit() {
    Screens().Deinit();
}

void AssignMapSprite(const Sprite& sprite) {
    Screens().AssignMapSprite(sprite);
}

void ShowGathering(int seconds) {
    Screens().ShowGathering(seconds);
}

void OfferShips(const std::vector<std::uint8_t>& shipIds, int spawnsLeft, int seconds) {
    Screens().OfferShips(shipIds, spawnsLeft, seconds);
}

void ShortenChoice(int seconds) {
    Screens().ShortenChoice(seconds);
}

// A false answer when the player's ship sinks makes the match end her battle.
bool HasShipsLeft() {
    return Screens().HasShipsLeft();
}

void ShowLoading(int seconds) {
    Screens().ShowLoading(seconds);
}

void EndLoading() {
    Screens().EndLoading();
}

void ShowStartCountdown(int seconds) {
    Screens().ShowStartCountdown(seconds);
}

void ShowBattle() {
    Screens().ShowBattle();
}

void StartClock(DateTime end) {
    Screens().StartClock(end);
}

void PrepareRespawn() {
    Screens().PrepareRespawn();
}

void InitMiniMap() {
    Screens().InitMiniMap();
}

void OfferMoveHint() {
    Screens().OfferMoveHint();
}

// The subscription goes to the caller; no copy is kept here.
Subscription AddInputListener(IBattleInputListener& listener) {
    return Screens().AddInputListener(listener);
}

void SetGear(int gear) {
    Screens().SetGear(gear);
}

void UpdateShootCooldown(WeaponSector& sector) {
    Screens().UpdateShootCooldown(sector);
}

void ShowStocks(const Contracts::Ammo& ammo, const Contracts::Consumables& consumables) {
    Screens().ShowStocks(ammo, consumables);
}

void ShowConsumed(Contracts::ConsumeType type, const Contracts::Consumables& left, int cooldownEnd) {
    Screens().ShowConsumed(type, left, cooldownEnd);
}

void ShowSpeedBuff(float seconds) {
    Screens().ShowSpeedBuff(seconds);
}

void ShowKill(Ship& victim) {
    Screens().ShowKill(victim);
}

void PostSound(std::string_view event) {
    Screens().PostSound(event);
}

void HideForDeath() {
    Screens().HideForDeath();
}

// The killer may be null, as when the sinking names no ship that can be found.
void ShowDeath(Ship* killer) {
    Screens().ShowDeath(killer);
}

void OnBattleFinished() {
    Screens().OnBattleFinished();
}

bool IsAdditionalRewardShown() {
    return Screens().IsAdditionalRewardShown();
}

bool WasRewardDoubled() {
    return Screens().WasRewardDoubled();
}

}  // namespace Quorvane::MatchHud

/*
 * Passes what happens in a match on to the screens that show it. Nearly every method fetches its
 * screen anew from UIServices, so the class keeps no state here and the screens must exist when it
 * is called. Consumables go through ButtonOf and StockOf, which have to agree on what each type
 * means. Several calls come in pairs, such as InitMiniMap with Deinit or PrepareRespawn, and
 * OfferMoveHint with HideFirstMoveHint.
 */
#include "ui/battle_hud/MatchHudScreens.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/settings/BattleInputCommon.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/Gauges.h"
#include "ui/battle_hud/ShipHudWidgets.h"
#include "ui/battle_hud/UIAbility.h"
#include "ui/framework/AllScreens.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"

namespace Quorvane {
namespace {

using Contracts::ConsumeType;

constexpr Vec2 MoveHintOffset{0, -50};

// Any type other than Plank and Sailcloth falls through to the speed buff, here and in StockOf. A
// new ConsumeType needs a case in both, or ShowStocks would write its amount onto the speed buff's
// button.
UIAbility& ButtonOf(ConsumeType type) {
    UIBattle& battle = *UIServices::UI().Battle;
    if (type == ConsumeType::Plank) return battle.RepairHulls();
    return type == ConsumeType::Sailcloth ? battle.RepairSails() : battle.SpeedBuff();
}

int StockOf(ConsumeType type, const Contracts::Consumables& stocks) {
    if (type == ConsumeType::Plank) return stocks.Plank;
    return type == ConsumeType::Sailcloth ? stocks.Sailcloth : stocks.SpeedBuff;
}

}  // namespace

void MatchHudScreens::Init() {
    UIServices::UI().Match->Init();
}

// Closes the hull and sails screen too, which Init does not open.
void MatchHudScreens::Deinit() {
    UIServices::UI().HullSails->Deinit();
    UIServices::UI().MiniMap->Deinit();
    UIServices::UI().Match->Deinit();
}

void MatchHudScreens::AssignMapSprite(const Sprite& sprite) {
    UIServices::UI().MiniMap->AssignMapSprite(sprite);
}

void MatchHudScreens::ShowGathering(int seconds) {
    UIServices::UI().WaitTutor->BattleGather(seconds);
}

void MatchHudScreens::OfferShips(const std::vector<std::uint8_t>& shipIds, int spawnsLeft, int seconds) {
    UIServices::UI().UIChooseShip->Init(shipIds, spawnsLeft, seconds);
}

void MatchHudScreens::ShortenChoice(int seconds) {
    UIChooseShip& choice = *UIServices::UI().UIChooseShip;
    // Stops at zero: with 8 seconds left, shortening by 10 gives 0 and not -2.
    choice.SetTimeLeft(std::max(choice.TimeLeft() - seconds, 0));
}

bool MatchHudScreens::HasShipsLeft() {
    return UIServices::UI().UIChooseShip->AvailableShipsCount() > 0;
}

void MatchHudScreens::ShowLoading(int seconds) {
    UIServices::UI().Status->BattleLoad(seconds);
    UIServices::UI().ShowSplashLoading(false);
}

void MatchHudScreens::EndLoading() {
    UIServices::UI().TableReward->waitForReward = false;
    UIServices::UI().ShowSplashLoadingComplete(true);
}

void MatchHudScreens::ShowStartCountdown(int seconds) {
    UIServices::UI().Status->BattleStart(seconds);
}

void MatchHudScreens::ShowBattle() {
    UIServices::UI().TryShowBattle();
}

void MatchHudScreens::StartClock(DateTime end) {
    UIServices::UI().Match->StartMatch(end);
}

void MatchHudScreens::PrepareRespawn() {
    // The minimap is shut down here, and InitMiniMap starts it again.
    UIServices::UI().MiniMap->Deinit();
    UIServices::UI().UIChooseShip->SetBattleButtonActivityState(false);
}

void MatchHudScreens::InitMiniMap() {
    UIServices::UI().MiniMap->Init();
}

void MatchHudScreens::OfferMoveHint() {
    const Ship* ship = BattleServices::PlayersHolder().SelfShip();
    // The hint is for a ship that asks for it under the classic controls, outside scenes with
    // "Tutorial" in their name and only in the battle state. If a condition fails, the hint is
    // left as it was.
    if (!ship || !ship->NeedsMoveHint() || CoreServices::BattleInput().CurrentInput() != TypeControl::Classic) return;
    if (Boot::SceneName().find("Tutorial") != std::string::npos || !UIServices::UI().IsStateBattle()) return;
    // Makes sure that the move button is registered before its transform is asked for below.
    if (!UIServices::UIManager().FindControl(UIEnums::UIBattle_moveBtn_tutor)) return;

    Node& hint = *UIServices::UI().pirateHook;
    RectTransform& rect = RectTransform::Of(hint);
    rect.SetScreenPosition(
        UIServices::UIManager().GetButtonTransform(UIEnums::UIBattle_moveBtn_tutor).ScreenPosition());
    // The offset is in the hint's local units, so it is added after the hint has been set on the
    // button's screen position.
    rect.SetLocalPosition(rect.LocalPosition() + MoveHintOffset);
    hint.SetActive(true);
}

Subscription MatchHudScreens::AddInputListener(IBattleInputListener& listener) {
    UIServices::UI().Battle->AddInputListener(listener);
    // Holds its own reference to the battle screen and checks it, as the screen may be gone by the
    // time the subscription ends. The listener is captured by reference and must outlive the
    // subscription.
    return Subscription([battle = UIServices::UI().Battle, &listener] {
        if (battle) battle->RemoveInputListener(listener);
    });
}

void MatchHudScreens::SetGear(int gear) {
    UIServices::UI().Battle->SpeedController().SetSpeed(static_cast<float>(gear));
}

void MatchHudScreens::UpdateShootCooldown(WeaponSector& sector) {
    UIServices::UI().Battle->UpdateShootCooldown(sector);
}

void MatchHudScreens::ShowStocks(const Contracts::Ammo& ammo, const Contracts::Consumables& consumables) {
    UIServices::UI().Battle->SetBombs(ammo.Bomb);
    // Goes through all values of the enum, so each button is refreshed even if its stock did not
    // change.
    for (const ConsumeType type : EnumValues<ConsumeType>()) ButtonOf(type).SetAmount(StockOf(type, consumables));
}

void MatchHudScreens::ShowConsumed(ConsumeType type, const Contracts::Consumables& left, int cooldownEnd) {
    ButtonOf(type).SetAmount(StockOf(type, left));
    // Takes the moment at which the cooldown ends, not its length.
    ButtonOf(type).SetCooldown(cooldownEnd);
}

void MatchHudScreens::ShowSpeedBuff(float seconds) {
    const Ref<UISpeedometerFancy> speedometer = UIServices::UI().Battle->SpeedometerFancy;
    if (!speedometer) return;
    speedometer->mistralActive.SetValue(true);
    // The speedometer's own handler shows and hides the boost mark when this property changes. The
    // callback holds a reference to the speedometer, so it need not look up the battle screen
    // again.
    Boot::WaitTime(seconds, *speedometer, [speedometer] { speedometer->mistralActive.SetValue(false); });
}

void MatchHudScreens::ShowKill(Ship& victim) {
    UIServices::UI().FragReward->Show(BackendServices::Backend().KillReward());
    UIServices::UI().KillIndicator->AddKill(victim);
}

void MatchHudScreens::PostSound(std::string_view event) {
    UISound::Post(event);
}

void MatchHudScreens::HideForDeath() {
    const UIRoot& ui = UIServices::UI();
    // The list holds plain pointers, which is enough as it lasts only for this call. Each screen
    // in it must exist, since Hide is called without a check.
    const std::initializer_list<BaseUI*> screens{ui.DamageDirection.Get(), ui.FragReward.Get(), ui.KillIndicator.Get(),
                                                 ui.Scope.Get(),           ui.Battle.Get(),     ui.HullSails.Get(),
                                                 ui.CriticalDamage.Get()};
    for (BaseUI* screen : screens) screen->Hide();
}

void MatchHudScreens::ShowDeath(Ship* killer) {
    UIServices::UI().ShowDeath();
    // Tells the death screen whether another ship can be chosen, judged by the count that the ship
    // choice holds at this moment.
    UIServices::UI().Death->Init(killer, HasShipsLeft());
}

void MatchHudScreens::OnBattleFinished() {
    // Outside the death state there is nothing to tell, so the call does nothing.
    if (UIServices::UI().State() == UIRoot::UIState::Death) UIServices::UI().Death->OnBattleFinished();
}

bool MatchHudScreens::IsAdditionalRewardShown() {
    return UIServices::UI().AdditionalReward->Showed();
}

bool MatchHudScreens::WasRewardDoubled() {
    return UIServices::UI().AdditionalReward->isTakedX2;
}

std::unique_ptr<ShipHud> MatchHudScreens::MakeShipHud(Ship& ship) {
    // Each call makes a new HUD, which belongs to the caller.
    return std::make_unique<ShipHudWidgets>(ship);
}

void MatchHudScreens::AddCooldown(Broadside side, float seconds) {
    // Turns a length into a start and an end in game time: 8 seconds at time 100 run from 100 to
    // 108.
    UIServices::UI().Battle->AddCooldown(side, GameTime(), GameTime() + seconds);
}

void MatchHudScreens::SetBombs(int count) {
    UIServices::UI().Battle->SetBombs(count);
}

void MatchHudScreens::ResetSpeedControl() {
    // Gear 0 goes through the same speed control as SetGear.
    UIServices::UI().Battle->SpeedController().SetSpeed(0);
}

void MatchHudScreens::HideFirstMoveHint() {
    // May be called when no hint was offered, and even when the node is not set.
    if (UIServices::UI().pirateHook) UIServices::UI().pirateHook->SetActive(false);
}

}  // namespace Quorvane

#include "ui/battle_hud/MatchHudScreens.h"

#include "backend/Backend.h"
#include "battle/PlayersHolder.h"
#include "core/boot/Boot.h"
#include "platform/widgets/RectTransform.h"
#include "ships/Ship.h"
#include "core/settings/BattleInputCommon.h"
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

UIAbility& ButtonOf(ConsumeType type) {
    UIBattle& battle = *App::UI().Battle;
    if (type == ConsumeType::Plank) return battle.RepairHulls();
    return type == ConsumeType::Sailcloth ? battle.RepairSails() : battle.SpeedBuff();
}

int StockOf(ConsumeType type, const Contracts::Consumables& stocks) {
    if (type == ConsumeType::Plank) return stocks.Plank;
    return type == ConsumeType::Sailcloth ? stocks.Sailcloth : stocks.SpeedBuff;
}

}  // namespace

void MatchHudScreens::Init() {
    App::UI().Match->Init();
}

void MatchHudScreens::Deinit() {
    App::UI().HullSails->Deinit();
    App::UI().MiniMap->Deinit();
    App::UI().Match->Deinit();
}

void MatchHudScreens::AssignMapSprite(const Sprite& sprite) {
    App::UI().MiniMap->AssignMapSprite(sprite);
}

void MatchHudScreens::ShowGathering(int seconds) {
    App::UI().WaitTutor->BattleGather(seconds);
}

void MatchHudScreens::OfferShips(const std::vector<std::uint8_t>& shipIds, int spawnsLeft, int seconds) {
    App::UI().UIChooseShip->Init(shipIds, spawnsLeft, seconds);
}

void MatchHudScreens::ShortenChoice(int seconds) {
    UIChooseShip& choice = *App::UI().UIChooseShip;
    choice.SetTimeLeft(std::max(choice.TimeLeft() - seconds, 0));
}

bool MatchHudScreens::HasShipsLeft() {
    return App::UI().UIChooseShip->AvailableShipsCount() > 0;
}

void MatchHudScreens::ShowLoading(int seconds) {
    App::UI().Status->BattleLoad(seconds);
    App::UI().ShowSplashLoading(false);
}

void MatchHudScreens::EndLoading() {
    App::UI().TableReward->waitForReward = false;
    App::UI().ShowSplashLoadingComplete(true);
}

void MatchHudScreens::ShowStartCountdown(int seconds) {
    App::UI().Status->BattleStart(seconds);
}

void MatchHudScreens::ShowBattle() {
    App::UI().TryShowBattle();
}

void MatchHudScreens::StartClock(DateTime end) {
    App::UI().Status->BattleStarted();
    App::UI().Match->StartMatch(end);
}

void MatchHudScreens::PrepareRespawn() {
    App::UI().MiniMap->Deinit();
    App::UI().UIChooseShip->SetBattleButtonActivityState(false);
}

void MatchHudScreens::InitMiniMap() {
    App::UI().MiniMap->Init();
}

void MatchHudScreens::OfferMoveHint() {
    const Ship* ship = App::PlayersHolder().SelfShip();
    if (!ship || !ship->NeedsMoveHint() || App::BattleInput().CurrentInput() != TypeControl::Classic) return;
    if (Boot::SceneName().find("Tutorial") != std::string::npos || !App::UI().IsStateBattle()) return;
    if (!App::UIManager().FindControl(UIEnums::UIBattle_moveBtn_tutor)) return;

    Node& hint = *App::UI().pirateHook;
    RectTransform& rect = RectTransform::Of(hint);
    rect.SetScreenPosition(App::UIManager().GetButtonTransform(UIEnums::UIBattle_moveBtn_tutor).ScreenPosition());
    rect.SetLocalPosition(rect.LocalPosition() + MoveHintOffset);
    hint.SetActive(true);
}

Subscription MatchHudScreens::AddInputListener(IBattleInputListener& listener) {
    App::UI().Battle->AddInputListener(listener);
    return Subscription([battle = App::UI().Battle, &listener] {
        if (battle) battle->RemoveInputListener(listener);
    });
}

void MatchHudScreens::SetGear(int gear) {
    App::UI().Battle->SpeedController().SetSpeed(static_cast<float>(gear));
}

void MatchHudScreens::UpdateShootCooldown(WeaponSector& sector) {
    App::UI().Battle->UpdateShootCooldown(sector);
}

void MatchHudScreens::ShowStocks(const Contracts::Ammo& ammo, const Contracts::Consumables& consumables) {
    App::UI().Battle->SetBombs(ammo.Bomb);
    for (const ConsumeType type : EnumValues<ConsumeType>()) ButtonOf(type).SetAmount(StockOf(type, consumables));
}

void MatchHudScreens::ShowConsumed(ConsumeType type, const Contracts::Consumables& left, int cooldownEnd) {
    ButtonOf(type).SetAmount(StockOf(type, left));
    ButtonOf(type).SetCooldown(cooldownEnd);
}

void MatchHudScreens::ShowSpeedBuff(float seconds) {
    const Ref<UISpeedometerFancy> speedometer = App::UI().Battle->SpeedometerFancy;
    if (!speedometer) return;
    speedometer->mistralActive.SetValue(true);
    Boot::WaitTime(seconds, *speedometer, [speedometer] { speedometer->mistralActive.SetValue(false); });
}

void MatchHudScreens::ShowKill(Ship& victim) {
    App::UI().FragReward->Show(App::Backend().KillReward());
    App::UI().KillIndicator->AddKill(victim);
}

void MatchHudScreens::PostSound(std::string_view event) {
    UISound::Post(event);
}

void MatchHudScreens::HideForDeath() {
    const UIRoot& ui = App::UI();
    const std::initializer_list<BaseUI*> screens{ui.DamageDirection.Get(), ui.FragReward.Get(), ui.KillIndicator.Get(),
                                                 ui.Scope.Get(),           ui.Battle.Get(),     ui.HullSails.Get(),
                                                 ui.CriticalDamage.Get()};
    for (BaseUI* screen : screens) screen->Hide();
}

void MatchHudScreens::ShowDeath(Ship* killer) {
    App::UI().ShowDeath();
    App::UI().Death->Init(killer, HasShipsLeft());
}

void MatchHudScreens::OnBattleFinished() {
    if (App::UI().State() == UIRoot::UIState::Death) App::UI().Death->OnBattleFinished();
}

bool MatchHudScreens::IsAdditionalRewardShown() {
    return App::UI().AdditionalReward->Showed();
}

bool MatchHudScreens::WasRewardDoubled() {
    return App::UI().AdditionalReward->isTakedX2;
}

std::unique_ptr<ShipHud> MatchHudScreens::MakeShipHud(Ship& ship) {
    return std::make_unique<ShipHudWidgets>(ship);
}

void MatchHudScreens::AddCooldown(Broadside side, float seconds) {
    App::UI().Battle->AddCooldown(side, GameTime(), GameTime() + seconds);
}

void MatchHudScreens::SetBombs(int count) {
    App::UI().Battle->SetBombs(count);
}

void MatchHudScreens::ResetSpeedControl() {
    App::UI().Battle->SpeedController().SetSpeed(0);
}

void MatchHudScreens::HideFirstMoveHint() {
    if (App::UI().pirateHook) App::UI().pirateHook->SetActive(false);
}

}  // namespace Quorvane

/*
 * Fills the death screen from the killer's ship and the player's own data, then sets it up for one
 * of two outcomes. When a respawn follows, a countdown routine ends by opening the ship choice.
 * Otherwise the results button appears, together with the spectate button if the battle is still
 * going on.
 */
#include "ui/battle_hud/UIDeath.h"

#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/DamageHelper.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/commands/ProcCommands.h"
#include "core/localization/Localization.h"
#include "model/builders/ShipDummy.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"

namespace Quorvane {

void UIDeath::OnSpawn() {
    UIServices::UIManager().Bind(spectate, UIEnums::UIDeath_ShowSpectator, [] { UIServices::UI().ShowSpectator(); });
    UIServices::UIManager().Bind(results, UIEnums::UIDeath_ShowReward, [this] { Reward(); });
}

void UIDeath::Init(const Ship* killer, bool forRespawn) {
    // The flag starts out true and is cleared only here, so `Reward` does nothing before the first
    // `Init` and works once after each.
    IsBusy = false;
    // `ShowKiller` reads the ship's dummy without checking it, so a killer that has none gets no
    // card either.
    killerCard->SetActive(killer && killer->HasDummy());
    if (killerCard->IsActive()) ShowKiller(*killer);
    if (const Player* self = BattleServices::PlayersHolder().SelfPlayer()) {
        myRank->SetSprite(PresentationServices::ViewData().RankIcon(self->Level()));
        myName->SetText(self->Name());
    }

    shipDestroyedText->SetActive(forRespawn);
    blackBottom->SetActive(forRespawn);
    SetVisible(spectate, !forRespawn && !BattleServices::Match().Finished());
    // Undoes `OnBattleFinished`, which may have disabled the button during an earlier showing.
    spectate->SetInteractable(true);
    SetVisible(results, !forRespawn);
    battleOverText->SetActive(!forRespawn);
    if (forRespawn) StartRoutine(CountDown());
}

void UIDeath::ShowKiller(const Ship& killer) {
    const ViewData& views = PresentationServices::ViewData();
    const auto& stats = killer.Dummy();
    killerRank->SetSprite(views.RankIcon(killer.PlayerLevel()));
    killerName->SetText(killer.PlayerName());
    shipName->SetText(stats.Name);
    shipPic->SetSprite(views.ShipIcon(stats.Template));
    shipType->SetSprite(views.ShipType(stats.Category).right);
    shipTypeNum->SetText(views.RankToString(stats.Rank));
    SetVisible(premium, killer.IsPremium());

    guns->SetText(std::to_string(stats.FiringSectors.GetTotalCannons()));
    health->SetText(std::to_string(stats.Hull.Health));
    // Fractions are cut off, not rounded: a broadside of 41.9 reads 41.
    damage->SetText(std::to_string(Math::FloorToInt(ShipEntityExtension::GetLeftBroadDamage(stats))));
    speed->SetText(std::to_string(Math::FloorToInt(stats.Sail.MaxSpeed)));

    mainDamage->SetFillAmount(killer.CalcMainDamageProgress());
    mainRange->SetFillAmount(killer.CalcMainRangeProgress());
    mainReload->SetFillAmount(killer.CalcMainReloadProgress());
    supportDamage->SetFillAmount(killer.CalcSupportDamageProgress());
    supportRange->SetFillAmount(killer.CalcSupportRangeProgress());
    supportReload->SetFillAmount(killer.CalcSupportReloadProgress());
}

Routine UIDeath::CountDown() {
    // With the default of 3 the text reads 3, 2 and 1 for a second each, and the choice opens
    // after the third second. A time of zero or less opens it at once.
    for (int secondsLeft = countDownTime; secondsLeft > 0; --secondsLeft) {
        countDown->SetText(Format("{0} {1}", Loc(locKeyCountDown), secondsLeft));
        co_await Wait::Seconds(1);
    }
    UIServices::UI().ShowChooseShip();
}

void UIDeath::Reward() {
    // Sets the flag and tests its old value in one step: the first call finds false and goes on, a
    // second finds true and returns.
    if (std::exchange(IsBusy, true)) return;
    UIServices::UI().ResetState();
    CoreServices::Flow().RewardAfterDeath();
}

}  // namespace Quorvane

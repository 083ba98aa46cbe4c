/*
 * Shows the player's own kills and damage while the window is open, and reads them again at each
 * `StatsChanged`. Two buttons, the "Scores" key and the back key all end in the same call,
 * `HideTableBattle`.
 */
#include "ui/battle_hud/UITableBattle.h"

#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "platform/input/Input.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

void UITableBattle::OnSpawn() {
    const auto hide = [] { UIServices::UI().HideTableBattle(); };
    UIServices::UIManager().Bind(close, UIEnums::UITableBattle_close, hide);
    UIServices::UIManager().Bind(stats, UIEnums::UITableBattle_stats, hide);
}

void UITableBattle::OnShow() {
    // `OnFrame` compares against this frame number to tell the opening press from a later one.
    _shownInFrame = GetEngine().Time().frame;
    SetStatistics();
    BattleServices::Match().StatsChanged.Add(*this, [this] { SetStatistics(); });
}

void UITableBattle::OnHide() {
    BattleServices::Match().StatsChanged.RemoveAll(*this);
}

void UITableBattle::OnFrame() {
    // The press that opened the table must not close it too.
    if (GetEngine().Time().frame == _shownInFrame) return;
    if (GetEngine().Get<Input>().WasButtonPressed("Scores")) UIServices::UI().HideTableBattle();
}

void UITableBattle::HandleHardwareBackButton(FlagEventArgs& press) {
    // A flag that is already true means that the press has been taken. Otherwise it is claimed
    // here, so one press closes one thing.
    if (!std::exchange(press.flag, true)) UIServices::UI().HideTableBattle();
}

void UITableBattle::SetStatistics() {
    // Without a player of one's own the texts keep their last figures.
    if (const Player* self = BattleServices::PlayersHolder().SelfPlayer())
        SetKillsDamage(self->Kills(), self->Damage());
}

void UITableBattle::SetKillsDamage(int killCount, int damageDone) {
    kills->SetText(std::to_string(killCount));
    damage->SetText(std::to_string(damageDone));
}

}  // namespace Quorvane

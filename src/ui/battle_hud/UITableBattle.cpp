#include "ui/battle_hud/UITableBattle.h"

#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "core/App.h"
#include "platform/input/Input.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {

void UITableBattle::OnSpawn() {
    const auto hide = [] { App::UI().HideTableBattle(); };
    App::UIManager().Bind(close, UIEnums::UITableBattle_close, hide);
    App::UIManager().Bind(stats, UIEnums::UITableBattle_stats, hide);
}

void UITableBattle::OnShow() {
    _shownInFrame = GetEngine().Time().frame;
    SetStatistics();
    App::Match().StatsChanged.Add(*this, [this] { SetStatistics(); });
}

void UITableBattle::OnHide() {
    App::Match().StatsChanged.RemoveAll(*this);
}

void UITableBattle::OnFrame() {
    // The press that opened the table must not close it too.
    if (GetEngine().Time().frame == _shownInFrame) return;
    if (GetEngine().Get<Input>().WasButtonPressed("Scores")) App::UI().HideTableBattle();
}

void UITableBattle::HandleHardwareBackButton(FlagEventArgs& press) {
    if (!std::exchange(press.flag, true)) App::UI().HideTableBattle();
}

void UITableBattle::SetStatistics() {
    if (const Player* self = App::PlayersHolder().SelfPlayer()) SetKillsDamage(self->Kills(), self->Damage());
}

void UITableBattle::SetKillsDamage(int killCount, int damageDone) {
    kills->SetText(std::to_string(killCount));
    damage->SetText(std::to_string(damageDone));
}

}  // namespace Quorvane

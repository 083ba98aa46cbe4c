#include "ui/battle_hud/UIStatus.h"

#include "core/boot/Boot.h"

namespace Quorvane {

void UIStatus::OnShow() {
    // The start is the referee's to tell, so its count stops at 1 and waits for it.
    Boot::OnSecondTick().Add(*this, [this] {
        if (_counting == textStart) return _seconds > 1 ? ShowSeconds(_seconds - 1) : void();
        _seconds > 0 ? ShowSeconds(_seconds - 1) : Hide();
    });
}

void UIStatus::OnHide() {
    Boot::OnSecondTick().RemoveAll(*this);
}

void UIStatus::CountDown(Ref<LocText> text, int seconds) {
    _counting = text;
    ShowSeconds(seconds);
    background->SetActive(false);
    boxLoad->SetActive(text == textLoad);
    boxStart->SetActive(text == textStart);
    Show();
}

void UIStatus::BattleStarted() {
    if (_counting == textStart) Hide();
}

void UIStatus::ShowSeconds(int seconds) {
    _seconds = seconds;
    _counting->SetTags({std::to_string(seconds)});
}

}  // namespace Quorvane

#include "ui/battle_hud/UIStatus.h"

#include "core/boot/Boot.h"

namespace Quorvane {

void UIStatus::OnShow() {
    // Each count shows 0 last, and the box goes at the tick after it.
    Boot::OnSecondTick().Add(*this, [this] { _seconds > 0 ? ShowSeconds(_seconds - 1) : Hide(); });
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

void UIStatus::ShowSeconds(int seconds) {
    _seconds = seconds;
    _counting->SetTags({std::to_string(seconds)});
}

}  // namespace Quorvane

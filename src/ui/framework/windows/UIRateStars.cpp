/*
 * Takes a star rating and sends it to the analytics. Spawning numbers the stars in the order the
 * search finds them, and a tap on one goes through its Clicked event to SetRate, which keeps the
 * rating and redraws the row. OnSend reports the rating kept last.
 */
#include "ui/framework/windows/UIRateStars.h"

#include "services/ExternalServices.h"
#include "services/analytics/Analytics.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

UIRateStarItem& UIRateStarItem::Init(int index) {
    UIServices::UIManager().Bind(
        button, UIEnums::UIRateStarItem_clicked, [this, index] { Clicked.Raise(index); }, index);
    return *this;
}

void UIRateStarItem::Set(bool lit) {
    on->SetActive(lit);
    off->SetActive(!lit);
}

void UIRateStars::OnSpawn() {
    UIServices::UIManager().Bind(goBack, UIEnums::UIRateStars_goBack, [this] {
        Hide();
        UISound::Post("UI_ClickBack");
    });
    UIServices::UIManager().Bind(send, UIEnums::UIRateStars_send, [this] {
        OnSend();
        UISound::Post("UI_ClickButton");
    });
    for (auto* item : stars->FindAllInChildren<UIRateStarItem>()) {
        // The size before the append is the star's index, from 0, so the third star has index 2
        // and gives a rating of 3.
        item->Init(static_cast<int>(_items.size())).Clicked.Add(*this, [this](int index) { SetRate(index + 1); });
        _items.emplace_back(item);
    }
    SetRate(0);
}

void UIRateStars::SetRate(int val) {
    _rate = val;
    for (int i = 0; i < std::ssize(_items); ++i) _items[i]->Set(i < val);
}

void UIRateStars::OnSend() {
    Hide();
    Log::Info("UIRateStars: Sending {}", _rate);
    ExternalServices::Analytics().SendStarsRating(_rate);
}

}  // namespace Quorvane

/*
 * Fills the level-up card and drives the morale bar. The card only takes the values handed to it.
 * The bar builds its marks and labels once at spawn from the morale awards of the first game mode,
 * then follows the backend's morale while it is shown.
 */
#include "ui/port/UINewLevel.h"

#include <cmath>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "model/CommonData.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/widgets/SetVisible.h"

namespace Quorvane {

void UINewLevel::OnSpawn() {
    UIServices::UIManager().Bind(close, UIEnums::UINewLevel_Close, [this] {
        Hide();
        UISound::Post("UI_ClickBack");
    });
}

void UINewLevel::SetValues(int level, int gold, int silver, int point) {
    // The icon is looked up by the level counted from 0, while the text shows it counted from 1.
    imageLevel->SetSprite(PresentationServices::ViewData().RankIcon(level));
    textLevel->SetText(std::to_string(level + 1));
    SetVisible(boxGold, gold > 0);
    SetVisible(boxSilver, silver > 0);
    SetVisible(boxPoint, point > 0);
    textGold->SetText(std::to_string(gold));
    textSilver->SetText(std::to_string(silver));
    textPoint->SetText(std::to_string(point));
}

void UIMainStats::OnSpawn() {
    UIServices::UIManager().Bind(MoralePopUp, UIEnums::UIMainStats_MoralePopUp,
                                 [] { UIServices::UI().ShowMoralePopUp(); });
    SetEnabled(false);
    const auto& modes = BackendServices::CommonData().Modes;
    if (modes.empty()) return;
    const auto& steps = modes.front().Awards.Morale;
    if (steps.empty()) return;
    const float stepX = OuterRect->Size().x / static_cast<float>(steps.size());
    // Awards are added up from -100, so the first one counts as a whole multiplier and the later
    // ones as additions. Awards of 1.25 and 0.25 give 25 and then 50.
    float running = -100;
    for (size_t i = 0; i < steps.size(); ++i) {
        // On a bar 400 wide with 4 steps, the marks stand at 100, 200, 300 and 400, the end of
        // each step. The labels get -150, -50, 50 and 150: the middle of each step, less half the
        // bar's width.
        const float x = stepX * static_cast<float>(i + 1);
        RectTransform::Of(ScalePrefab.Instantiate(&OuterRect->GetNode())).SetAnchoredPosition({x, 0});
        running += static_cast<float>(std::ceil(steps[i].Award * 100));
        Node& label = TextPrefab.Instantiate(&OuterRect->GetNode());
        label.FindInChildren<Text>(Search::IncludeInactive)->SetText(Format("+{0}%", running));
        RectTransform::Of(label).SetAnchoredPosition({x - 0.5f * stepX - OuterRect->Size().x / 2, -4});
    }
}

void UIMainStats::OnDespawn() {
    BackendServices::Backend().OnMoraleChanged.RemoveAll(*this);
}

void UIMainStats::OnShow() {
    // Read afresh at each showing, because changes made while the bar was hidden didn't reach it.
    _morale = BackendServices::Backend().PlayerMorale();
    BackendServices::Backend().OnMoraleChanged.Add(*this, [this](int morale) { OnPlayerMoraleUpdate(morale); });
    Redraw();
}

void UIMainStats::OnHide() {
    BackendServices::Backend().OnMoraleChanged.RemoveAll(*this);
}

void UIMainStats::OnPlayerMoraleUpdate(int newVal) {
    _morale = newVal;
    Redraw();
}

void UIMainStats::Redraw() {
    moralePercentage->SetText(Format("{0}%", _morale));
    moraleBar->SetFillAmount(static_cast<float>(_morale) / 100);
}

}  // namespace Quorvane

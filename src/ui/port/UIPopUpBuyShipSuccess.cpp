/*
 * Presents a newly bought ship with a staged animation, then leads the player to it in the port.
 * `Init` fills the card and starts the conductor, which waits, fades the card in and sets off the
 * separate movers. Each mover puts its part into the starting state before its own delay, so
 * nothing shows early. Confirming opens the ship in the menu's panel, while a tap on the
 * background merely closes the popup.
 */
#include "ui/port/UIPopUpBuyShipSuccess.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "core/util/Utils.h"
#include "model/CommonData.h"
#include "platform/widgets/WidgetTweens.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/widgets/CelebrationAnimations.h"
#include "ui/port/UIMainMenu.h"
#include "ui/port/UIMainMenuShipsPanel.h"
#include "ui/shipyard/ShipParamsForUI.h"

namespace Quorvane {

using Rarity = ShipRarityColors::PriceRarity;

// The movers

void UIShipInfoAnimation::Reset() {
    HideAtStart(*_targetRectTransform, *_canvasGroup, _startPosition, _cashedPosition);
}

void UIShipInfoAnimation::PlayAnimation(int index) {
    // Comes before the routine, which dereferences `_cashedPosition` as the place to fly back to.
    // It also lets the animation be played again from its start.
    Reset();
    StartRoutine(Play(StartsAfter(index)));
}

Routine UIShipInfoAnimation::Play(float delay) {
    co_await Wait::Seconds(delay);
    FlyBack(*_targetRectTransform, *_canvasGroup, *_cashedPosition, AnimationDuration, Ease::InCubic);
}

void UIShipAnimation::Reset() {
    HideAtStart(*_targetRectTransform, *_shipCanvasGroup, _startPosition, _cashedPosition);
    // Undoes the end of an earlier run, which leaves the mask on and the silhouette transparent.
    _shipMask->SetComponentEnabled(false);
    _shipSiluetCanvasGroup->alpha = 1;
}

void UIShipAnimation::PlayAnimation() {
    Reset();
    StartRoutine(Play());
}

Routine UIShipAnimation::Play() {
    co_await Wait::Seconds(AnimationDelay);
    // The flight and the fade start together, each with its own duration.
    TweenAnchoredPosition(*_targetRectTransform, *_cashedPosition, AnimationFlyDuration).SetEase(Ease::OutCubic);
    // The steps are chained: the ship becomes opaque, then the mask goes on, and only then does
    // the silhouette fade. Fading it sooner would show the ship half transparent with nothing
    // behind it.
    TweenAlpha(*_shipCanvasGroup, 1, AnimationShipMaskFadeDuration).OnComplete([this] {
        _shipMask->SetComponentEnabled(true);
        TweenAlpha(*_shipSiluetCanvasGroup, 0, AnimationShipSiluetFadeDuration);
    });
}

void UIShadowAnimation::PlayAnimation() {
    _canvasGroup->alpha = 0;
    StartRoutine(Play());
}

Routine UIShadowAnimation::Play() {
    co_await Wait::Seconds(AnimationDelay);
    TweenAlpha(*_canvasGroup, 1, AnimationFadeDuration).SetEase(Ease::InCubic);
}

// The conductor

void UIPopUpBuyShipSuccessAnimations::PlayAnimation(Rarity priceRarity) {
    // Hidden before the routine starts, so the card stays invisible throughout the initial delay.
    _mainCanvasGroup->alpha = 0;
    StartRoutine(Play(priceRarity));
}

Routine UIPopUpBuyShipSuccessAnimations::Play(Rarity priceRarity) {
    if (_delayBeforeAnimation > 0) co_await Wait::Seconds(_delayBeforeAnimation);
    _midlineAnimation->PlayMidineAnimation();
    TweenAlpha(*_mainCanvasGroup, 1, FadeDuration).SetEase(Ease::InSine);
    // The index sets each line's delay through `StartsAfter`, so the order of the list decides
    // when each one flies in.
    for (size_t i = 0; i < _shipInfoAnimations.size(); ++i) _shipInfoAnimations[i]->PlayAnimation(static_cast<int>(i));
    _shipAnimation->PlayAnimation();
    _shadowAnimation->PlayAnimation();
    _uiGetButtonAnimation->PlayAnimation();
    // A Normal ship passes false to both calls, a Premium one passes true to the first alone, and
    // any other rarity passes true to both.
    _brunchAnimation->PlayAnimation(priceRarity != Rarity::Normal);
    _uiCrownAnimation->PlayAnimation(priceRarity != Rarity::Normal && priceRarity != Rarity::Premium);
}

void UIPopUpBuyShipSuccessAnimations::SetSilhouette(const Sprite& picture) {
    if (auto* silhouette = _shipAnimation->_shipSiluetCanvasGroup->GetNode().Get<Image>())
        silhouette->SetSprite(picture);
}

Rarity UIPopUpBuyShipSuccessAnimations::RarityOf(int shipId) {
    const auto* item = BackendServices::Backend().GetShipyardItemByShipId(shipId);
    // A ship that isn't among the shipyard's items has no price, and its rarity is then worked out
    // from null.
    return ShipRarityColors::GetRarityByPrice(item ? item->Price : nullptr);
}

// The popup

void UIPopUpBuyShipSuccess::OnSpawn() {
    UIServices::UIManager().Bind(okButton, UIEnums::UIPopUpBuyShipSuccess_OkButton, [this] { ClickOnOk(); });
    // Both buttons share one id and differ by index: OK takes the default, the background takes 1.
    // OnDespawn has to release both.
    UIServices::UIManager().Bind(
        backgroundButton, UIEnums::UIPopUpBuyShipSuccess_OkButton,
        [this] {
            Hide();
            UISound::Post("UI_ClickBack");
        },
        1);
}

void UIPopUpBuyShipSuccess::OnDespawn() {
    UIServices::UIManager().UnBind(UIEnums::UIPopUpBuyShipSuccess_OkButton, 0);
    UIServices::UIManager().UnBind(UIEnums::UIPopUpBuyShipSuccess_OkButton, 1);
}

void UIPopUpBuyShipSuccess::HandleHardwareBackButton(FlagEventArgs& press) {
    // The flag marks a press as handled. One that is already taken is ignored; otherwise it is
    // claimed here, so that later handlers can tell, and treated as OK.
    if (press.flag) return;
    press.flag = true;
    ClickOnOk();
}

void UIPopUpBuyShipSuccess::Init(int shipId) {
    _shipId = shipId;
    const ViewData& view = PresentationServices::ViewData();
    _shipImage->SetSprite(view.ShipIcon(shipId));
    // The silhouette uses the same picture as the ship, so the outline matches when one gives way
    // to the other. It is set before the animation starts.
    _uiPopUpBuyShipSuccessAnimations->SetSilhouette(view.ShipIcon(shipId));
    if (const auto* data = BackendServices::CommonData().GetShipDataSafe(shipId)) {
        _shipClassImage->SetSprite(view.ShipType(data->Category).right);
        // The rank is shown in Roman numerals, so rank 4 reads IV.
        _shipRankText->SetText(Utils::ArabicNumToRomanText(data->Rank));
        _shipNameText->SetText(data->Name);
    }
    _shipPowerText->SetText(std::to_string(ShipParamsForUI::GetPower(BackendServices::PlayerData(), shipId)));
    _uiPopUpBuyShipSuccessAnimations->PlayAnimation(UIPopUpBuyShipSuccessAnimations::RarityOf(shipId));
}

void UIPopUpBuyShipSuccess::ClickOnOk() {
    Hide();
    UIRoot& ui = UIServices::UI();
    // The ships panel belongs to the main menu, so that screen is brought up first when another
    // one is open.
    if (ui.State() != UIRoot::UIState::Main) ui.ShowMainMenu();
    UIMainMenuShipsPanel& ships = *ui.MainMenu->shipsPanel;
    // The Port tab is chosen before the ship, so that the item is selected within that tab.
    ships.ForceTab(MainMenuTabs::TabsIndex::Port);
    ships.ForceToggleItem(_shipId);
    UISound::Post("UI_ClickBack");
}

}  // namespace Quorvane

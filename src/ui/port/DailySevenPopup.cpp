/*
 * Runs the seven-day gift window: fills the cards and the list of ships from the gift, then leads
 * the player through taking today's reward. DailySevenPopup::Init builds the grid before anything
 * asks for CurrentDayReward, which is set there. If today is still open, a take window moves a
 * copy of that card to the middle and sends the request from its button. After the answer it
 * destroys itself and calls back, and the card in the grid is marked as done. The coroutines hold
 * a Ref and test it after waiting, since windows can close meanwhile.
 */
#include "ui/port/DailySevenPopup.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "core/CoreServices.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "model/CommonData.h"
#include "model/data/MoravelData.h"
#include "model/rules/Reward.h"
#include "platform/widgets/WidgetTweens.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/framework/widgets/CelebrationAnimations.h"
#include "ui/port/UIPopUpBuyShipSuccess.h"
#include "ui/shipyard/ShipParamsForUI.h"
#include "ui/shop/ConsumablesHelper.h"

namespace Quorvane {

namespace {

// Null when the type is not listed. The pointer goes into the list itself, so it must not be kept
// past a change to it.
const BackgroundShipViewData* FindBackground(const std::vector<BackgroundShipViewData>& list, ShipPriceType type) {
    const auto found = std::ranges::find(list, type, &BackgroundShipViewData::priceType);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

// Cards

void ShowTodayRewardAnimation::Run(std::function<void()> onDone) {
    // The day gives way to "Today", the frame appears and the glow grows, joined into one step of
    // `_animationDuration`. `onDone` is appended behind it, so it runs when that step has ended.
    Sequence sequence(*this);
    sequence.Append(TweenAlpha(*_dayText, 0, _animationDuration));
    sequence.Join(TweenAlpha(*_todayText, 1, _animationDuration));
    for (const auto& image : _imagesToShow) sequence.Join(TweenAlpha(*image, 1, _animationDuration));
    sequence.Join(TweenScale(GetNode(), _endScale, _animationDuration));
    sequence.AppendCallback(std::move(onDone));
}

// Days count from 0 in the data and from 1 on the card, so day 0 reads as 1.
void DailyRewardItem::SetDay(int day) {
    Day = day;
    _dayText->SetText(ToText(day + 1) + " " + Loc("day"));
}

void DailyRewardItem::Init(int day, Models::RewardPtr reward) {
    RewardData = std::move(reward);
    SetDay(day);
    if (const IRewardView* view = ViewOf(RewardData)) _rewardImage->SetSprite(view->GetIcon());
}

void DailyRewardItem::ShowObjects(bool shown) {
    for (const auto& object : _objectsToHide) object->SetActive(shown);
}

void DailyMoneyRewardItem::Init(int day, Models::RewardPtr reward) {
    DailyRewardItem::Init(day, std::move(reward));
    // `reward` was moved into the base call, so from here on the stored RewardData is the one to
    // read.
    if (const IRewardView* view = ViewOf(RewardData); view && view->GetType() == "money") {
        _moneyAmount->SetText(ToText(view->GetValue()));
    }
}

void DailyConsumableRewardItem::Init(int day, Models::RewardPtr reward) {
    DailyRewardItem::Init(day, std::move(reward));
    if (const IRewardView* view = ViewOf(RewardData); view && view->GetType() == "consumable") {
        _amountText->SetText(ToText(view->GetValue()));
        _consumableDescriptionText->SetText(ConsumablesHelper::GetShortDescription(view->GetKind()));
        _rewardImage->SetSprite(PresentationServices::ViewData().GetNamedIcon(view->GetKind()));
    }
}

// Sets the reward and the day without the base Init, since the picture comes from the ship's id,
// which the view carries as its value. If no ship is found for it, the card hides itself.
void DailyShipRewardItem::Init(int day, Models::RewardPtr reward) {
    RewardData = std::move(reward);
    SetDay(day);
    const IRewardView* view = ViewOf(RewardData);
    const Models::MoravelData* ship =
        view && view->GetType() == "ship" ? BackendServices::CommonData().GetShipDataSafe(view->GetValue()) : nullptr;
    if (!ship) return GetNode().SetActive(false);

    _shipName->SetText(BackendServices::Backend().GetShipName(ship->Id));
    _shipCategoryImage->SetSprite(PresentationServices::ViewData().ShipType(ship->Category).right);
    const ShipPriceType priceType = ShipHelper::GetPriceTypeByShip(ship->Id);
    if (const auto* back = FindBackground(_backgrounds, priceType)) _backImage->SetColor(back->background);
    _rewardImage->SetSprite(PresentationServices::ViewData().ShipIcon(ship->Id));
    const auto* frame = FindBackground(_frames, priceType);
    _frame->GetNode().SetActive(frame != nullptr);
    if (frame) _frame->SetColor(frame->background);
}

// The grid and the list of ships

DailyRewardViewType DailyRewards::ViewTypeOf(const Models::Reward& reward) {
    // Money is split further by the kind of its view, and `point` maps to Ruby. An unknown type or
    // kind, or money without a view, ends as None.
    if (reward.Type == "ship") return DailyRewardViewType::Ship;
    if (reward.Type == "consumable") return DailyRewardViewType::Consumable;
    if (reward.Type != "money") return DailyRewardViewType::None;
    const auto* view = reward.As<IRewardView>();
    const std::string kind = view ? view->GetKind() : std::string();
    if (kind == "gold") return DailyRewardViewType::Gold;
    if (kind == "silver") return DailyRewardViewType::Silver;
    if (kind == "point") return DailyRewardViewType::Ruby;
    return DailyRewardViewType::None;
}

void DailyRewards::Init(const Models::DailyGiftData& daily, int currentDay) {
    Node* row = nullptr;
    int inRow = 0;
    for (int i = 0; i < std::ssize(daily.Rewards); ++i) {
        // Starts a row for the first reward and again when the last one is full. With
        // `_maxAmountInaRow` at 4, seven cards would fill rows of 4 and 3.
        if (!row || inRow == _maxAmountInaRow) {
            row = &_row.Instantiate(_rowsContainer.Get());
            inRow = 0;
        }
        const auto view = std::ranges::find(_views, ViewTypeOf(*daily.Rewards[i]), &DailyRewardViewData::type);
        if (view == _views.end()) continue;  // No card for it: the day takes no place.
        auto& card = view->card.Instantiate(row).Require<DailyRewardItem>();
        // The index goes in, not the number of cards so far, so skipped days leave a gap: without
        // a card for index 2, the days read 1, 2, 4.
        card.Init(i, daily.Rewards[i]);
        ++inRow;
        // With `currentDay` 3, the cards reading 1 to 3 are done and the one reading 4 is kept as
        // today's, still unmarked. If today has no card, CurrentDayReward is not set here, so
        // callers must test it.
        if (i < currentDay) card.SetDone(true);
        if (i == currentDay) CurrentDayReward = card;
    }
}

int SpecialItemsListView::StarsOf(ShipPriceType priceType) {
    switch (priceType) {
        case ShipPriceType::Silver: return 2;
        case ShipPriceType::Gold: return 4;
    }
    return 0;
}

void SpecialItemsListView::Init(const Models::DailyGiftData& daily) {
    for (int i = 0; i < std::ssize(daily.Rewards); ++i) {
        const IRewardView* view = ViewOf(daily.Rewards[i]);
        const Models::MoravelData* ship = view && view->GetType() == "ship"
                                              ? BackendServices::CommonData().GetShipDataSafe(view->GetValue())
                                              : nullptr;
        // Rewards that are not ships, and ships without data, are passed over, yet the day shown
        // still follows the position in the gift.
        if (!ship) continue;
        auto& item = _item.Instantiate(_listContainer.Get()).Require<DailySpecialItem>();
        const ShipPriceType priceType = ShipHelper::GetPriceTypeByShip(ship->Id);
        item._rewardImage->SetSprite(PresentationServices::ViewData().ShipIcon(ship->Id));
        item._rewardTitleText->SetText(BackendServices::Backend().GetShipName(ship->Id));
        if (const auto* back = FindBackground(_specialBackgrounds, priceType))
            item._backImage->SetColor(back->background);
        item._dayText->SetText(ToText(i + 1) + " " + Loc("day"));
        for (int star = 0; star < StarsOf(priceType); ++star) item._star.Instantiate(item._starsHolder.Get());
    }
}

// The take window and its animations

Sequence MoveCardAnimation::GetAnimation(DailyRewardItem& card) {
    RectTransform& rect = RectTransform::Of(card.GetNode());
    // Moving the pivot could make the card jump, so its place on the screen is read before and put
    // back after.
    const Vec2 screen = rect.ScreenPosition();
    rect.SetPivot({0.5f, 0.5f});
    rect.SetScreenPosition(screen);
    const Vec2 target = _cardEndPosition ? _cardEndPosition->AnchoredPosition() : Vec2{};
    Sequence sequence(*this);
    sequence.AppendInterval(_animationDelay);
    sequence.Append(TweenAnchoredPosition(rect, target, _moveDuration).SetEase(Ease::OutBack));
    sequence.Join(TweenScale(card.GetNode(), Vec3(_endScale, _endScale, 1), _moveDuration).SetEase(Ease::OutBack));
    return sequence;
}

void TakeItemRewardAnimation::Animate(DailyRewardItem& rewardItem) {
    Sequence move = GetAnimation(rewardItem);
    move.Join(TweenAlpha(*_background, _endBackgoundFade, _backgroundDuration));
    RectTransform& button = RectTransform::Of(_buttonCanvas->GetNode());
    // A sequence of its own, so `_buttonDelay` counts from the start of Animate and not from the
    // end of the card's move.
    Sequence buttonIn(*this);
    buttonIn.AppendInterval(_buttonDelay);
    buttonIn.Append(TweenAnchoredPosition(button, _buttonEndPosition, _buttonDuration));
    buttonIn.Join(TweenAlpha(*_buttonCanvas, 1, _buttonDuration));
}

void TakeShipRewardAnimation::Animate(DailyRewardItem& rewardItem) {
    const IRewardView* view = ViewOf(rewardItem.RewardData);
    const int shipId = view ? view->GetValue() : 0;
    // Filled now, while the ship's card is still hidden, so that it is complete when its entrance
    // plays. Without ship data the fields stay as they are and the move still runs.
    if (const Models::MoravelData* ship = BackendServices::CommonData().GetShipDataSafe(shipId)) {
        _shipImage->SetSprite(PresentationServices::ViewData().ShipIcon(shipId));
        _buyShipSuccessAnimations->SetSilhouette(PresentationServices::ViewData().ShipIcon(shipId));
        _shipClassImage->SetSprite(PresentationServices::ViewData().ShipType(ship->Category).right);
        _shipRankText->SetText(Utils::ArabicNumToRomanText(ship->Rank));
        _shipNameText->SetText(BackendServices::Backend().GetShipName(shipId));
        _shipPowerText->SetText(ToText(ShipParamsForUI::GetEffectiveFirepower(shipId), "F0"));
    }
    Sequence move = GetAnimation(rewardItem);
    move.Join(TweenAlpha(*_background, _endBackgoundFade, _backgroundDuration));
    // The callback runs after the move, when the card may be gone, and the Ref lets it find out.
    // The ship's entrance plays in either case.
    Ref<DailyRewardItem> card = rewardItem;
    move.AppendCallback([this, card, shipId] {
        _buyShipSuccessAnimations->PlayAnimation(UIPopUpBuyShipSuccessAnimations::RarityOf(shipId));
        if (!card) return;
        RectTransform& rect = RectTransform::Of(card->GetNode());
        Sequence away(*this);
        away.AppendInterval(_beforeDisapperingDelay);
        away.Append(TweenAnchoredPosition(rect, _cardMoveToPoint, _disapperingDuration));
        away.Join(TweenAlpha(*card->_canvasGroup, 0, _disapperingDuration).SetEase(Ease::OutCubic));
    });
}

void TakeRewardWindow::Init(DailyRewardItem& card, const ObjectTemplate& cardTemplate, std::function<void()> onTake) {
    // Works on a copy, so the card in the grid keeps its place in the row. The template has to fit
    // the card's reward, as the copy's Init reads the same data.
    auto& copy = cardTemplate.Instantiate(_cardHolder.Get()).Require<DailyRewardItem>();
    copy.Init(card.Day, card.RewardData);
    copy.ShowObjects(true);
    RectTransform& rect = RectTransform::Of(copy.GetNode());
    // Anchor, size and screen position are set in this order to lay the copy over the card in the
    // grid, from where it then moves.
    rect.Pin(Anchor::Center);
    rect.SetSize(RectTransform::Of(card.GetNode()).Size());
    rect.SetScreenPosition(RectTransform::Of(card.GetNode()).ScreenPosition());
    rewardItem = copy;
    _onTake = std::move(onTake);
    takeButton->Clicked.Add(*this, [this] { OnTakeClicked(); });
    StartRoutine(Show(*this));
}

Routine TakeRewardWindow::Show(Ref<TakeRewardWindow> window) {
    co_await Wait::Seconds(window->_animationDelay);
    if (!window || !window->rewardItem) co_return;
    DailyRewardItem& card = *window->rewardItem;
    if (card._animation) {
        UISound::Post(window->_soundKey);
        Ref<TakeRewardWindow> self = window;
        // The card moves only after "Today" has been shown. Time has passed by then, so the window
        // and the card are tested once more.
        card._animation->Run([self] {
            if (self && self->rewardItem) self->_animation->Animate(*self->rewardItem);
        });
    } else {
        window->_animation->Animate(card);
    }
}

void TakeRewardWindow::OnTakeClicked() {
    // Set before the request, so a second click cannot send another one while the backend is
    // answering.
    takeButton->SetInteractable(false);
    UIServices::DailyAwardService().TakeTodayReward(rewardItem->Day, GetNode().Name(),
                                                    Guard([this](const Models::TransactionResult&) {
                                                        // Taken out first, because destroying the node ends
                                                        // the window that owns `_onTake`.
                                                        auto onTake = std::move(_onTake);
                                                        GetNode().Destroy();
                                                        if (onTake) onTake();
                                                    }),
                                                    false);
    UISound::Post("UI_ClickBuy");
}

// The window

void DailySevenPopup::OnCreate() {
    const auto back = [this] {
        Close();
        UISound::Post("UI_ClickBack");
    };
    UIServices::UIManager().Bind(_buttonBack, UIEnums::UIDailyPopup_BackButton, back);
    UIServices::UIManager().Bind(_buttonClose, UIEnums::UIDailyPopup_CloseButton, back);
}

void DailySevenPopup::OnDestroy() {
    // Asked for with Find and tested, as the manager may already be gone when the window is
    // destroyed.
    if (UIManager* manager = CoreServices::Find<UIManager>()) {
        manager->UnBind(UIEnums::UIDailyPopup_BackButton);
        manager->UnBind(UIEnums::UIDailyPopup_CloseButton);
    }
}

void DailySevenPopup::Init(const DailyPopupData& data) {
    _data = data;
    _specialItemsList->Init(data.daily);
    _dailyRewards->Init(data.daily, data.currentDay);
    if (data.showToday) {
        StartRoutine(ShowTodayReward(*this));
    } else if (const auto& card = _dailyRewards->CurrentDayReward) {
        card->SetDone(true);
    }
}

Routine DailySevenPopup::ShowTodayReward(Ref<DailySevenPopup> window) {
    // TakeRewardWindow::Init reads the size and screen position of the card, so the new grid gets
    // two frames to be laid out first.
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    if (!window) co_return;
    Ref<DailyRewardItem> card = window->_dailyRewards->CurrentDayReward;
    if (!card) co_return;
    const TakeDailyWindowType type =
        card->RewardData && card->RewardData->Type == "ship" ? TakeDailyWindowType::Ship : TakeDailyWindowType::None;
    const auto entry = std::ranges::find(window->_takeWindows, type, &TakeRewardWindowData::type);
    if (entry == window->_takeWindows.end()) {
        Log::Error("No take window for reward: {}", card->RewardData ? card->RewardData->Type : std::string());
        window->Close();
        co_return;
    }
    const auto& views = window->_dailyRewards->_views;
    // The result needs no test against the end: the card exists because DailyRewards::Init found
    // its type in this same table.
    const auto view = std::ranges::find(views, DailyRewards::ViewTypeOf(*card->RewardData), &DailyRewardViewData::type);
    auto& take = entry->window.Instantiate(window->_takeLayer.Get()).Require<TakeRewardWindow>();
    window->_takeWindow = take;
    // Hides the body in the grid while the copy stands in for it, leaving the day visible. The
    // callback below brings it back, unless the card is gone by then.
    card->ShowObjects(false);
    take.Init(*card, view->card, [card] {
        if (!card) return;
        card->ShowObjects(true);
        card->SetDone(true);
    });
}

}  // namespace Quorvane

/*
 * Prepares, shows and clears the port's chest screen. Init resets what the last opening left,
 * gathers the chest's weighted rewards into one entry for each distinct type, and spawns cards for
 * the sliding line and, in a normal open, for the preview. A normal open then picks between the
 * open, buy and waiting buttons, while a fast open goes on to the opening, first claiming the free
 * bronze chest if none is held. These steps share the reward lists, the card count and the _init
 * flag; OnHide clears them, and until then a further Init is ignored.
 */
#include "ui/shop/UIChestView.h"

#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "base/Log.h"
#include "battle/MapBattle.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/rules/Price.h"
#include "model/state/Player.h"
#include "platform/tween/Animator.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/framework/widgets/UIAssistent.h"
#include "ui/shop/UIBuyController.h"
#include "ui/shop/UIChestContentPreviewPrfb.h"
#include "ui/shop/UIPriceButton.h"

namespace Quorvane {

namespace {

/// The first of a ship's sizes is its preview card's, the second its card's on the line. Other rewards keep the
/// sizes that `ResourceViewData` starts with.
constexpr int ShipPreviewSize = 200, ShipRewardSize = 300;
/// Each reward stands on the line this many times; the line stops on the fourth.
constexpr int Passes = 5, StopPass = 3;
/// Twenty points of VIP show however few are needed, so that a start is seen.
constexpr int VipBarLeast = 20;

}  // namespace

std::string ChestKind(ChestsType type) {
    switch (type) {
        case ChestsType::bronze: return Models::ChestsKinds::Bronze;
        case ChestsType::gold: return Models::ChestsKinds::Gold;
        case ChestsType::silver: return Models::ChestsKinds::Silver;
        case ChestsType::vip: return Models::ChestsKinds::Vip;
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return {};
}

int HeldChests(ChestsType type) {
    if (!BackendServices::PlayerData().HasUser()) return 0;
    const auto& chests = BackendServices::PlayerData().Player().Chests;
    switch (type) {
        case ChestsType::bronze: return chests.Bronze;
        case ChestsType::gold: return chests.Gold;
        case ChestsType::silver: return chests.Silver;
        case ChestsType::vip: return chests.Vip;
    }
    return 0;
}

// The limits start reversed, at the largest and the smallest int, so the first value becomes both.
// Adding 50, 200 and 100 leaves 50 and 200.
void UIChestView::ResourceViewData::AddValue(int value) {
    _min = std::min(_min, value);
    _max = std::max(_max, value);
}

std::string UIChestView::ResourceViewData::GetDescription() const {
    using namespace UIAssistent;
    if (kind == "premium") {
        const std::string most = ConvertSecondsToTimeReduction(_max);
        return _min == _max ? most : ConvertSecondsToTimeReduction(_min) + " - " + most;
    }
    // A ship never passes through AddValue, so its limits still hold their start values and must
    // not be printed.
    if (kind == "ship") return description;
    const std::string least = ValueToStringView(_min);
    return _min == _max ? least : least + " - " + ValueToStringView(_max);
}

// The bindings made here outlast a single opening. Those for buying and for the free chest are
// made while the screen is open, and OnHide removes them.
void UIChestView::OnCreate() {
    BaseUICloseable::OnCreate();
    auto& ui = UIServices::UIManager();
    if (backButton)
        ui.Bind(backButton, UIEnums::UIChestView_BackHide, [this] {
            HandleBackButton();
            Hide();
        });
    ui.Bind(getButton, UIEnums::UIChestView_Get, [this] {
        UIServices::UI().PauseMoneyUpdate = false;
        DespawnCards();
        Hide();
    });
    ui.Bind(skipButton, UIEnums::UIChestView_Skip, [this] { Skip(); });
    ui.Bind(openButton, UIEnums::UIChestView_OpenButton, [this] { OpenChestAction(); });
    _random = Random(static_cast<uint64_t>(Host().Clock().UtcNow().ticks));
    _showAdditionalCnt = DrawShowAdditionalCnt();
}

int UIChestView::DrawShowAdditionalCnt() {
    // The added 1 lets the upper limit itself be drawn. With limits 3 and 6 the draw runs from 3
    // towards 7, and 6.4 is floored to 6.
    return static_cast<int>(std::floor(_random.Range(_showAdditionalMinMax.x, _showAdditionalMinMax.y + 1)));
}

void UIChestView::Init(ChestsType type, bool fastOpen, bool forced) {
    if (_init) return;
    _type = type;
    _fastOpen = fastOpen;
    force = forced;
    _init = true;

    // This hides the action buttons and panels, so it must come before InitNormalOpen, which turns
    // on just those that the chest needs.
    FullReset();
    _kind = ChestKind(type);
    const int count = HeldChests(type);

    header->SetText(Loc("popup_open_chest_" + _kind));
    const auto pictures = PresentationServices::ViewData().GetChestUIStates("chest_" + _kind);
    if (!pictures.empty()) chestIcon->SetSprite(pictures[0]);
    for (std::size_t stage = 0; stage < chestStages.size(); ++stage) {
        // The first picture is the closed chest, so stages are shifted by one. With three
        // pictures, stages 0 and 1 take pictures 1 and 2, and stage 2 is blanked rather than
        // keeping the last chest's sprite.
        chestStages[stage]->SetSprite(stage + 1 < pictures.size() ? pictures[stage + 1] : Sprite{});
    }

    const Models::ChestData* chest = BackendServices::CommonData().Chests.Find(_kind);
    // The shared pointer holds the reward data until OnHide. It is null for an unknown chest or
    // another type of reward, and ViewReward then spawns nothing.
    _rouletteData = chest ? std::dynamic_pointer_cast<const Models::RouletteReward>(chest->Reward) : nullptr;
    ViewReward(_rouletteData.get(), !fastOpen);
    previewPanel->SetActive(!fastOpen);

    Show();
    if (!fastOpen) {
        InitNormalOpen(count);
    } else if (count != 0 || _type != ChestsType::bronze) {
        OpenChest();
    } else {
        // No bronze chest is held, so the backend has to grant the free one before the opening can
        // begin. If it refuses, the screen that was just shown is hidden again.
        BackendServices::Backend().RewardForCommercial(Guard([this](const Models::TransactionResult& result) {
            if (result.Success) return OpenChest();
            Hide();
            Log::Info("Can't fastOpen commercial chest. Reason = {}", result.Message);
        }));
    }
    RectTransform::Of(*_rtRewardLine).SetAnchoredPosition({LineStart(), 0});
}

float UIChestView::LineStart() const {
    // The line's left end waits at the window's left edge, so that the window is full of cards before the slide.
    return -RectTransform::Of(*_rtRewardLine->Parent()).Size().x / 2;
}

void UIChestView::FullReset() {
    if (auto* scroll = previewPanel->Get<ScrollView>()) scroll->SetNormalizedPosition({0, 1});
    roulette->SetActive(true);
    for (Button* button : {openButton.Get(), static_cast<Button*>(buyButton->button.Get())}) {
        button->SetInteractable(true);
        button->GetNode().SetActive(false);
    }
    for (Node* hidden :
         {&getButton->GetNode(), &skipButton->GetNode(), specialResultPanel.Get(), resourcesResultPanel.Get(),
          vipProgress.Get(), pointInfo.Get(), &inactiveOpenButton->GetNode()})
        hidden->SetActive(false);
    _wonKey.clear();
}

void UIChestView::OnShow() {
    if (!_fastOpen) animator->SetTrigger("ResetChest");
    // The back button is left out while the current map is a battle.
    if (backButton) backButton->GetNode().SetActive(!dynamic_cast<MapBattle*>(Boot::Map()));
    UISound::Post("UI_ClickButton");
    UISound::Post("UI_WindowOpen");
}

void UIChestView::OnHide() {
    // The spin is stopped before the cards are despawned, so that it does not go on working with a
    // line that has been emptied.
    _spinRoutine.Stop();
    _spinRoutine = {};
    _rouletteData.reset();
    _variants.clear();
    _timer.Dispose();
    UIServices::UIManager().UnBind(UIEnums::UIChestView_RewardForCommercial);
    UIServices::UIManager().UnBind(UIEnums::UIChestView_BuyButton);
    buyButton->Init(nullptr);
    DespawnCards();
    // SpawnRewardItem computes positions from this count, so it must start at zero again along
    // with the emptied line.
    _viewCount = 0;
    _init = false;
    UISound::Post("UI_ClickBack");
}

void UIChestView::HandleBackButton() {
    UIServices::UI().PauseMoneyUpdate = false;
    DespawnCards();
}

void UIChestView::HandleHardwareBackButton(FlagEventArgs& press) {
    // A press whose flag is already set is left alone, cards included.
    if (press.flag) return;
    HandleBackButton();
    BaseUICloseable::HandleHardwareBackButton(press);
}

// Clears the lists after returning the cards, so a second call finds nothing to do. That happens
// on each normal exit: the button handlers call it, and then OnHide does.
void UIChestView::DespawnCards() {
    for (const auto& card : _lineCards) {
        if (card) card->Despawn();
    }
    for (const auto& card : _rewardsPreviewsViews) {
        if (card) card->Despawn();
    }
    _lineCards.clear();
    _rewardsPreviewsViews.clear();
    _rewardItemList.clear();
    _resorceViewData.clear();
    _resorceOrder.clear();
    _additionalItem = {};
}

// Works in two passes. The first merges rewards of the same full type, widening the range of
// values; the second spawns the cards, because a preview text such as "50 - 200" is known only
// once all entries have been read. _resorceOrder keeps the order of first appearance, which the
// map, sorted by key, would lose.
void UIChestView::ViewReward(const Models::RouletteReward* rouletteReward, bool preview) {
    if (!rouletteReward) return;
    const auto& player = BackendServices::Backend();
    for (const auto& entry : rouletteReward->Rewards) {
        const auto* weighted = dynamic_cast<const Models::WeightReward*>(entry.get());
        const IRewardView* view = weighted ? ViewOf(weighted->Reward) : nullptr;
        if (!view) continue;
        const std::string key = view->GetFullType();
        const bool ship = view->GetType() == "ship";
        if (const auto known = _resorceViewData.find(key); known != _resorceViewData.end()) {
            if (!ship) known->second.AddValue(view->GetValue());
            continue;
        }
        // A ship that the player already has gets no entry, and so no card on the line or in the
        // preview.
        if (ship && player.HasShip(view->GetValue())) continue;
        ResourceViewData data{.type = view->GetType(),
                              .kind = view->GetKind(),
                              .description = view->GetDescription(),
                              .icon = view->GetIcon()};
        if (ship) {
            data.previewSize = ShipPreviewSize;
            data.rewardSize = ShipRewardSize;
        } else {
            data.AddValue(view->GetValue());
        }
        _resorceViewData.emplace(key, std::move(data));
        _resorceOrder.push_back(key);
    }

    for (const auto& key : _resorceOrder) {
        const ResourceViewData& data = _resorceViewData.at(key);
        SpawnRewardItem(data.icon, key, data.rewardSize);
        // If several ships are listed, the last one in order remains here.
        if (data.type == "ship") _additionalItem = Ref<Node>(_rewardItemList.at(key)->GetNode());
        if (!preview) continue;
        auto& card = Boot::Spawn<UIChestContentPreviewPrfb>(*previewContent);
        card.Init(data.icon, data.GetDescription(), data.previewSize);
        _rewardsPreviewsViews.emplace_back(card);
    }
}

// Keeps the line a repetition of the whole set by putting the new card at the front of each pass.
// After A the line is AAAAA; B then goes to indices 0, 2, 4, 6 and 8, which gives BABABABABA. The
// card remembered for the stop is B at index 6, the fourth B. This holds only while _viewCount
// equals the number of rewards on the line.
void UIChestView::SpawnRewardItem(const Sprite& icon, const std::string& key, int width) {
    ++_viewCount;
    for (int i = 0; i < Passes; ++i) {
        auto& card = Boot::Spawn<UIChestContentPrfb>(*_rtRewardLine);
        card.Init(icon, static_cast<float>(width));
        card.GetNode().SetSiblingIndex(i * _viewCount);
        _lineCards.emplace_back(card);
        if (i == StopPass) _rewardItemList[key] = card;
    }
}

void UIChestView::InitNormalOpen(int count) {
    const Models::ChestData* chest = BackendServices::CommonData().Chests.Find(_kind);
    switch (_type) {
        case ChestsType::vip: {
            vipProgress->SetActive(true);
            const auto* price = chest ? dynamic_cast<const Models::ChestPrice*>(chest->Price.get()) : nullptr;
            const int needed = price ? price->Value : 0;
            const int have = count;
            inactiveOpenText->SetText(Loc("popup_open_chest_open"));
            vipProgressText->SetText(fmt::format("{}/{}", std::min(have, needed), needed));
            openButton->GetNode().SetActive(have >= needed);
            inactiveOpenButton->GetNode().SetActive(have < needed);
            // With 5 points of 100 the text shows "5/100" while the bar is filled to 20/100.
            const int shown = have >= VipBarLeast ? have : have > 0 ? VipBarLeast : 0;
            vipProgressFill->SetFillAmount(needed > 0 ? std::clamp(float(shown) / float(needed), 0.f, 1.f) : 0.f);
            break;
        }
        case ChestsType::gold:
        case ChestsType::silver: {
            if (chest) SetPointInfo(chest->Bonus);
            // A chest in hand is opened before another is offered for sale, so the price is looked
            // up only at a count of zero.
            if (count > 0) {
                openButton->GetNode().SetActive(true);
                break;
            }
            const Models::ShopItem* order = BackendServices::CommonData().Orders.Find("chest_" + _kind);
            const auto* price = order ? dynamic_cast<const Models::MoneyPrice*>(order->Price.get()) : nullptr;
            if (!price) break;
            buyButton->Init(order->Price);
            // The handler captures its own copy of the price, so it does not depend on the local
            // pointer when the button is pressed later.
            UIServices::UIManager().Bind(buyButton->button, UIEnums::UIChestView_BuyButton,
                                         [this, price = *price] { BuyChest(price); });
            buyButton->GetNode().SetActive(true);
            break;
        }
        case ChestsType::bronze: {
            inactiveOpenButton->GetNode().SetActive(true);
            if (chest) SetPointInfo(chest->Bonus);
            if (BackendEx::GetBronzeChestCommercialTimeLeft().TotalSeconds() < 1) {
                openButton->GetNode().SetActive(true);
                inactiveOpenButton->GetNode().SetActive(false);
            } else {
                ShowTimeLeft();
                _timer = Boot::OnSecondTick().Subscribe([this](int second) { UpdateTimer(second); });
            }
            // A held chest overrides the countdown: the open button is shown even while the free
            // chest is still waiting.
            if (count > 0) {
                openButton->GetNode().SetActive(true);
                inactiveOpenButton->GetNode().SetActive(false);
            }
            break;
        }
    }
}

// Without a view, or with a value of zero or less, the panel stays hidden as FullReset left it.
// The value also picks the ending of the text's key, so that the wording fits the number.
void UIChestView::SetPointInfo(const Models::RewardPtr& bonus) {
    const IRewardView* view = ViewOf(bonus);
    if (!view || view->GetValue() <= 0) return;
    const int value = view->GetValue();
    pointInfo->SetActive(true);
    pointInfoText->SetText(fmt::format("<color=#ffc54f>+{}</color> {}", value,
                                       Loc("popup_open_chest_vip_points" + UIAssistent::GetMultiPrefix(value))));
}

void UIChestView::ShowTimeLeft() {
    inactiveOpenText->SetText(Utils::ClockTimeStr(BackendEx::GetBronzeChestCommercialTimeLeft()));
}

void UIChestView::UpdateTimer(int) {
    if (BackendEx::GetBronzeChestCommercialTimeLeft().TotalSeconds() > 0) return ShowTimeLeft();
    auto& ui = UIServices::UIManager();
    // Ticks go on after the time has run out, so the binding is looked up first and made only once
    // per opening.
    if (!ui.Bindings().contains({UIEnums::UIChestView_RewardForCommercial, 0}))
        ui.Bind(openButton, UIEnums::UIChestView_RewardForCommercial, [this] { TakeRewardForCommercial(); });
    openButton->GetNode().SetActive(true);
    inactiveOpenButton->GetNode().SetActive(false);
}

void UIChestView::TakeRewardForCommercial() {
    BackendServices::Backend().RewardForCommercial({});
}

}  // namespace Quorvane

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/actions/Actions.h"
#include "base/Log.h"
#include "core/localization/Localization.h"
#include "model/PlayerData.h"
#include "model/json/Json.h"
#include "model/rules/Price.h"
#include "model/state/Player.h"
#include "platform/tween/Animator.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/framework/widgets/UIAssistent.h"
#include "ui/shop/UIBuyController.h"
#include "ui/shop/UIChestContentPrfb.h"
#include "ui/shop/UIChestView.h"
#include "ui/shop/UIPriceButton.h"

namespace Quorvane {

namespace {

/// The gap between two cards of the line, which the near miss counts on.
constexpr float CardSpacing = 20;
/// Keeps the stop this far inside the won card's edges.
constexpr float StopMargin = 10;
constexpr float SlideRate = 1.5f;

}  // namespace

void UIChestView::BuyChest(const Models::MoneyPrice& price) {
    if (!price.Check(BackendServices::PlayerData())) {
        if (price.Kind == Models::MoneyKinds::Silver)
            return UIBuyController::NotEnoughMoney(price, [this, price] { BuyChest(price); });
        UIBuyController::ShowNoMoneyDialog(price.Kind);
        return Hide();
    }
    UISound::Post("UI_ClickBuy");
    buyButton->button->SetInteractable(false);
    const Models::BuyItemActionData data{Models::ShopNames::Orders, "chest_" + _kind};
    BuyItemAction(BackendServices::PlayerData(), data)
        .Execute(BackendServices::Backend(), Guard([this, price](const Models::TransactionResult& result) {
                     if (!result.Success) return;
                     AnalyticsData::ChangeMoney("buy/chest/" + _kind, "buy", price, GetNode().Name());
                     OpenChest();
                 }),
                 true);
}

void UIChestView::OpenChestAction() {
    const bool commercial =
        _type == ChestsType::bronze && BackendServices::PlayerData().HasUser() && HeldChests(_type) == 0;
    if (!commercial) return OpenChest();
    BackendServices::Backend().RewardForCommercial(Guard([this](const Models::TransactionResult& result) {
        if (!result.Success) return Log::Info("Can't open commercial chest. Reason = {}", result.Message);
        openButton->SetInteractable(false);
        OpenChest();
    }));
}

void UIChestView::OpenChest() {
    UISound::Post("UI_ChestOpen");
    animator->SetTrigger("OpenChestFast");
    vipProgress->SetActive(false);
    pointInfo->SetActive(false);
    // Nothing more is bought or opened on this screen until it is prepared again.
    openButton->GetNode().SetActive(false);
    inactiveOpenButton->GetNode().SetActive(false);
    buyButton->GetNode().SetActive(false);
}

void UIChestView::StartSpinAnimationEvent() {
    Spin();
}

void UIChestView::Spin() {
    UISound::Post("UI_ChestRoulette");
    UIServices::UI().PauseMoneyUpdate = true;
    // The variants as they stand before the opening: a won ship leaves the list as it is awarded.
    _variants =
        _rouletteData ? _rouletteData->GetVariants(BackendServices::PlayerData()) : Models::RouletteReward::Variants{};
    Quorvane::OpenChestAction(BackendServices::PlayerData(), {_kind, force})
        .Execute(BackendServices::Backend(),
                 Guard([this](const Models::TransactionResult& result) { SpinCallback(result); }), false);
}

void UIChestView::SpinCallback(const Models::TransactionResult& result) {
    Log::Info("SpinCallback result = {}", Json::Serialize(result));
    force = false;
    if (result.Info.IsNull()) return Log::Error("Lags. Try open chest again!");
    const Models::JsonView reward = result.Info.Find(Models::OutcomeKeys::Reward);
    if (reward.IsNull()) return Log::Error("DOESNT CONTAINS REWARD, SORRY(");

    const int index = Json::ToObject<int>(reward);
    float stop = 0;
    for (const auto& [changed, value] : result.Result.Members()) {
        const std::string path(changed);
        if (path.find("chest") != std::string::npos) continue;
        const auto entry = _resorceViewData.find(path);
        if (entry == _resorceViewData.end()) continue;
        const ResourceViewData& data = entry->second;
        resultPicture->SetSprite(data.icon);

        const Models::WeightReward* prize = WonVariant(result, index);
        if (!prize) {
            Log::Error("The chest's answer names variant {} of {}", index, _variants.size());
            continue;
        }
        const auto* view = prize->Reward->As<IRewardView>();
        if (!view) continue;
        const int amount = view->GetValue();
        AnalyticsData::ChestOpen(_kind, view->GetFullType() + "/" + std::to_string(amount));
        if (view->GetType() == "money") {
            Models::MoneyPrice gained(view->GetKind(), -amount);
            gained.Type = view->GetType();
            AnalyticsData::ChangeMoney("open_chest/" + _kind, "open_chest", gained, GetNode().Name());
        }

        // Folded away until the line stops; the reward's animation puts it in the place of the contents and unfolds it.
        specialResultPanel->SetLocalScale(Vec3(0, 0, 1));
        if (data.kind == "ship") {
            specialResultText->SetText(data.description);
        } else if (data.kind == "premium") {
            specialResultText->SetText(UIAssistent::ConvertSecondsToTimeReduction(amount));
            AnalyticsData::PremiumAdd(amount / 60);
        } else {
            const std::string plural = view->GetMultiContains() ? UIAssistent::GetMultiPrefix(amount) : "";
            specialResultText->SetText(std::to_string(amount) + " " +
                                       Loc("popup_open_chest_reward_" + view->GetDescription() + plural));
        }
        _wonKey = path;

        const auto card = _rewardItemList.find(path);
        if (card == _rewardItemList.end() || !card->second) continue;
        Node& won = card->second->GetNode();
        const float width = RectTransform::Of(won).Size().x;
        float position = CardPosition(won);
        if (++_showCnt == _showAdditionalCnt && _additionalItem) {
            _showCnt = 0;
            if (data.kind != "ship") {
                // The near miss: the ship stands just beside the prize.
                _showAdditionalCnt = DrawShowAdditionalCnt();
                const int index = won.SiblingIndex();
                if (_random.Next(2) == 1) {
                    _additionalItem->SetSiblingIndex(index + 1);
                } else {
                    _additionalItem->SetSiblingIndex(index);
                    position += RectTransform::Of(*_additionalItem).Size().x + CardSpacing;
                }
            }
        }
        const float spread = std::max(width / 2 - StopMargin, 0.f);
        stop = position + _random.Range(-spread, spread);
    }
    skipButton->GetNode().SetActive(true);
    _spinRoutine = StartRoutine(Spiner(-stop));
}

const Models::WeightReward* UIChestView::WonVariant(const Models::TransactionResult& result, int index) const {
    const Models::WeightReward* listed = index >= 0 && index < std::ssize(_variants) ? _variants[index].get() : nullptr;
    // The index counts among the variants of whoever rolled: the copy at the answer, or the backend where the copy's
    // list could not give its prize, and a purchase that crossed the opening may have changed either list since the
    // spin. The place in the roulette's own list names the prize all the same; it is the listed one when they agree.
    const Models::JsonView place = result.Info.Find(Models::OutcomeKeys::Variant);
    if (place.IsNull() || !_rouletteData) return listed;
    const int at = Json::ToObject<int>(place);
    const auto& all = _rouletteData->Rewards;
    const auto* placed =
        at >= 0 && at < std::ssize(all) ? dynamic_cast<const Models::WeightReward*>(all[at].get()) : nullptr;
    return placed ? placed : listed;
}

float UIChestView::CardPosition(Node& card) const {
    // The line lays its cards out from its left end, with a fixed gap.
    float x = 0;
    for (int i = 0; i < _rtRewardLine->ChildCount(); ++i) {
        Node& child = _rtRewardLine->Child(i);
        if (!child.IsActive()) continue;
        const float width = RectTransform::Of(child).Size().x;
        if (&child == &card) return x + width / 2;
        x += width + CardSpacing;
    }
    return x;
}

Routine UIChestView::Spiner(float x) {
    auto& line = RectTransform::Of(*_rtRewardLine);
    const Vec2 target{x, line.AnchoredPosition().y};
    while (glm::distance(line.AnchoredPosition(), target) > 1) {
        const float step = std::min(Host().Time().delta * SlideRate, 1.f);
        line.SetAnchoredPosition(glm::mix(line.AnchoredPosition(), target, step));
        co_await Wait::EndOfFrame();
    }
    line.SetAnchoredPosition(target);
    skipButton->GetNode().SetActive(false);
    UISound::Post("UI_ChestReward");
    animator->SetTrigger("Reward");
    animator->SetBool("AnimBG", true);
}

void UIChestView::Skip() {
    animator->SetTrigger("RewardFast");
    _spinRoutine.Stop();
    skipButton->GetNode().SetActive(false);
    UISound::Post("UI_ClickButton");
    UISound::Post("UI_ChestReward");
}

void UIChestView::ShowGetButton() {
    getButton->GetNode().SetActive(true);
}

}  // namespace Quorvane

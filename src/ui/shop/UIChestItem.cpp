/*
 * Drives the bank's chest cards, which show what the player holds and lead to the shared chest
 * screen. A card loads its text template on start and then calls the virtual Init, which binds the
 * buttons and follows the player data. Each refresh of the held count ends in the OnUpdateRemain
 * hook, where the buying and the free card choose the button to show. The points card stands
 * outside this hierarchy and draws its bar from the same HeldChests count.
 */
#include "ui/shop/UIChestItem.h"

#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/state/Player.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/shop/UIBuyController.h"

namespace Quorvane {

namespace {

/// So few points would hardly show on the card's bar.
constexpr int VipCardBarLeast = 45;

void OpenScreen(ChestsType type, bool fast) {
    UIServices::UI().ChestView->Init(type, fast, false);
}

}  // namespace

void UIChestItem::OnStart() {
    _id = ++_count;
    Boot::Localization().OnChanged.Add(this, &UIChestItem::UpdateLocalization);
    // The template has to be loaded before Init, which formats the count's text from it.
    UpdateLocalization();
    Init();
}

void UIChestItem::OnDestroy() {
    --_count;
}

void UIChestItem::Init() {
    UIServices::UIManager().Bind(
        _previewBtn, UIEnums::UIChestItem_PreviewInit, [this] { OpenScreen(_type, false); }, _id);
    _kind = ChestKind(_type);
    _remainPath = "chests/" + _kind;
    UIServices::UIManager().Bind(_openBtn, UIEnums::UIChestItem_OpenInit, [this] { OpenScreen(_type, true); }, _id);
    UpdateRemainingAmount();
    // Only a change at this card's own path, such as "chests/gold", refreshes the count.
    BackendServices::PlayerData().OnUpdate.Add(*this, [this](const std::string& path) {
        if (path == _remainPath) UpdateRemainingAmount();
    });
}

void UIChestItem::UpdateLocalization() {
    _remianTxtLoc = Loc(_remainLocCode);
    _remainsTxt->SetText(Format(_remianTxtLoc, _remain));
}

// The hook runs last, so that overrides read the new _remain. At zero the label is hidden and its
// old text is left as it was.
void UIChestItem::UpdateRemainingAmount() {
    _remain = HeldChests(_type);
    _remains->SetActive(_remain >= 1);
    if (_remain >= 1) _remainsTxt->SetText(Format(_remianTxtLoc, _remain));
    OnUpdateRemain();
}

void UIChestBuyItem::Init() {
    UIChestItem::Init();
    const Models::ShopItem* order = BackendServices::CommonData().Orders.Find("chest_" + _kind);
    // Without an order, or with a price that is not money, _price stays empty: the button then
    // reads "--" and BuyItem returns at once.
    const auto* price = order ? dynamic_cast<const Models::MoneyPrice*>(order->Price.get()) : nullptr;
    if (price) _price = *price;
    UIServices::UIManager().Bind(_buyBtn, UIEnums::UIChestBuyItem_Buy, [this] { BuyItem(); }, ++_counter);
    _buyBtnTxt->SetText(_price ? std::to_string(_price->Value) : "--");
    if (_price) _buyBtnImg->SetSprite(PresentationServices::ViewData().GetNamedIcon(_price->Kind + "_price"));
    OnUpdateRemain();
}

// Shows exactly one of the two buttons: buying at a count of zero, opening from one upwards. The
// base Init already calls this, before the price has been read, so it must not depend on _price.
void UIChestBuyItem::OnUpdateRemain() {
    if (!_buyBtn) return;
    _buyBtn->GetNode().SetActive(_remain <= 0);
    _openBtn->GetNode().SetActive(_remain > 0);
}

void UIChestBuyItem::BuyItem() {
    if (!_price) return;
    if (!_price->Check(BackendServices::PlayerData())) return NotEnoughMoney();
    UIServices::BuyController().BuyProductForVirtual(
        "chest_" + _kind, Guard([this](const Models::TransactionResult& result) {
            if (!result.Success) return;
            AnalyticsData::ChangeMoney("buy/chest/" + _kind, "buy", *_price, GetNode().Name());
            for (const auto& [path, value] : result.Result.Members())
                Log::Info("{0} buy chest result: key = {1}, value = {2}", GetNode().Name(), path, value.Dump());
            OpenScreen(_type, true);
        }));
}

// Passes BuyItem as the continuation, so a retry checks the price against the player's data again.
// It dereferences _price, which BuyItem has found set before calling.
void UIChestBuyItem::NotEnoughMoney() {
    UIBuyController::NotEnoughMoney(*_price, [this] { BuyItem(); });
}

void UIChestFreeItem::OnEnable() {
    UIChestItem::OnEnable();
    // _kind is empty until Init has run, so an enable before that does nothing more here. Later
    // ones restart the countdown that OnDisable ended.
    if (_type == ChestsType::bronze && !_kind.empty()) OnUpdateRemain();
}

void UIChestFreeItem::OnDisable() {
    _timer.Dispose();
    UIChestItem::OnDisable();
}

void UIChestFreeItem::OnUpdateRemain() {
    // Dropping the old subscription first keeps at most one tick handler, however often the count
    // is refreshed.
    _timer.Dispose();
    if (_remain > 0) {
        _chestTimer->SetActive(false);
        _openBtn->GetNode().SetActive(true);
        return;
    }
    CheckTimer();
}

void UIChestFreeItem::CheckTimer() {
    const TimeSpan left = BackendEx::GetBronzeChestCommercialTimeLeft();
    if (left.TotalSeconds() <= 0) {
        _chestTimer->SetActive(false);
        _openBtn->GetNode().SetActive(true);
        return;
    }
    _chestTimer->SetActive(true);
    _openBtn->GetNode().SetActive(false);
    _chestTimerTxt->SetText(Utils::ClockTimeStr(left));
    _timer = Boot::OnSecondTick().Subscribe([this] { UpdateTimer(); });
}

void UIChestFreeItem::UpdateTimer() {
    const TimeSpan left = BackendEx::GetBronzeChestCommercialTimeLeft();
    if (left.TotalSeconds() > 0) return _chestTimerTxt->SetText(Utils::ClockTimeStr(left));
    _openBtn->GetNode().SetActive(true);
    _chestTimer->SetActive(false);
}

void UIChestProgressItem::Init() {
    UIServices::UIManager().Bind(_previewBtn, UIEnums::UIChestProgressItem_PreviewInit,
                                 [this] { OpenScreen(_type, false); });
    _kind = ChestKind(_type);
    UIServices::UIManager().Bind(_openBtn, UIEnums::UIChestProgressItem_OpenInit, [this] {
        UIServices::BuyController().BuyProductForVirtual(
            "chest_" + _kind, Guard([this](const Models::TransactionResult& result) {
                if (result.Success) return OpenScreen(_type, true);
                Log::Info("Could not buy Chest {}, reason = {}", _kind, result.Message);
            }));
    });
    const Models::ChestData* chest = BackendServices::CommonData().Chests.Find(_kind);
    const auto* price = chest ? dynamic_cast<const Models::ChestPrice*>(chest->Price.get()) : nullptr;
    progressPrice = price ? price->Value : 0;
    UpdateProgress();
    // No path is compared here, unlike on the other cards: each player update redraws the
    // progress.
    BackendServices::PlayerData().OnUpdate.Add(*this, [this] { UpdateProgress(); });
}

void UIChestProgressItem::UpdateProgress() {
    const int have = HeldChests(_type);
    _progressTxt->SetText(fmt::format("{}/{}", std::min(have, progressPrice), progressPrice));
    _unactiveBtn->GetNode().SetActive(have < progressPrice);
    _openBtn->GetNode().SetActive(have >= progressPrice);
    // The text keeps the true count while the bar has a least length. With 10 points of 200 the
    // text reads "10/200", but the bar is filled to 45/200, or 0.225; with no points it stays
    // empty.
    const int shown = have >= VipCardBarLeast ? have : have > 0 ? VipCardBarLeast : 0;
    _progress->SetFillAmount(progressPrice > 0 ? std::clamp(float(shown) / float(progressPrice), 0.f, 1.f) : 0.f);
}

}  // namespace Quorvane

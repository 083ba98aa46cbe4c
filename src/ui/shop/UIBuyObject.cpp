/*
 * Drives the shop cards that sell one item for game currency. Init finds the item by its code
 * name, takes its price and binds the button; a click goes to Buy, which checks the price against
 * the player and then has UIBuyController send the order. When money is short, Buy itself is
 * passed on as the retry. Counted cards add a held number, which Show sets up and UpdateRemains
 * refreshes after a purchase and on each later enabling. Their Init must prepare the pack size and
 * figures before it calls Show.
 */
#include "ui/shop/UIBuyObject.h"

#include "backend/BackendServices.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "model/rules/Reward.h"
#include "model/state/Player.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISound.h"
#include "ui/framework/rewards/IRewardView.h"
#include "ui/shop/UIBuyController.h"

namespace Quorvane {

namespace {

/// "5" before the name of a pack of five; nothing for a pack of one.
std::string PackSize(int value) {
    return value < 2 ? std::string() : std::to_string(value);
}

std::string Named(const std::string& count, const std::string& nameKey) {
    return count.empty() ? Loc(nameKey) : count + " " + Loc(nameKey);
}

}  // namespace

void UIBuyObject::Init() {
    _buttonId = ++_count;
    UIServices::UIManager().Bind(
        _buyBtn, UIEnums::UIBuyObject_Buy,
        [this] {
            Buy({});
            UISound::Post("UI_ClickBuy");
        },
        _buttonId, {}, _waitHandle);
}

// An unknown code name disables the card and throws before the button is bound, so no click can
// reach Buy without a product. The derived Init methods run this first because they read
// `_product`.
void UIInternalBuyObject::Init() {
    _product = BackendServices::CommonData().Orders.Find(_codeName);
    if (!_product) {
        SetEnabled(false);
        throw std::runtime_error("Item " + _codeName +
                                 " not found in Market. I'm Game object by name : " + GetNode().Name());
    }
    // Another type of price, or none, leaves `_price` empty: the cards then show "--", and a click
    // buys nothing.
    const auto* money = dynamic_cast<const Models::MoneyPrice*>(_product->Price.get());
    if (money) _price = *money;
    if (_priceIcon && _price)
        _priceIcon->SetSprite(PresentationServices::ViewData().GetNamedIcon(_price->Kind + "_price"));
    UIBuyObject::Init();
}

void UIInternalBuyObject::Buy(std::function<void()> done) {
    if (!_price || !_price->Check(BackendServices::PlayerData())) return NotEnoughMoney(std::move(done));
    const IRewardView* view = ViewOf(_product->Reward);
    const std::string type = _product->Reward ? _product->Reward->Type : "";
    const std::string path = "buy/" + type + "/" + (view ? view->GetKind() : "");
    UIServices::BuyController().BuyProductForVirtual(
        _codeName, Guard([this, done, path, type, view](const Models::TransactionResult& result) {
            // `done` runs after a failure too; only the analytics depend on success.
            if (result.Success) {
                const bool money = type == Models::RewardTypes::Money;
                AnalyticsData::ChangeMoney(path, money ? "convert" : "buy", *_price, GetNode().Name());
                if (money && view) {
                    // A gain is reported as a negative price: an item of 20 gold that gives 500
                    // silver records 20 gold as "convert", then -500 silver as "buy".
                    AnalyticsData::ChangeMoney(path, "buy", Models::MoneyPrice(view->GetKind(), -view->GetValue()),
                                               GetNode().Name());
                }
            }
            if (done) done();
        }));
}

void UIInternalBuyObject::NotEnoughMoney(std::function<void()> done) {
    if (!_price) return;
    // The retry checks the price again in Buy, so a player who is still short comes back here.
    UIBuyController::NotEnoughMoney(*_price, [this, done] { Buy(done); });
}

// UpdateLocalization must precede UpdateRemains, which formats the text it loads. `_init` comes
// last, so that OnEnable leaves the count alone until the texts exist.
void UICountedShopItem::Show() {
    _priceTxt->SetText(_price ? std::to_string(_price->Value) : "--");
    Boot::Localization().OnChanged.Add(this, &UICountedShopItem::UpdateLocalization);
    UpdateLocalization();
    UpdateRemains();
    _init = true;
}

void UICountedShopItem::OnEnable() {
    UIInternalBuyObject::OnEnable();
    if (_init) UpdateRemains();
}

void UICountedShopItem::UpdateLocalization() {
    _offerNameTxt->SetText(Named(_count, _nameLocCode));
    _remianTxtLoc = Loc(_remainLocCode);
    _remainsTxt->SetText(Format(_remianTxtLoc, _remain));
}

void UICountedShopItem::UpdateRemains() {
    _remain = Held();
    _remainsTxt->SetText(Format(_remianTxtLoc, _remain));
}

void UICountedShopItem::Buy(std::function<void()>) {
    UIInternalBuyObject::Buy([this] { UpdateRemains(); });
}

void UIConsumableShopItem::Init() {
    UIInternalBuyObject::Init();
    _reward = ViewOf(_product->Reward);
    _count = PackSize(_reward ? _reward->GetValue() : 0);
    if (_icon && _reward) _icon->SetSprite(_reward->GetIcon());
    // The first consumable whose name contains the reward's kind supplies the figures; without a
    // match they keep their values. Bombs are passed over, as their description takes no figures.
    if (_type != _consumableType::Bombs && _reward) {
        for (const auto& resource : BackendServices::CommonData().Resources.Consumables) {
            if (!Strings::Contains(resource.Name, _reward->GetKind())) continue;
            _amount = resource.Amount;
            _duration = resource.Duration;
            break;
        }
    }
    Show();
}

void UIConsumableShopItem::UpdateLocalization() {
    _descriptionTxt->SetText(_type == _consumableType::Bombs ? Loc(_descriptionLocCode)
                                                             : Loc(_descriptionLocCode, _amount, _duration));
    UICountedShopItem::UpdateLocalization();
}

int UIConsumableShopItem::Held() const {
    const auto& player = BackendServices::PlayerData().Player();
    // A new type needs its own case, or its card would always show 0.
    switch (_type) {
        case _consumableType::RepeatHull: return player.Consumables.Plank;
        case _consumableType::RepeatSail: return player.Consumables.Sailcloth;
        case _consumableType::SpeedBuff: return player.Consumables.SpeedBuff;
        case _consumableType::Bombs: return player.Ammo.Bomb;
    }
    return 0;
}

void UIAmmoShopItem::Init() {
    UIInternalBuyObject::Init();
    const auto* ammo = dynamic_cast<const Models::AmmoReward*>(_product->Reward.get());
    _count = PackSize(ammo ? ammo->Value : 0);
    const IRewardView* view = ViewOf(_product->Reward);
    if (_icon && ammo && view) _icon->SetSprite(view->GetIcon());
    Show();
}

int UIAmmoShopItem::Held() const {
    return BackendServices::PlayerData().Player().Ammo.Bomb;
}

// Both texts are bare numbers, so there is no listening for a change of language.
void UIResourceShopItem::Init() {
    UIInternalBuyObject::Init();
    _priceTxt->SetText(_price ? std::to_string(_price->Value) : "--");
    const IRewardView* view = ViewOf(_product->Reward);
    _offerTxt->SetText(view ? std::to_string(view->GetValue()) : "");
}

}  // namespace Quorvane

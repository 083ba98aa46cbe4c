/*
 * Fills a ship's card from the ship data, the shipyard's item and the player's document, and
 * empties it again for its pool. SetShipID is the way in: it stores the id, renews the
 * subscriptions and has RefreshData redraw the card. Later changes to the player's document arrive
 * in OnPlayerDataUpdate and repeat that redraw for the stored id. The toggle drives the animator
 * and, when switched on, tells the card's listeners which ship was picked. The card for the choice
 * of a ship wraps such a card and decides whether its toggle can be used.
 */
#include "ui/shipyard/UITreeShipyardShipSlot.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/util/Utils.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/shipyard/ShipParamsForUI.h"

namespace Quorvane {

namespace {

constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};

// No price gives an empty text, a money price its amount, such as "1500", and any other kind of
// price the name of its type.
std::string PriceText(const Models::PricePtr& price) {
    if (!price) return {};
    const auto* money = price->As<Models::MoneyPrice>();
    return money ? std::to_string(money->Value) : price->Type;
}

}  // namespace

void UITreeShipyardShipSlotPoolController::OnTakenFromPool() {
    PoolObjectController::OnTakenFromPool();
    GetComponent().ItemToggle->SetIsOn(false);
}

void UITreeShipyardShipSlotPoolController::BeforeReturnToPool() {
    UITreeShipyardShipSlot& card = GetComponent();
    card.SetToggleGroup(nullptr);  // A group would keep its last card on.
    card.ItemToggle->SetIsOn(false);
    card.ForceSetAnimator(false);
    // Without an id this ends both subscriptions, so a card waiting in the pool neither redraws on
    // the player's updates nor answers its toggle.
    card.SetShipID(std::nullopt);
    PoolObjectController::BeforeReturnToPool();
    if (_returnedItemsParent) GetNode().SetParent(_returnedItemsParent.Get());
}

void UITreeShipyardShipSlot::SetShipID(std::optional<int> shipId) {
    _shipID = shipId;
    // Removing before adding keeps the card at one subscription each, however often it is given a
    // ship. Whoever else listens to the toggle has to subscribe after this call.
    ItemToggle->ValueChanged.Clear();
    BackendServices::PlayerData().OnUpdate.RemoveAll(*this);
    if (shipId) {
        BackendServices::PlayerData().OnUpdate.Add(this, &UITreeShipyardShipSlot::OnPlayerDataUpdate);
        ItemToggle->ValueChanged.Add(this, &UITreeShipyardShipSlot::OnItemToggled);
    }
    RefreshData(shipId);
}

void UITreeShipyardShipSlot::SetBackLineMode(BackLineMode mode) {
    SetVisible(leftBackLine, mode == BackLineMode::Left || mode == BackLineMode::Both);
    SetVisible(rightBackLine, mode == BackLineMode::Right || mode == BackLineMode::Both);
}

UITreeShipyardShipSlotPoolController& UITreeShipyardShipSlot::PoolController() const {
    return GetNode().Require<UITreeShipyardShipSlotPoolController>();
}

void UITreeShipyardShipSlot::SetShortenName(bool shorten) {
    _shortenName = shorten;
    UpdateName(_shipID);
}

// "Northern Star" becomes "Northern", "Queen of the North" becomes "Queen North", and a single
// word stays as it is.
std::string UITreeShipyardShipSlot::ShortName(const std::string& name) {
    const auto words = Strings::Split(name, ' ');
    if (words.size() < 2) return name;
    return words.size() == 2 ? words.front() : words.front() + " " + words.back();
}

void UITreeShipyardShipSlot::RefreshData(std::optional<int> shipId) {
    // Without a ship only the panel is hidden; the texts and sprites keep their last values until
    // the next ship replaces them.
    shipInfoPanel->SetActive(shipId.has_value());
    if (!shipId) return;
    const auto* data = BackendServices::CommonData().GetShipDataSafe(*shipId);
    const auto* item = ShipHelper::FindShipyardItem(*shipId);
    if (!data || !item) return;

    const ShipPriceType priceType = ShipHelper::GetPriceTypeByShip(*item);
    SetBackgroundAndShadow(priceType);

    const bool owned = BackendServices::Backend().HasShip(*shipId);
    SetVisible(pricesBack, !owned);
    SetVisible(pricesBlock, !owned);
    SetVisible(notOwnedBackOverlay, !owned);
    SetVisible(ownedTickImage, owned);

    shipClassImage->SetSprite(PresentationServices::ViewData().ShipType(data->Category).right);
    UpdateName(shipId);
    shipImage->SetSprite(PresentationServices::ViewData().ShipIcon(*shipId));
    if (shipRankText) shipRankText->SetText(Utils::ArabicNumToRomanText(data->Rank));
    priceValueText->SetText(PriceText(item->Price));
    ColorizeByPriceType(priceType);

    if (!item->Condition) Log::Warning("Ship id = {} have Condition == null!", *shipId);
    // Owning the ship outweighs the condition: an owned ship is not shown as locked even if the
    // player no longer meets it.
    ColorizeByLocked(!owned && !Models::Holds(item->Condition, BackendServices::PlayerData()));
    powerOfShipText->SetText(std::to_string(ShipParamsForUI::GetPower(BackendServices::PlayerData(), *shipId)));
    // ColorizeByPriceType and ColorizeByLocked have just given the texts their usual colours, so a
    // grey card must be greyed again after them.
    if (_material == SpriteMaterial::Grayscale) SetTextColor(Grey);
}

void UITreeShipyardShipSlot::UpdateName(std::optional<int> shipId) {
    const std::string name = shipId ? BackendServices::Backend().GetShipName(*shipId) : std::string();
    nameOfShipText->SetText(_shortenName ? ShortName(name) : name);
}

void UITreeShipyardShipSlot::SetBackgroundAndShadow(ShipPriceType priceType) {
    // Only gold gets the premium look; every other price type falls back to the normal one, here
    // and in ColorizeByPriceType.
    const bool premium = priceType == ShipPriceType::Gold;
    SetVisible(normalBack, !premium);
    SetVisible(normalShadow, !premium);
    SetVisible(premiumBack, premium);
    SetVisible(premiumShadow, premium);
}

void UITreeShipyardShipSlot::ColorizeByPriceType(ShipPriceType priceType) {
    const bool premium = priceType == ShipPriceType::Gold;
    const Color header = premium ? premiumHeaderColor : normalHeaderColor;
    shipClassImage->SetColor(header);
    nameOfShipText->SetColor(header);
    if (shipRankText) shipRankText->SetColor(header);
    priceValueText->SetColor(premium ? premiumPriceColor : normalPriceColor);
    priceTypeImage->SetSprite(PresentationServices::ViewData().GetNamedIcon(premium ? "gold_price" : "silver_price"));
}

void UITreeShipyardShipSlot::ColorizeByLocked(bool isLocked) {
    lockedOverlay->SetActive(isLocked);
    const Color power = isLocked ? lockedPowerColor : normalPowerColor;
    powerOfShipIcon->SetColor(power);
    powerOfShipText->SetColor(power);
}

void UITreeShipyardShipSlot::SetSpritesMaterial(SpriteMaterial material) {
    // Remembered because the flag below reaches only the images; RefreshData reads it to grey the
    // texts after each redraw.
    _material = material;
    for (const auto& image : {shipImage, shipClassImage, normalBack, premiumBack, pricesBack, powerOfShipIcon}) {
        image->grey = material == SpriteMaterial::Grayscale;
    }
}

void UITreeShipyardShipSlot::SetTextColor(Color color) {
    for (const auto& text : {nameOfShipText, powerOfShipText, shipRankText}) {
        if (text) text->SetColor(color);
    }
}

void UITreeShipyardShipSlot::ForceSetAnimator(bool isOn) {
    // The flag and the state have to agree. With Play alone, the layout's transitions would see
    // the old flag and lead the animator back.
    toggleFXAnimator->SetBool(IsOn, isOn);
    toggleFXAnimator->Play(isOn ? "ToggledOn" : "ToggledOff");
}

void UITreeShipyardShipSlot::OnItemToggled(bool isOn) {
    toggleFXAnimator->SetBool(IsOn, isOn);
    // Switching off only animates, so listeners hear of a card being picked but not of it being
    // released.
    if (isOn) shipIdToggled.Raise(_shipID);
}

void UITreeShipyardShipSlot::OnPlayerDataUpdate(const std::string& path) {
    if (ShipParamsForUI::AffectsShips(path)) ForceRefresh();
}

void UITreeChooseShipSlot::SetDeath(bool dead) {
    // Sets the choice outright, so SetDeath(false) after SetGray makes the card choosable again.
    // For a ship that is not allowed, call SetGray last.
    CanChoose = !dead;
    deathShip->SetActive(dead);
    ShipSlot->ItemToggle->SetInteractable(CanChoose);
}

void UITreeChooseShipSlot::SetGray() {
    CanChoose = false;
    ShipSlot->ItemToggle->SetInteractable(false);
    ShipSlot->SetSpritesMaterial(SpriteMaterial::Grayscale);
    ShipSlot->SetTextColor(Grey);
}

}  // namespace Quorvane

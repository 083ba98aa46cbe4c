#pragma once

#include <vector>

#include "core/ModelNames.h"
#include "core/components/BaseBehaviour.h"
#include "model/rest/RestContracts.h"
#include "platform/widgets/AllWidgets.h"
#include "presentation/views/ViewRecords.h"
#include "ui/framework/PopupWindow.h"
#include "ui/framework/rewards/UIRewardsList.h"

namespace Quorvane {

class UIPriceButton;
class UIResorceView;

/// What an offer window is opened with.
struct OfferWindowPopupData : PopupWindowData {
    Rest::OfferDataResponse offer;
};

/// A popup that sells one of the backend's offers for game currency. Each kind of reward has its own window.
class OfferWindow : public PopupWindow<OfferWindowPopupData> {
public:
    // Set by the layout.
    Ref<Text> title;
    Ref<Text> description;
    Ref<UIPriceButton> buyButton;
    Ref<Button> skipButton, hideButton, backButton;

    // The queue's own entry, which the offer's Init below would hide.
    using PopupWindow<OfferWindowPopupData>::Init;

    virtual OfferWindowType Type() const = 0;
    const Rest::OfferDataResponse& Offer() const { return offerData; }

protected:
    void OnCreate() override;
    void Init(const OfferWindowPopupData& data) override;
    void Hide() override;
    virtual void Init(const Rest::OfferDataResponse& offer) = 0;
    virtual void OnSuccessBought(const Models::TransactionResult& result) = 0;

    Rest::OfferDataResponse offerData;

private:
    void OnBuyButtonClicked();
    void BuyForMoney();
    void BuyOffer(const std::string& offerId);
    void OnOfferBought(const Models::TransactionResult& result);
};

enum class MoneyOfferType { None, Silver, Gold, Point };

struct MoneyOfferViewData {
    MoneyOfferType type{};
    Sprite icon;
    std::string descriptionKey;
};

class MoneyOfferWindow final : public OfferWindow {
public:
    // Set by the layout.
    Ref<Image> _icon;
    Ref<TextReward> _reward;
    std::vector<MoneyOfferViewData> _viewData;

    OfferWindowType Type() const override { return OfferWindowType::Money; }

protected:
    void Init(const Rest::OfferDataResponse& offer) override;
    void OnSuccessBought(const Models::TransactionResult&) override {}
};

class SilverGoldOfferWindow final : public OfferWindow {
public:
    Ref<TextReward> _reward1, _reward2;  // Set by the layout.

    OfferWindowType Type() const override { return OfferWindowType::SilverGold; }

protected:
    void Init(const Rest::OfferDataResponse& offer) override;
    void OnSuccessBought(const Models::TransactionResult&) override {}
};

/// The picture, class, name and rank of an offered ship.
struct ShipBlock {
    Ref<Image> _shipCategory, _shipIcon, _shipBackground;
    Ref<Text> _shipName, _shipRank;

    /// False, with the error logged, for a ship that the data lacks.
    bool Fill(int shipId, const Models::PricePtr& offerPrice, const std::string& offerId);
};

class ShipOfferWindow final : public OfferWindow {
public:
    ShipBlock ship;  // Set by the layout.

    OfferWindowType Type() const override { return OfferWindowType::Ship; }

protected:
    void Init(const Rest::OfferDataResponse& offer) override;
    void OnSuccessBought(const Models::TransactionResult& result) override;
};

/// Stores in a pack: a tile for each.
class ConsumablesOfferWindow final : public OfferWindow {
public:
    Ref<UIResorceView> rewards;  // Set by the layout.

    OfferWindowType Type() const override { return OfferWindowType::Consumable; }

protected:
    void Init(const Rest::OfferDataResponse& offer) override;
    void OnSuccessBought(const Models::TransactionResult&) override {}
};

class ShipAndMoneyOffer final : public OfferWindow {
public:
    // Set by the layout.
    ShipBlock ship;
    Ref<TextReward> _rewardSilver, _rewardGold;

    OfferWindowType Type() const override { return OfferWindowType::ShipAndMoney; }

protected:
    void Init(const Rest::OfferDataResponse& offer) override;
    void OnSuccessBought(const Models::TransactionResult& result) override;

private:
    int _shipId = 0;
};

/// Says that a ship was bought, to the popup and the port.
void AnnounceBoughtShip(int shipId);

void Lay(MoneyOfferWindow& window, Node& root);
void Lay(SilverGoldOfferWindow& window, Node& root);
void Lay(ShipOfferWindow& window, Node& root);
void Lay(ConsumablesOfferWindow& window, Node& root);
void Lay(ShipAndMoneyOffer& window, Node& root);

}  // namespace Quorvane

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ModelNames.h"
#include "model/rest/RestContracts.h"
#include "model/rest/StaticRecords.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

/// One ship shown in the port with her figures, and her spare parts: how many the shipyard has made, the way there to
/// make more, and a pack of them for gold. Back leads to where the view was opened from.
class UIShipViewFromShipYard : public BaseUICloseable {
public:
    static constexpr char STATIC_DATA_ADDRESS[] = "Api/new/spare_part_prices";
    static constexpr char BUY_DATA_ADDRESS[] = "api/Queue/shipId/buySparePart";

    // Set by the layout.
    Ref<Text> progressBarSparePartsText;
    Ref<Image> progressBarSpareParts;
    Ref<Button> backButton, createSpareParts, buySpareParts;
    Ref<Node> buyAdditionalPartsPanel;
    Ref<Button> buyAdditionalPartsSoft, buttonCancel;
    Ref<Text> buyAdditionalPartsSoftPrice, buyAdditionalPartsSoftPriceCount;
    std::vector<Ref<Image>> shipSprite;
    std::vector<Ref<Text>> shipNameText;
    /// The parts' bar and buttons, hidden for a ship that the shipyard does not build.
    Ref<Node> sparePartsPanel;

    /// The scene may hold the gold purchase still; the code never does.
    bool isBlockUI = false;

    void SetupViewShipYard(int shipId, bool fromMainMenu);
    void RefreshViewShipYard();
    /// -1 reads the parts from the shipyard.
    void SetUI(int currentPartsAmount);
    void SetButtons(bool interactable);
    void BackFromShipView(int shipId, bool forceToShipyard);
    void GetStatic(std::function<void()> callback);
    void BuyForGold();
    void BuyMorePartsSoft();
    void BuyMorePartsShow();
    void BuyMorePartsDisable();
    void CreateMoreParts() { BackFromShipView(shipID, true); }

    int shipID = 0;
    bool weCameFromMainMenu = false;
    bool buyMorePartsShown = false;
    std::string priceGold;
    std::optional<Rest::BuySparePartResponse> response;
    std::optional<std::vector<Rest::SparePartPriceResponse>> staticResponse;
    bool staticWasObtained() const { return staticResponse.has_value(); }

protected:
    void OnSpawn() override;
    void OnHide() override;
    void OnDisable() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    void ShowOffer();
};

void Lay(UIShipViewFromShipYard& view, Node& root);

}  // namespace Quorvane

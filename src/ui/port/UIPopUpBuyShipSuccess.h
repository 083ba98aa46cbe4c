#pragma once

#include <optional>
#include <vector>

#include "platform/widgets/AllWidgets.h"
#include "presentation/views/ViewRecords.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

class UIBrunchAnimation;
class UICrownAnimation;
class UIGetButtonAnimation;
class UIMidlineAnimation;

/// Flies one line of the ship's information in from its start position, later for each further line.
class UIShipInfoAnimation : public Component {
public:
    static constexpr float AnimationDuration = 0.5f;
    static constexpr float AnimationDelay = 0.5f;
    static constexpr float AnimationDelayPerIndex = 0.15f;

    // Set by the layout. The rest position is read at the first reset.
    Ref<RectTransform> _targetRectTransform;
    Ref<CanvasGroup> _canvasGroup;
    Vec2 _startPosition{};

    void Reset();
    void PlayAnimation(int index);
    float StartsAfter(int index) const { return AnimationDelay + AnimationDelayPerIndex * static_cast<float>(index); }

private:
    Routine Play(float delay);

    std::optional<Vec2> _cashedPosition;
};

/// Flies the ship's picture in, then lets its silhouette fade off it.
class UIShipAnimation : public Component {
public:
    static constexpr float AnimationDelay = 0.75f;
    static constexpr float AnimationFlyDuration = 1.0f;
    static constexpr float AnimationShipMaskFadeDuration = 0.5f;
    static constexpr float AnimationShipSiluetFadeDuration = 0.5f;

    // Set by the layout.
    Ref<RectTransform> _targetRectTransform;
    Ref<CanvasGroup> _shipCanvasGroup, _shipSiluetCanvasGroup;
    Ref<Graphic> _shipMask;
    Vec2 _startPosition{};

    void Reset();
    void PlayAnimation();

private:
    Routine Play();

    std::optional<Vec2> _cashedPosition;
};

class UIShadowAnimation : public Component {
public:
    static constexpr float AnimationDelay = 1.0f;
    static constexpr float AnimationFadeDuration = 0.5f;

    Ref<CanvasGroup> _canvasGroup;  // Set by the layout.

    void PlayAnimation();

private:
    Routine Play();
};

/// Conducts the entrance of the ship-bought card. A silver ship plays neither branch nor crown, a gold one the
/// branch, and one with no price of game currency both.
class UIPopUpBuyShipSuccessAnimations : public Component {
public:
    static constexpr float FadeDuration = 0.5f;

    // Set by the layout.
    float _delayBeforeAnimation = 0.5f;
    std::vector<Ref<UIShipInfoAnimation>> _shipInfoAnimations;
    Ref<UIMidlineAnimation> _midlineAnimation;
    Ref<UIShipAnimation> _shipAnimation;
    Ref<UIBrunchAnimation> _brunchAnimation;
    Ref<UICrownAnimation> _uiCrownAnimation;
    Ref<UIShadowAnimation> _shadowAnimation;
    Ref<UIGetButtonAnimation> _uiGetButtonAnimation;
    Ref<CanvasGroup> _mainCanvasGroup;

    void PlayAnimation(ShipRarityColors::PriceRarity priceRarity);
    /// The silhouette that fades off the ship's picture is the same picture in shadow.
    void SetSilhouette(const Sprite& picture);

    /// The entrance that a ship of this shipyard price plays.
    static ShipRarityColors::PriceRarity RarityOf(int shipId);

private:
    Routine Play(ShipRarityColors::PriceRarity priceRarity);
};

/// Greets a ship that the player has just got, and takes the player to her in the port's list.
class UIPopUpBuyShipSuccess : public BaseUICloseable {
public:
    // Set by the layout.
    Ref<UIPopUpBuyShipSuccessAnimations> _uiPopUpBuyShipSuccessAnimations;
    Ref<Button> okButton, backgroundButton;
    Ref<Image> _shipImage, _shipClassImage;
    Ref<Text> _shipNameText, _shipPowerText, _shipRankText;

    void Init(int shipId);
    void ClickOnOk();
    int ShipId() const { return _shipId; }

protected:
    void OnSpawn() override;
    void OnDespawn() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    int _shipId = 0;
};

/// The ship-bought card with its entrance, as the popup and the daily gift's ship window show it; its one button flies
/// in last.
struct ShipBoughtCard {
    Ref<Node> card;
    Ref<UIPopUpBuyShipSuccessAnimations> animations;
    Ref<Button> button;
    Ref<Image> shipImage, shipClassImage;
    Ref<Text> shipNameText, shipPowerText, shipRankText;
};
ShipBoughtCard LayShipBoughtCard(Node& root, std::string_view buttonKey, Sprite buttonIcon);

void Lay(UIPopUpBuyShipSuccess& popup, Node& root);

}  // namespace Quorvane

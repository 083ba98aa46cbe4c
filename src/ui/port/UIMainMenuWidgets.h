#pragma once

#include <array>
#include <functional>

#include "base/Curve.h"
#include "base/DateTime.h"
#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class Tapper;
class UIAbility;
class UIProgressBarMove;

/// Four ways into the shop (sale, chests, consumables, spare parts), each with a badge that is brought up to date
/// every five seconds.
class UIMainMenuSomeButtonsWidget : public BaseObj {
public:
    // Set by the layout.
    Ref<Button> saleButton, chestButton, consumablesButton, shardButton;
    Ref<Image> saleNotifier, chestNotifier, consumablesNotifier, shardNotifier;
    Ref<Text> saleNotifierText, chestNotifierText, consumablesNotifierText, shardNotifierText;

    /// Kept for this run only.
    DateTime lastShardButtonClick;
    bool stopCheck = false;

    void UpdateNotifiers();

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    Routine CheckNotifiers();
};

/// The stocks of sailcloth, speed buffs, planks and bombs. Each opens the bank's items.
class UIMainMenuConsumablesWidget : public Component {
public:
    Ref<UIAbility> _sails, _speed, _hulls, _bombs;  // Set by the layout.

    void UpdateValues();

protected:
    void OnCreate() override;
};

/// The chest button, marked while the free bronze chest can be taken.
class UIMainMenuFreeChestWidget : public Component {
public:
    // Set by the layout.
    Ref<Button> _openChestButton;
    Ref<Node> _freeTextPlace;

    void UpdateAvailableChests(bool freeChestAvailable);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Presents one of four consumables, picked anew at each showing of the menu, and opens the bank's items.
class UIMenuMaterialsButton : public Component {
public:
    enum class MaterialItem { RepHull = 0, RepSails = 1, Speed = 2, Bombs = 3, MaxVal = 4 };

    // Set by the layout; the tapper is on the same node.
    Ref<Image> _repHullImage, _repSailsImage, _bombsImage, _speedImage;
    Ref<Text> _materialNameText, _materialDescText;

    void OnMenuShow();
    void OnMenuHide();
    MaterialItem State() const { return _state; }

private:
    void UpdateImage();
    void UpdateText();
    void GetConsumableParams(const std::string& codeName);

    MaterialItem _state = MaterialItem::RepHull;
    float _consumable_amount = 0;
    float _consumable_duration = 0;
};

/// A panel of the menu and the two places it slides between.
struct UIMainMenuPanelAnimationsHolder {
    Ref<RectTransform> _targetRectTransform;
    /// Where the panel is hidden, as an anchored position.
    Vec2 _targetPosition{};
    /// Where it is shown: recorded by `Init`.
    Vec2 _startPosition{};

    void Init();
    void PlayForwardAnimation(float duration, const Curve& animationCurve);
    void PlayBackwardAnimation(float duration, const Curve& animationCurve);

private:
    void SlideTo(Vec2 position, float duration, const Curve& animationCurve);
};

/// Slides the menu's panels off the screen when another screen takes over, and back.
class UIMainMenuAnimatons : public Component {
public:
    // Set by the layout.
    float _menuDisableDelay = 0.2f;
    float _duration = 0.3f;
    Curve _animationCurve = Curve::Linear({{0, 0}, {1, 1}});
    std::vector<UIMainMenuPanelAnimationsHolder> _leftPanels, _rightPanels, _downPanels, _upPanels;

    /// The callback comes after `_menuDisableDelay`, without waiting for the slides.
    void HideAllPanels(std::function<void()> callback);
    void ShowAllPanels() { PlayAnimation(false); }
    void PlayAnimation(bool isForwardAnimation);

protected:
    void OnCreate() override;
};

/// A panel of an upgrade in progress. It has no behaviour of its own.
class UIMainMenuUpgrades : public BaseUI {
public:
    Ref<Text> headerText, remainingTimeText;
    Ref<UIProgressBarMove> progressBar;
    Ref<Button> skipForAdvertizingButton, skipForGoldButton;
    Ref<Text> skipTimeText, skipPriceText;
};

}  // namespace Quorvane

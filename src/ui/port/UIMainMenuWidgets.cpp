/*
 * Holds the main menu's smaller widgets: shop buttons with notifiers, stock counts, the free
 * chest, a button advertising a material, and the sliding of the menu's panels. Most of them read
 * the player's data and open the bank in a fitting mode. The shop buttons poll for their
 * notifiers, while the stock and free chest widgets are updated from outside. Bindings made when a
 * widget is enabled or shown are released when it is disabled or hidden.
 */
#include "ui/port/UIMainMenuWidgets.h"

#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "base/Random.h"
#include "core/boot/Boot.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "platform/widgets/WidgetTweens.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/UIAbility.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/widgets/SetVisible.h"
#include "ui/framework/widgets/Tapper.h"

namespace Quorvane {

namespace {

// In seconds, the pause between two notifier checks.
constexpr float NotifierPeriod = 5;

}  // namespace

// The shop's buttons

void UIMainMenuSomeButtonsWidget::OnStart() {
    UIManager& controls = UIServices::UIManager();
    controls.Bind(saleButton, UIEnums::UIMainMenu_SaleButton, [] { UIServices::UI().ShowBank(BankMode::Sales); });
    controls.Bind(chestButton, UIEnums::UIMainMenu_Chests, [] { UIServices::UI().ShowBank(BankMode::Chest); }, 1);
    controls.Bind(
        consumablesButton, UIEnums::UIMainMenu_Consumables, [] { UIServices::UI().ShowBank(BankMode::Items); }, 1);
    controls.Bind(shardButton, UIEnums::UIMainMenu_ShardsShopButton, [this] {
        // The time of the click feeds `UpdateNotifiers`, which keeps the shard mark hidden until
        // more than a day has passed. After a click at noon it can return after noon the next day.
        lastShardButtonClick = BackendServices::PlayerData().Now();
        UIServices::UI().SetState(UIRoot::UIState::WorkshopShop);
    });
}

void UIMainMenuSomeButtonsWidget::OnEnable() {
    StartRoutine(CheckNotifiers());
}

Routine UIMainMenuSomeButtonsWidget::CheckNotifiers() {
    // The first check runs at once. Setting `stopCheck` ends the loop when the current wait is
    // over, not immediately.
    while (!stopCheck) {
        UpdateNotifiers();
        co_await Wait::Seconds(NotifierPeriod);
    }
}

void UIMainMenuSomeButtonsWidget::UpdateNotifiers() {
    SetVisible(saleNotifier, false);
    if (saleNotifierText) saleNotifierText->SetText("0");
    // Without a user there is no player to read, so the method stops here; only the sale notifier
    // has been reset by then.
    if (!BackendServices::Backend().PlayerData().HasUser()) return;
    const auto& chests = BackendServices::Backend().Player().Chests;
    // A free bronze chest counts as one more once its waiting time has run out. With 2 bronze, 0
    // gold and 1 silver chests in stock, the badge then shows 4.
    const int free = BackendEx::GetBronzeChestCommercialTimeLeft().TotalSeconds() <= 0 ? 1 : 0;
    const int count = chests.Bronze + chests.Gold + chests.Silver + free;
    SetVisible(chestNotifier, count > 0);
    if (chestNotifierText) chestNotifierText->SetText(std::to_string(count));
    SetVisible(consumablesNotifier, false);
    if (consumablesNotifierText) consumablesNotifierText->SetText({});
    SetVisible(shardNotifier, BackendServices::PlayerData().Now() - lastShardButtonClick > TimeSpan::FromDays(1));
    if (shardNotifierText) shardNotifierText->SetText("!");
}

// The stocks

void UIMainMenuConsumablesWidget::OnCreate() {
    for (const auto& item : {_sails, _speed, _hulls, _bombs}) {
        // Slots the layout left unset are skipped.
        if (item) item->Button().Clicked.Add(*this, [] { UIServices::UI().ShowBank(BankMode::Items); });
    }
}

void UIMainMenuConsumablesWidget::UpdateValues() {
    const auto& player = BackendServices::Backend().Player();
    _sails->SetAmount(player.Consumables.Sailcloth);
    _speed->SetAmount(player.Consumables.SpeedBuff);
    _hulls->SetAmount(player.Consumables.Plank);
    // Bombs are counted under the player's ammo, not with the consumables.
    _bombs->SetAmount(player.Ammo.Bomb);
}

// The free chest

void UIMainMenuFreeChestWidget::OnEnable() {
    UIServices::UIManager().Bind(_openChestButton, UIEnums::UIMainMenu_OpenFreeChest,
                                 [] { UIServices::UI().ShowBank(BankMode::Chest); });
}

void UIMainMenuFreeChestWidget::OnDisable() {
    // Pairs with the binding in `OnEnable`, so each time the widget is enabled again it binds
    // afresh.
    UIServices::UIManager().UnBind(UIEnums::UIMainMenu_OpenFreeChest);
}

void UIMainMenuFreeChestWidget::UpdateAvailableChests(bool freeChestAvailable) {
    SetVisible(_freeTextPlace, freeChestAvailable);
}

// The materials button

void UIMenuMaterialsButton::OnMenuShow() {
    // A change of language rewrites the text while the menu is shown; `OnMenuHide` removes this
    // listener, so showing the menu repeatedly does not pile them up.
    Boot::Localization().OnChanged.Add(*this, [this] { UpdateText(); });
    // A new material is drawn at each showing, before the image and the text, which both depend on
    // it.
    _state = static_cast<MaterialItem>(RandomHelper::Random().Range(0, static_cast<int>(MaterialItem::MaxVal)));
    UpdateImage();
    UpdateText();
    UIServices::UIManager().Bind(Ref<Button>(GetNode().Require<Tapper>()), UIEnums::UIMenuMaterialsButton_Btn,
                                 [] { UIServices::UI().ShowBank("items"); });
}

void UIMenuMaterialsButton::OnMenuHide() {
    Boot::Localization().OnChanged.RemoveAll(*this);
    UIServices::UIManager().UnBind(UIEnums::UIMenuMaterialsButton_Btn);
}

void UIMenuMaterialsButton::UpdateImage() {
    SetVisible(_repHullImage, _state == MaterialItem::RepHull);
    SetVisible(_repSailsImage, _state == MaterialItem::RepSails);
    SetVisible(_speedImage, _state == MaterialItem::Speed);
    SetVisible(_bombsImage, _state == MaterialItem::Bombs);
}

void UIMenuMaterialsButton::UpdateText() {
    struct Material {
        std::string_view order, name, desc;
    };
    // Indexed by the number of `_state`, so the rows must keep the order of `MaterialItem`, with
    // one row for each value that can be drawn.
    static constexpr Material Materials[] = {
        {"repair_hull", "menu_material_button_rep_hull_name", "menu_material_button_rep_hull_desc"},
        {"repair_sail", "menu_material_button_rep_sails_name", "menu_material_button_rep_sails_desc"},
        {"buff_speed", "menu_material_button_speed_name", "menu_material_button_speed_desc"},
        {"", "menu_material_button_bombs_name", "menu_material_button_bombs_desc"},
    };
    const Material& material = Materials[static_cast<int>(_state)];
    _materialNameText->SetText(Loc(material.name));
    // A material with no order has no amount or duration to look up, so its description is shown
    // without formatting.
    if (material.order.empty()) return _materialDescText->SetText(Loc(material.desc));
    // Fills `_consumable_amount` and `_consumable_duration`, which the next line puts into the
    // description.
    GetConsumableParams(std::string(material.order));
    _materialDescText->SetText(Format(Loc(material.desc), _consumable_amount, _consumable_duration));
}

void UIMenuMaterialsButton::GetConsumableParams(const std::string& codeName) {
    // An unknown order name makes `at` throw `std::out_of_range`.
    const auto& order = BackendServices::CommonData().Orders.at(codeName);
    const auto* reward = dynamic_cast<const Models::ConsumableReward*>(order.Reward.get());
    if (!reward) throw std::invalid_argument("The order " + codeName + " gives no consumable");
    for (const auto& resource : BackendServices::CommonData().Resources.Consumables) {
        // The reward's kind only has to occur somewhere in the resource's name, and the first
        // match in the list wins. A kind "Sail" would match a resource named "BigSail".
        if (resource.Name.find(reward->Kind) == std::string::npos) continue;
        _consumable_amount = static_cast<float>(resource.Amount);
        _consumable_duration = static_cast<float>(resource.Duration);
        return;
    }
}

// The slides

void UIMainMenuPanelAnimationsHolder::Init() {
    // Has to run before the first slide: the position read here is where the backward animation
    // returns to.
    _startPosition = _targetRectTransform->AnchoredPosition();
}

void UIMainMenuPanelAnimationsHolder::PlayForwardAnimation(float duration, const Curve& animationCurve) {
    SlideTo(_targetPosition, duration, animationCurve);
}

void UIMainMenuPanelAnimationsHolder::PlayBackwardAnimation(float duration, const Curve& animationCurve) {
    SlideTo(_startPosition, duration, animationCurve);
}

void UIMainMenuPanelAnimationsHolder::SlideTo(Vec2 position, float duration, const Curve& animationCurve) {
    TweenAnchoredPosition(*_targetRectTransform, position, duration).SetEase(animationCurve);
}

void UIMainMenuAnimatons::OnCreate() {
    for (auto* group : {&_leftPanels, &_rightPanels, &_downPanels, &_upPanels}) {
        // Both loops work on references, so the start position is kept in the stored holder and
        // not in a copy.
        for (auto& holder : *group) holder.Init();
    }
}

void UIMainMenuAnimatons::HideAllPanels(std::function<void()> callback) {
    // The callback runs after `_menuDisableDelay`, whatever the length of the slide, which is set
    // by `_duration`. A shorter delay means it runs while the panels are still moving.
    Boot::WaitTime(_menuDisableDelay, *this, [callback = std::move(callback)] {
        if (callback) callback();
    });
    PlayAnimation(true);
}

void UIMainMenuAnimatons::PlayAnimation(bool isForwardAnimation) {
    for (auto* group : {&_leftPanels, &_rightPanels, &_downPanels, &_upPanels}) {
        for (auto& holder : *group) {
            // Forward moves the panels to their target positions, which hides the menu; backward
            // brings them to the recorded start.
            isForwardAnimation ? holder.PlayForwardAnimation(_duration, _animationCurve)
                               : holder.PlayBackwardAnimation(_duration, _animationCurve);
        }
    }
}

}  // namespace Quorvane

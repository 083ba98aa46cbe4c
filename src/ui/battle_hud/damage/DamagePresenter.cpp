/*
 * Turns damage messages into labels taken from two pools, one for hits and one for rammings.
 * `Init` builds the pools and then subscribes; from there a message is checked, an element is
 * taken and its own `Init` starts the animation. The handlers use the pools and the canvas without
 * checking them, so messages may only arrive between `Init` and `Deinit`.
 */
#include "ui/battle_hud/damage/DamagePresenter.h"

#include "base/Log.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/events/Messenger.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ShipView.h"
#include "presentation/views/ViewData.h"
#include "ui/battle_hud/damage/DamageLabels.h"

namespace Quorvane {
namespace {

// A full pool hands out an element that is still running, so a seventh ramming label or a
// twenty-fifth number at one time cuts an earlier one short.
constexpr int MostLabels = 6, PrewarmedLabels = 4;
constexpr int MostNumbers = 24, PrewarmedNumbers = 12;

template <class Element>
Element& Take(Pool<AnimatedUIElement>& pool, Node& canvas) {
    Element& element = pool.GetObject<Element>({}, {}, &canvas);
    // This is the scale of the element's outer node. The ramming label grows from zero on its
    // inner `mainTransform`, which this leaves alone.
    element.GetNode().SetLocalScale(Vec3(1));
    return element;
}

}  // namespace

void DamagePresenter::Init(Node& canvasForDamageUi) {
    // Starting from a clean state lets `Init` be called again without subscribing twice. On the
    // first call there are no pools yet, which `Deinit` allows for.
    Deinit();
    _damageUiCanvas = canvasForDamageUi;
    InitPools();
    SubscribeToMessages();
}

void DamagePresenter::InitPools() {
    _collisionDamagePool.emplace(uiCollisionDamagePath, MostLabels).Prewarm(PrewarmedLabels);
    _hitDamagePool.emplace(uiHitDamagePath, MostNumbers).Prewarm(PrewarmedNumbers);
    // The hash of this object's address names the holder of the pool. `Deinit` must release it
    // under the same value.
    _collisionDamagePool->MarkAsNecessary(Hash());
    _hitDamagePool->MarkAsNecessary(Hash());
}

void DamagePresenter::SubscribeToMessages() {
    Messenger::Common().Subscribe<ShowCollisionDamage>(
        _battle, [this](const ShowCollisionDamage& message) { OnShowDamageMessage(message); });
    Messenger::Common().Subscribe<ShowHitDamage>(_battle,
                                                 [this](const ShowHitDamage& message) { OnShowHitDamage(message); });
}

void DamagePresenter::Deinit() {
    // The subscriptions end first, because a message that came after the pools are gone would
    // reach an empty optional.
    _battle.CancelCallbacks();
    for (auto* pool : {&_collisionDamagePool, &_hitDamagePool}) {
        if (*pool) (*pool)->Release(Hash());
        pool->reset();
    }
}

void DamagePresenter::OnShowHitDamage(const ShowHitDamage& message) {
    if (CoreServices::BattleLog() && message.target) {
        Log::Info("OnShowHitDamage target={}, damage={}, part={}", message.target->PlayerName(), message.damage,
                  message.hitPart == PartType::Sail ? "Sail" : "Hull");
    }
    if (message.damage <= 0) return;
    Take<UIDamageHitText>(*_hitDamagePool, *_damageUiCanvas)
        .Init(std::to_string(message.damage), message.hitPosition, message.hitPart);
}

void DamagePresenter::OnShowDamageMessage(const ShowCollisionDamage& message) {
    const double lost = message.healthBefore - message.healthAfter;
    if (lost <= 0 || !message.target || !message.target->View()) return;

    Ship& ship = *message.target;
    // Rounding up keeps a small loss from showing as 0%: from 1000 to 996 is 0.4% and shows as 1%.
    // The check above has already turned away messages without a loss.
    const int percentage = Math::CeilToInt(lost * 100 / message.healthBefore);
    if (CoreServices::BattleLog()) {
        Log::Info(
            "<color=blue>OnShowDamageMessage</color> for ship {} current health={},after={}, damage={},"
            " percentage={}",
            ship.PlayerName(), message.healthBefore, message.healthAfter, lost, percentage);
    }
    Take<UICollisionDamage>(*_collisionDamagePool, *_damageUiCanvas)
        .Init(ship.GetNode(), ship.View()->shipHeightMax, std::to_string(percentage) + "%",
              PresentationServices::ViewData().TeamEnemyColor(!ship.IsMine()));
}

}  // namespace Quorvane

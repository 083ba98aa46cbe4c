/*
 * Keeps a row of previews moving left by shifting the whole strip each frame and, once the front
 * item is past the start, sending it to the end while the strip steps back by that item's width
 * and the spacing. Items are spawned first; StartAnim then resets the position and starts the
 * routine that calls Scroll, which hands over to Next at each wrap. DespawnAll ends the routine
 * and blocks Next until StartAnim runs again.
 */
#include "ui/port/UIRouletteController.h"

#include "core/boot/Boot.h"
#include "ui/shop/UIChestContentPreviewPrfb.h"

namespace Quorvane {

void UIRouletteController::OnCreate() {
    _rt = RectTransform::Of(GetNode());
    _hlg = GetNode().Require<LineLayout>();
    _spacing = _hlg->spacing;
    _step = {_speed, 0};
}

UIChestContentPreviewPrfb& UIRouletteController::SpawnPreview(const Sprite& icon, const std::string& description,
                                                              float width) {
    auto& item = Boot::Spawn<UIChestContentPreviewPrfb>(GetNode());
    item.Init(icon, description, width);
    item.GetNode().SetActive(true);
    _items.emplace_back(item);
    return item;
}

void UIRouletteController::SpawnItem(const Sprite& icon, const std::string& description, float width) {
    auto& first = SpawnPreview(icon, description, width);
    if (!_duplicate) return;
    // With A B A B in the strip, the new C makes five children and goes to index 5 / 2 = 2, giving
    // A B C A B; its twin then goes last, giving A B C A B C. This counts on the children still
    // being in spawn order.
    first.GetNode().SetSiblingIndex(GetNode().ChildCount() / 2);
    auto& second = SpawnPreview(icon, description, RectTransform::Of(first.GetNode()).Size().x);
    second.GetNode().SetAsLastSibling();
}

void UIRouletteController::StartAnim() {
    GetNode().SetActive(true);
    _despawned = false;
    _step = {_speed, 0};  // The speed may have been set after the strip was made.
    _rt->SetAnchoredPosition({0, 0});
    Next({110, 0});
    // Without this a second start would leave two routines moving the strip, at twice the speed.
    _scroll.Stop();
    _scroll = StartRoutine(ScrollRoutine(*this));
}

void UIRouletteController::Next(Vec2 position) {
    if (_despawned) return;
    // Here _width is still that of the item about to leave; the new front's width is read only
    // after the reorder.
    _rt->SetAnchoredPosition(position + Vec2(_width + _spacing, 0));
    const auto children = GetNode().Children();
    if (children.empty()) return;
    children.front()->SetAsLastSibling();
    _width = RectTransform::Of(*GetNode().Children().front()).Size().x;
}

void UIRouletteController::Scroll(float deltaTime) {
    const Vec2 position = _rt->AnchoredPosition();
    if (position.x > -(_width + _spacing)) {
        _rt->SetAnchoredPosition(position - _step * deltaTime);
    } else {
        // With a width of 200, a spacing of 10 and a step of 2, a strip at -211 passes -213 and
        // lands at -213 + 210 = -3, so the remaining items do not seem to jump.
        Next(position - _step * deltaTime);
    }
}

Routine UIRouletteController::ScrollRoutine(Ref<UIRouletteController> strip) {
    while (strip) {
        co_await Wait::EndOfFrame();
        // The strip may have been destroyed during the wait, so the reference is tested again.
        if (strip) strip->Scroll(strip->DeltaTime());
    }
}

void UIRouletteController::DespawnAll() {
    _scroll.Stop();
    for (const auto& item : _items) {
        // An item may have gone before the strip, which leaves an empty reference in the list.
        if (item) item->Despawn();
    }
    _despawned = true;
    _items.clear();
}

}  // namespace Quorvane

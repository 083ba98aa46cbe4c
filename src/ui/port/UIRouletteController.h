#pragma once

#include <vector>

#include "core/components/BaseObj.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class UIChestContentPreviewPrfb;

/// A horizontal strip of reward previews that scrolls left without end: an item that has left the start goes to the
/// end, and the strip jumps back by its width. It lives on a node with a horizontal layout.
class UIRouletteController : public BaseBehaviour {
public:
    // Set by the layout. Strip units a second.
    float _speed = 120;
    /// Each item is shown twice, so that the strip holds the sequence twice over.
    bool _duplicate = false;

    void SpawnItem(const Sprite& icon, const std::string& description, float width);
    void StartAnim();
    void DespawnAll();

    const std::vector<Ref<UIChestContentPreviewPrfb>>& Items() const { return _items; }
    /// Moves the strip by one item; public for the screen that drives it by hand, and for tests.
    void Next(Vec2 position);
    /// One frame of scrolling.
    void Scroll(float deltaTime);

protected:
    void OnCreate() override;

private:
    static Routine ScrollRoutine(Ref<UIRouletteController> strip);
    UIChestContentPreviewPrfb& SpawnPreview(const Sprite& icon, const std::string& description, float width);

    std::vector<Ref<UIChestContentPreviewPrfb>> _items;
    Ref<RectTransform> _rt;
    Ref<LineLayout> _hlg;
    float _spacing = 0;
    Vec2 _step{};
    float _width = 0;
    RoutineHandle _scroll;
    bool _despawned = false;
};

}  // namespace Quorvane

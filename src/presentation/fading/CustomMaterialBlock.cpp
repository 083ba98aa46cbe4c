/*
 * Empties the renderer's property block before each draw while enabled, then has the
 * `onWillRender` handlers fill it, so a value nobody sets again does not linger.
 */
#include "presentation/fading/CustomMaterialBlock.h"

namespace Quorvane {

void CustomMaterialBlock::OnCreate() {
    _renderer = GetNode().Get<Renderer>();
    if (!_renderer) return SetComponentEnabled(false);
    _renderer->WillRender.Add(*this, [this] { OnWillRenderObject(); });
}

void CustomMaterialBlock::OnWillRenderObject() {
    if (!IsComponentEnabled()) return;
    _renderer->properties.Clear();
    onWillRender.Raise(_renderer->properties);
}

}  // namespace Quorvane

#pragma once

#include "core/Game.h"
#include "platform/render/Renderer.h"

namespace Quorvane {

/// Has its renderer's property block filled afresh each time the renderer is about to be drawn.
class CustomMaterialBlock : public Component {
public:
    Event<PropertyBlock&> onWillRender;

    /// Adds the component to the renderer when it has none. A method is never called twice for one draw.
    template <class Owner, class Method>
    static CustomMaterialBlock& AddOnRender(Renderer& renderer, Owner* owner, Method method) {
        auto& block = renderer.GetNode().GetOrAdd<CustomMaterialBlock>();
        block.onWillRender.Remove(owner, method);
        block.onWillRender.Add(owner, method);
        return block;
    }

    template <class Owner, class Method>
    static void RemoveOnRender(Renderer& renderer, Owner* owner, Method method) {
        if (auto* block = renderer.GetNode().Get<CustomMaterialBlock>()) block->onWillRender.Remove(owner, method);
    }

private:
    void OnCreate() override;
    void OnWillRenderObject();

    Ref<Renderer> _renderer;
};

}  // namespace Quorvane

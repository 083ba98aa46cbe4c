/*
 * Keeps the bodies of the rectangle helpers out of the header, whose users then need only a
 * forward declaration of RectTransform.
 */
#include "core/components/BaseUI.h"
#include "platform/widgets/RectTransform.h"

namespace Quorvane {

template <class Base>
RectTransform* WithRect<Base>::GetRect() const {
    return this->GetNode().template Get<RectTransform>();
}

template <class Base>
void WithRect<Base>::SetRect(float x, float y, float width, float height) {
    RectTransform::Of(this->GetNode()).SetAnchoredPosition({x, y});
    SetSize(width, height);
}

template <class Base>
void WithRect<Base>::SetSize(float width, float height) {
    RectTransform::Of(this->GetNode()).SetSizeDelta({width, height});
}

// The bodies are visible only here, so a further base needs its own line or it will not link.
template class WithRect<BaseBehaviour>;
template class WithRect<BaseObj>;

}  // namespace Quorvane

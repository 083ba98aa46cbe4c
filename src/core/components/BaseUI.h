#pragma once

#include "core/components/BaseObj.h"

namespace Platform {
class RectTransform;
}

namespace Quorvane {

/// What the two UI bases share: the node's rectangle.
template <class Base>
class WithRect : public Base {
public:
    /// Null when the node has no rectangle.
    RectTransform* GetRect() const;
    /// Sets the anchored position and the size.
    void SetRect(float x, float y, float width, float height);
    void SetSize(float width, float height);
};

/// A UI element that is placed by a layout, not created or pooled by `Boot`.
class BaseUIBehaviour : public WithRect<BaseBehaviour> {};

/// A panel. It is hidden after it is created or taken from a pool, until `Show` is called.
class BaseUI : public WithRect<BaseObj> {
public:
    /// Tells the buttons of several instances of one panel apart. Set by the layout.
    int UIId = 0;

    void Spawn(TypedPool* pool) override;

    bool Showed() const { return _showed; }
    void Show() { SetShow(true); }
    void Hide() { SetShow(false); }
    /// Does nothing when the panel already is that way.
    virtual void SetShow(bool show);
    virtual void ToggleShow() { SetShow(!_showed); }

protected:
    virtual void ShowImpl();
    virtual void HideImpl();
    /// After the node is switched on.
    virtual void OnShow() {}
    /// Before the node is switched off.
    virtual void OnHide() {}

private:
    bool _showed = false;
};

}  // namespace Quorvane

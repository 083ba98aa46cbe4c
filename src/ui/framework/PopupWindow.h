#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "core/ticks/BackEvent.h"

namespace Quorvane {

/// What a popup is opened with. Each kind of popup derives its own.
struct PopupWindowData {
    virtual ~PopupWindowData() = default;
};

/// What the queue needs of a popup.
class IPopupWindow {
public:
    virtual ~IPopupWindow() = default;
    virtual void Init(std::shared_ptr<PopupWindowData> data, std::function<void()> onClose) = 0;
    virtual void Close() = 0;
};

/// The part of `PopupWindow` that does not depend on its data.
class PopupWindowBase : public Component, public IPopupWindow {
public:
    /// Hides the popup and lets the next one open.
    void Close() override;

protected:
    /// The popup's own closing, which as a rule destroys its node.
    virtual void Hide() = 0;
    /// Unless a newer window has taken the press, takes it and closes.
    virtual void HandleHardwareBackButton(FlagEventArgs& press);

    /// An override must call these, or the back key passes the popup by.
    void OnEnable() override;
    void OnDisable() override { _backKey.Dispose(); }

    std::shared_ptr<PopupWindowData> _data;
    std::function<void()> _onClose;

private:
    Subscription _backKey;
};

/// A window of the `PopupWindowService`'s queue, made when its turn comes.
template <std::derived_from<PopupWindowData> T>
class PopupWindow : public PopupWindowBase {
public:
    using Data = T;

    void Init(std::shared_ptr<PopupWindowData> data, std::function<void()> onClose) final {
        _onClose = std::move(onClose);
        _data = std::move(data);
        if (const auto* typed = dynamic_cast<const T*>(_data.get())) Init(*typed);
    }

protected:
    /// The data lives as long as the popup. This may already call `Close`.
    virtual void Init(const T& data) = 0;
};

}  // namespace Quorvane

#pragma once

#include <list>

#include "core/resources/Assets.h"
#include "ui/UIServices.h"
#include "ui/framework/PopupWindow.h"

namespace Quorvane {

/// Shows popups one at a time. The queue outlasts screen states and scenes.
class PopupWindowService : public Lifetime {
public:
    explicit PopupWindowService(Node& parentToPopups) : _parentToPopups(parentToPopups) {}

    /// Queues a popup: at the front with `showNext`, else at the end.
    template <std::derived_from<PopupWindowData> Data>
    void ShowPopup(ObjectTemplate popup, Data data, bool showNext) {
        Queue({std::move(popup), std::make_shared<Data>(std::move(data))}, showNext);
    }

    /// Loads the template at `path`, and then queues it if it is a `Popup`:
    /// `Boot::StartCoRoutine(UIServices::PopupWindowService().ShowPopup<UIOffer>("UIOffer", {}, false))`.
    template <class Popup>
    Routine ShowPopup(std::string path, typename Popup::Data data, bool showNext) {
        return LoadAndQueue(std::move(path), std::make_shared<typename Popup::Data>(std::move(data)), showNext,
                            [](const Node& root) { return root.Get<Popup>() != nullptr; });
    }

    /// Null while no popup is open.
    PopupWindowBase* CurrentPopup() const { return _currentPopup.Get(); }

private:
    struct PopupWindowViewData {
        ObjectTemplate popup;
        std::shared_ptr<PopupWindowData> data;
    };

    Routine LoadAndQueue(std::string path, std::shared_ptr<PopupWindowData> data, bool showNext,
                         bool (*isWanted)(const Node&));
    void Queue(PopupWindowViewData entry, bool showNext);
    void ShowNextPopup();
    void OnPopupClosed();

    Ref<Node> _parentToPopups;
    std::list<PopupWindowViewData> _popupsToShow;
    Ref<PopupWindowBase> _currentPopup;
};

}  // namespace Quorvane

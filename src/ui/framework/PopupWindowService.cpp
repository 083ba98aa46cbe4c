/*
 * Opens queued popups one after another: each gets a callback that, on closing, announces it and
 * opens the next.
 */
#include "ui/framework/PopupWindowService.h"

#include "core/boot/Bootstrapper.h"
#include "core/events/Messages.h"
#include "ui/framework/UISound.h"

namespace Quorvane {

Routine PopupWindowService::LoadAndQueue(std::string path, std::shared_ptr<PopupWindowData> data, bool showNext,
                                         bool (*isWanted)(const Node&)) {
    const auto request = Bootstrapper::ResourcesManager().LoadAsync<ObjectTemplate>(path);
    co_await request.Done();

    // Only a copy of a template can tell what it holds.
    Node* sample = request.asset ? &request.asset->InstantiateInactive(_parentToPopups.Get()) : nullptr;
    if (sample) sample->Destroy();
    if (sample && isWanted(*sample)) {
        Queue({*request.asset, std::move(data)}, showNext);
    } else {
        // A missing asset and a template without the wanted popup end alike: logged, with the
        // queue unchanged.
        Log::Error("FAILED TO LOAD RESOURCE {}", path);
    }
}

void PopupWindowService::Queue(PopupWindowViewData entry, bool showNext) {
    // showNext does not interrupt the open popup, and of two such entries the later opens first.
    _popupsToShow.insert(showNext ? _popupsToShow.begin() : _popupsToShow.end(), std::move(entry));
    if (!_currentPopup) ShowNextPopup();
}

void PopupWindowService::ShowNextPopup() {
    if (_popupsToShow.empty()) return;
    auto entry = std::move(_popupsToShow.front());
    _popupsToShow.pop_front();

    _currentPopup = entry.popup.Instantiate(_parentToPopups.Get()).Require<PopupWindowBase>();
    // Init may close the popup at once, so _currentPopup is set and the entry is off the list by
    // now.
    _currentPopup->Init(std::move(entry.data), Guard([this] { OnPopupClosed(); }));
    UISound::Post("UI_WindowOpen");
}

void PopupWindowService::OnPopupClosed() {
    const PopupWindowBase& closed = *_currentPopup;
    // _currentPopup is still set, so a popup that a listener queues waits for ShowNextPopup below.
    Messenger::Common().RaiseEvent(PopupClosedMessage{.popupType = typeid(closed)});
    _currentPopup = nullptr;
    ShowNextPopup();
}

}  // namespace Quorvane

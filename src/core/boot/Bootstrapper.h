#pragma once

#include "core/GameEnums.h"
#include "core/boot/TermsOfUseRequest.h"
#include "core/resources/ICoroutine.h"
#include "core/resources/IResourcesManager.h"

namespace Quorvane {

class Localization;

/// The one component of the first scene. It takes the player through the storage permission and the terms of use,
/// loads the scene "Start", and then stays for the whole run as the host of the plain services' routines.
class Bootstrapper final : public CoroutineHost {
public:
    // Set by the scene.
    Ref<Node> PanelPermissions;
    Ref<Node> PanelNotGranted;
    Ref<TermsOfUseRequest> requestGDPR;
    Ref<Localization> loc;
    /// The folder of `assets/` that `loc` is loaded from.
    std::string localizationText = "strings";
    /// Off, only exceptions are logged.
    bool logEnabled = true;
    bool logHTTP = true;
    ServerType serverType = ServerType::Stage;
    /// Whether the room server is the fastest of those that the backend names.
    bool roomServerFromBack = false;
    /// The room server to connect to: "host", or "host:port".
    std::string roomServer;

    /// The player has accepted the terms of use; loading goes on right after.
    Event<> TermsAccepted;

    /// Whether the next battles are refereed inside this process. Decided anew on each arrival in the port.
    bool OfflineBattleMode = false;

    static Bootstrapper& Instance();
    static ICoroutine& Coroutine() { return Instance(); }
    static IResourcesManager& ResourcesManager() { return *Instance()._resourcesManager; }

    /// Points `roomServer` at the deployment's host, or at `bestServer` unless that is empty.
    void SetupRoomServiceSettings(ServerType type, const std::string& bestServer);
    /// The part of the window that nothing covers, in pixels.
    Rect GetSafeArea() const;

    // The buttons of the two permission panels.
    void Granted();
    void NotGrantedPanelToSettings();
    void NotGrantedPanelToExit();

private:
    void OnCreate() override;
    void OnStart() override;

    void CheckPermissions();
    Routine RequestPermission();
    void CheckTerms();
    void OnTermsAccepted();
    void ContinueLoading();
    void OnStartLoaded();

    std::unique_ptr<IResourcesManager> _resourcesManager;
};

}  // namespace Quorvane

/*
 * Runs the start-up as a chain of gates: the storage permission, then the terms of use, then the
 * resources manager, whose callback loads the start scene. A gate that is not passed returns after
 * showing a panel or asking, and a button, a timer or an event later resumes the chain. OnCreate
 * has to come first, since it sets the shared instance and makes the resources manager that the
 * static accessors and the later steps rely on.
 */
#include "core/boot/Bootstrapper.h"

#include "core/boot/Boot.h"
#include "core/boot/Permissions.h"
#include "core/localization/Localization.h"
#include "core/resources/ResourcesManagerResources.h"
#include "core/settings/Settings.h"
#include "platform/render/Display.h"
#include "platform/widgets/Canvas.h"

namespace Quorvane {
namespace {

constexpr char Accepted[] = "true";

Ref<Bootstrapper> instance;

/// Empty for a deployment that keeps the address it was configured with.
std::string RoomServerOf(ServerType type) {
    switch (type) {
        case ServerType::Stage: return "stage";
        case ServerType::StageGlobal: return "stage.quorvane.example";
        case ServerType::Local: return "127.0.0.1";
        case ServerType::Production:
        case ServerType::BetaTest: return {};
    }
    // Reached only by a value outside the cases above.
    throw std::logic_error(Format("Unknown server type - {0}", type));
}

}  // namespace

Bootstrapper& Bootstrapper::Instance() {
    if (!instance) throw std::logic_error("The first scene has not been loaded");
    return *instance;
}

void Bootstrapper::OnCreate() {
    if (!logEnabled) Log::SetLevel(Log::Level::Exception);
    instance = this;
    GetNode().KeepAcrossScenes();
    _resourcesManager = std::make_unique<ResourcesManagerResources>();
    GetEngine().Quitting.Add(*this, [this] { _resourcesManager->Release(); });
    if (loc) loc->LoadFolder(localizationText);
}

void Bootstrapper::OnStart() {
    SetupRoomServiceSettings(serverType, "");
    if (GetEngine().Get<Permissions>().storage == Permission::Granted) return CheckTerms();
    PanelPermissions->SetActive(true);
}

void Bootstrapper::SetupRoomServiceSettings(ServerType type, const std::string& bestServer) {
    // An empty host keeps the configured server, and a best server overrides both: Stage with ""
    // gives "stage", while Stage with "host:1" gives "host:1".
    if (const std::string own = RoomServerOf(type); !own.empty()) roomServer = own;
    if (!bestServer.empty()) {
        Log::Info("Best room server: {}", bestServer);
        roomServer = bestServer;
    }
    Log::Info("Room server: {}", roomServer);
}

Rect Bootstrapper::GetSafeArea() const {
    return Rect::FromCorners({}, GetEngine().Get<Display>().Size());
}

void Bootstrapper::Granted() {
    CheckPermissions();
}

void Bootstrapper::NotGrantedPanelToSettings() {
    constexpr float TimeInterval = 1;
    PanelNotGranted->SetActive(false);
    GetEngine().Get<Permissions>().OpenAppSettings();
    // Checks again after one second, since nothing here reports what the player chose in the
    // settings.
    After(TimeInterval, [this] { CheckPermissions(); });
}

void Bootstrapper::NotGrantedPanelToExit() {
    PanelNotGranted->SetActive(false);
    GetEngine().RequestQuit();
}

void Bootstrapper::CheckPermissions() {
    const Permission permission = GetEngine().Get<Permissions>().storage;
    PanelPermissions->SetActive(false);
    // Shown for a denial and hidden for the other two answers, so this method can be called again
    // after each change.
    PanelNotGranted->SetActive(permission == Permission::Denied);
    if (permission == Permission::Granted) CheckTerms();
    if (permission == Permission::ShouldAsk) StartRoutine(RequestPermission());
}

Routine Bootstrapper::RequestPermission() {
    Log::Error("The storage permission should be asked for");
    co_await Wait::Seconds(0.1);
    GetEngine().Get<Permissions>().RequestStorage();
    // If the answer is still ShouldAsk, this check starts a new routine, which waits and asks
    // again.
    CheckPermissions();
}

void Bootstrapper::CheckTerms() {
    if (Settings::Inst().TermsOfUseAccepted.Str() == Accepted) return ContinueLoading();
    Log::Info("Waiting for the terms of use to be accepted");
    requestGDPR->TermsAccepted.Add(this, &Bootstrapper::OnTermsAccepted);
    requestGDPR->GetNode().SetActive(true);
}

void Bootstrapper::OnTermsAccepted() {
    requestGDPR->GetNode().SetActive(false);
    // Stored before the event is raised, so that handlers already see the terms as accepted and
    // CheckTerms passes straight through from then on.
    Settings::Inst().TermsOfUseAccepted.SetStr(Accepted);
    TermsAccepted.Raise();
    ContinueLoading();
}

void Bootstrapper::ContinueLoading() {
    _resourcesManager->Initialize([this] {
        // Subscribed just before the load and removed by the handler itself, so only this one
        // scene load destroys the first scene's canvas.
        GetEngine().SceneLoaded.Add(this, &Bootstrapper::OnStartLoaded);
        GetEngine().LoadScene(std::string(Boot::StartScene));
    });
}

void Bootstrapper::OnStartLoaded() {
    GetEngine().SceneLoaded.Remove(this, &Bootstrapper::OnStartLoaded);
    // Inactive nodes are searched too, because the canvas may be hidden by now.
    if (auto* canvas = GetNode().FindInChildren<Canvas>(Search::IncludeInactive)) canvas->GetNode().Destroy();
}

}  // namespace Quorvane

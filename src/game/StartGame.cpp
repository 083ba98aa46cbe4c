/*
 * Builds the game's two opening scenes in code. StartGame registers a builder for each scene under
 * its name and asks the host for the first one; a builder runs when its scene is loaded and fills
 * the scene's node. The first scene holds the Bootstrapper with its permission and consent
 * windows, the second holds Boot, App and the UI root. Both builders take the launch options and
 * the same server type, so that start-up and the server table agree.
 */
#include "game/StartGame.h"

#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "core/localization/Localization.h"
#include "game/App.h"
#include "platform/widgets/Canvas.h"
#include "presentation/cameras/SceneCamera.h"
#include "services/SocialNetworkEvents.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIRequestGDPR.h"
#include "ui/theme/Theme.h"

namespace Quorvane {
namespace {

constexpr char FirstScene[] = "Bootstrap";

/// The one deployment of a program: the backend that it was told of, or that it brought along.
constexpr ServerType Deployment = ServerType::Production;

// Looks the template up by the name of T, so one must be registered under exactly that name and
// carry a T.
template <class T>
T& AddFromTemplate(Node& parent) {
    return Host().Instantiate(TypeName<T>(), &parent).template Require<T>();
}

void LayPermissionPanels(Bootstrapper& bootstrapper, Node& canvas) {
    bootstrapper.PanelPermissions = Theme::Box(canvas, "PanelPermissions").Hidden();
    const auto request = Theme::Modal(bootstrapper.PanelPermissions, {.title = "permission_title"});
    Theme::Body(request, "permission_text");
    Theme::PrimaryButton(Theme::Row(request), "permission_confirm")->Clicked.Add(&bootstrapper, &Bootstrapper::Granted);

    bootstrapper.PanelNotGranted = Theme::Box(canvas, "PanelNotGranted").Hidden();
    const auto refusal = Theme::Modal(bootstrapper.PanelNotGranted, {.title = "permission_title"});
    Theme::Body(refusal, "permission_refused");
    const auto buttons = Theme::Row(refusal);
    Theme::Button(buttons, "permission_exit")->Clicked.Add(&bootstrapper, &Bootstrapper::NotGrantedPanelToExit);
    Theme::PrimaryButton(buttons, "permission_settings")
        ->Clicked.Add(&bootstrapper, &Bootstrapper::NotGrantedPanelToSettings);
}

void LayFirstScene(const LaunchOptions& options, Node& scene) {
    Node& root = scene.AddChild("Bootstrapper");
    auto& bootstrapper = root.Add<Bootstrapper>();
    bootstrapper.loc = root.Add<Localization>();
    bootstrapper.logHTTP = false;
    bootstrapper.serverType = Deployment;
    bootstrapper.roomServer = options.roomHost;
    // Without a room host the backend's list decides. With "host:port" this is false, and
    // BackendDiscovery then leaves the given server alone.
    bootstrapper.roomServerFromBack = options.roomHost.empty();
    // A new player's first battle starts before the port has asked the backend.
    bootstrapper.OfflineBattleMode = true;
    root.Add<SocialNetworkEvents>();

    Node& canvas = root.AddChild("Canvas").Add<Canvas>().GetNode();
    AddFromTemplate<UIBootstrapper>(canvas);
    LayPermissionPanels(bootstrapper, canvas);
    bootstrapper.requestGDPR = AddFromTemplate<UIRequestGDPR>(canvas);
    bootstrapper.requestGDPR->GetNode().SetActive(false);
    bootstrapper.TermsAccepted.Add(bootstrapper, [] { AnalyticsData::BareMetricsEvent("gdpr_accept"); });
}

void LayStartScene(const LaunchOptions& options, Node& scene) {
    Node& root = scene.AddChild("Boot");
    auto& boot = root.Add<Boot>();
    boot.sceneCamera = AddFromTemplate<SceneCamera>(root);
    boot.poolsParent = root.AddChild("Pools");
    boot.canvas = root.AddChild("Canvas").Add<Canvas>().GetNode();

    auto& app = root.Add<App>();
    // Backend discovery searches this table for the bootstrapper's server type; an entry under
    // another type would not be found.
    app.appSettings.servers = {{Deployment, {{.backend = options.backendUrl, .roomServer = options.roomHost}}}};
    // It wakes when the services that its windows bind to are there.
    app.uiRoot = AddFromTemplate<UIRoot>(*boot.canvas);
    app.uiRoot->Disable();
}

}  // namespace

void StartGame(const LaunchOptions& options) {
    Templates& templates = Host().GetTemplates();
    // std::bind_front stores a copy of the options in each builder, so they outlive the caller's
    // object and are still there when a scene is loaded later.
    templates.Add(FirstScene, std::bind_front(LayFirstScene, options));
    templates.Add(std::string(Boot::StartScene), std::bind_front(LayStartScene, options));
    Host().LoadScene(FirstScene);
}

}  // namespace Quorvane

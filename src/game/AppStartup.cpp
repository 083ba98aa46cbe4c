#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/UnsentBattleResults.h"
#include "backend/auth/ILoginForm.h"
#include "backend/data/IShipShowcase.h"
#include "backend/http/HttpAdv.h"
#include "base/Format.h"
#include "battle/BattleFinalizer.h"
#include "battle/BattleServices.h"
#include "battle/IBattleScreens.h"
#include "battle/Match.h"
#include "battle/NetworkRateController.h"
#include "battle/P2PNet.h"
#include "battle/PlayersHolder.h"
#include "battle/cameras/ObservingCamera.h"
#include "battle/views/EdgeViewHolder.h"
#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "core/settings/BattleInputCommon.h"
#include "core/ticks/BackEvent.h"
#include "core/ticks/GameLoop.h"
#include "core/ticks/Tickable.h"
#include "game/App.h"
#include "game/Preloading.h"
#include "game/flows/PortCommands.h"
#include "game/startup/BackendDiscovery.h"
#include "platform/physics/PhysicsWorld.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/sound/AudioManager.h"
#include "presentation/views/ViewData.h"
#include "services/NotificationService.h"
#include "services/RateGameHandler.h"
#include "services/ads/RewardedAdsService.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsServices.h"
#include "tutorial/BattleTutorial.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/TutorialProgress.h"
#include "ui/battle_hud/BattleScreens.h"
#include "ui/battle_hud/MatchHudScreens.h"
#include "ui/framework/PopupWindowService.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/framework/windows/UILogin.h"
#include "ui/framework/windows/UISplash.h"
#include "ui/port/DailyAwardService.h"
#include "ui/port/RoomsHelper.h"
#include "ui/port/SocialPopupHandler.h"
#include "ui/shop/OffersService.h"
#include "ui/shop/UIBuyController.h"

namespace Quorvane {
namespace {

/// Makes a service that is a component, and hands it out as the `T`.
template <class T, class Made = T>
Made& Create() {
    return App::Provide<T>(Boot::Create<Made>());
}

/// Makes a plain service that is also handed out as each interface that the layers below read it through. All of
/// them own it, so that replacing one never leaves the others dangling.
template <class T, class... Interfaces>
T& MakeShared() {
    const auto made = std::make_shared<T>();
    auto& services = Host().Get<Services>();
    services.Set(Services::IndexOf<T>(), made.get(), made, nullptr);
    (services.Set(Services::IndexOf<Interfaces>(), static_cast<Interfaces*>(made.get()), made, nullptr), ...);
    return *made;
}

void ShowProgress(float progress) {
    App::UI().Splash->SetLoadingProgress(progress, false);
}

bool IsTutorialActive() {
    const auto* tutorial = App::Find<TutorialHandler>();
    return tutorial && tutorial->IsActive();
}

/// Asks whether to quit, or takes back the question that the press before asked: while the tutorial runs, the key
/// reaches no window, so the question cannot close itself.
void OnBackNotHandled() {
    const std::string& question = Loc("quit_from_game");
    if (question.empty()) return;
    UIDialogWindow& dialog = *App::UI().DialogWindow;
    if (dialog.Showed() && dialog.descriptionTextMessage->GetText() == question) return dialog.Hide();
    dialog.ShowQuestion(question, [] { Host().RequestQuit(); });
}

void CreateAnalytics() {
    auto& analytics = Create<Analytics>();
    App::Provide<IAnalyticsSink>(analytics);
    analytics.Init();
    analytics.Add(Boot::Create<EngineAnalyticsService>().Init());
    analytics.Add(Boot::Create<AttributionAnalyticsService>().Init());
    auto& metrics = Create<MetricsAnalyticsService>();
    analytics.Add(metrics.Init());
    App::Backend().PlayerDataInitialized.Add(metrics, [&metrics] { metrics.UpdatePlayerProfile(); });
}

void CreateGameServices() {
    App::Make<Backend>(Create<HttpAdv>());
    Create<P2PNet>();
    auto& match = App::Make<Match>();
    App::Make<EdgeViewHolder>(match, App::PlayersHolder());
    App::Make<RateGameHandler>([] { return App::TutorialHandler().IsActive(); }, [] { App::UI().ShowRateGame(); });
    App::Make<SocialPopupHandler>();
    Create<MenuCamera>();
    Create<ObservingCamera>();
    Create<IAds, RewardedAdsService>().Init();
    MakeShared<TutorialProgress, ITutorialProgress>();
    App::Make<BattleFinalizer>(App::EventsManager(), match);
    MakeShared<TutorialHandler, ITutorialHandler>();
    App::Make<IBattleTutorial, BattleTutorial>();
    Create<UIBuyController>();
}

void PreloadMenu() {
    App::Provide<IShipShowcase>(Create<ViewData>());
    PreSpawnScreens();
    ShowProgress(0.2f);
    App::UI().LoadBattle();
    App::UI().LoadMenu();
    ShowProgress(0.25f);
}

bool HasTutorialBehind() {
    const TutorialEnums step = App::TutorialProgress().CurrentStep();
    return step == TutorialEnums::Finished || (step == TutorialEnums::Undefined && !App::Backend().IsNewUser());
}

void StartTutorial() {
    TutorialHandler& tutorial = App::TutorialHandler();
    const TutorialEnums step = TutorialProgress::SavedStep();
    tutorial.Initialize();
    App::TutorialProgress().SetCurrentStep(step);
    Log::Info("App FinishInit: Starting tutorial on step = {}", EnumName(step));
    tutorial.Start(step);

    Log::Info("App FinishInit: First run StartBattle = {} , <b>{}</b>", ToText(tutorial.StartBattle()),
              tutorial.StartBattle() ? "<color=red>Run Battle!</color>" : "<color=green>Run MainMenu</color>");
    if (!tutorial.StartBattle()) return App::GotoMenu(false, true);
    App::UI().Splash->SetLoadingComplete();
    App::GoToBattle(static_cast<int>(BattleModes::Tutorial),
                    RoomsHelper::GetDefaultRoomNumber(App::CommonData().RoomsSettings));
}

void FinishInit() {
    SendDiagnostic("starting_FinishInit");
    App::Net().Init([] {});
    App::Backend().backendIsInitialized = true;
    HasTutorialBehind() ? App::GotoMenu(false, true) : StartTutorial();
}

bool InBattle() {
    return BattleServices::IsMapBattle() || App::Net().InRoom();
}

/// Each run of the backend's start-up ends here, a later one too (after a log-in that was lost for good): the game
/// goes to the port, or on with the tutorial.
void OnBackendInitialized(BackendDiscovery& discovery) {
    App::Net().SetPlayerName(App::Backend().PlayerName());
    App::UI().LateLoadMenu();
    App::UI().LateLoadBattle();
    App::EventsManager().Subscribe(EventLogic::InMenu, &discovery, &BackendDiscovery::RefreshRoomServers);
    SendDiagnostic("starting_OnBackendInitialized");
    // Going to the port would leave the room, which costs the player the battle as a defeat. She gets to the port at
    // its end all the same.
    if (App::Backend().backendIsInitialized && InBattle()) return;
    FinishInit();
}

/// The battle being fought, and the one whose reward waits on its screens, pay their own results at their end.
void RetryUnsentResults() {
    App::Backend().UnsentResults().Retry(!InBattle());
}

/// Results that the backend did not store go again whenever it may be back: at each of its answers, every few seconds
/// while any wait, and once the game has logged in, which is also when the results that it stored earlier and never
/// paid are paid. After a failure they rest first, and go again as the rest ends.
void KeepSendingUnsentResults(Backend& backend) {
    constexpr int SecondsBetweenTries = 10;
    const auto whenStarted = [&backend] {
        if (backend.backendIsInitialized) RetryUnsentResults();
    };
    BackendServices::Http().Answered.Add(backend, whenStarted);
    CoreServices::Tickable().SecondTick.Add(backend, [&backend, whenStarted, seconds = std::make_shared<int>(0)] {
        if (++*seconds % SecondsBetweenTries != 0) return;
        whenStarted();
        if (backend.backendIsInitialized) backend.UnsentResults().Poll(!InBattle());
    });
    // The next battle is offline or online by the backend's figures, not by those that it has just corrected.
    backend.UnsentResults().Followed.Add(backend, [] {
        if (App::IsMapMenu()) CheckOfflineBattleCountCommand::Decide();
    });
    backend.Initialized.Add(backend, [&backend] {
        if (!backend.Player().BattleResults.empty()) backend.UnsentResults().PayLater();
        RetryUnsentResults();
    });
    backend.UnsentResults().Rested.Add(backend, whenStarted);
    backend.UnsentResults().EarlierRefused.Add(
        backend, [] { CoreServices::Require<IBattleScreens>().ShowMessage(Loc("battle_result_refused")); });
}

void ConnectBackend(BackendDiscovery& discovery) {
    Backend& backend = App::Backend();
    UIRoot& ui = App::UI();
    backend.LoadingProgress.Add(ui, ShowProgress);
    backend.WaitRequested.Add(&ui, &UIRoot::SetWait);
    backend.NewLevel.Add(&ui, &UIRoot::OnNewLevel);
    backend.LoggedInByToken.Add(ui, [] {
        if (IsTutorialActive()) App::TutorialHandler().CloseAllTutorial();
    });
    backend.Initialized.Add(discovery, [&discovery] { OnBackendInitialized(discovery); });
    KeepSendingUnsentResults(backend);
    discovery.Found.Add(&backend, &Backend::Initialize);
    discovery.ClientIsTooOld.Add(&ui, &UIRoot::ShowNewVersion);
}

/// The rest of start-up, once the splash has been drawn.
void InitImpl() {
    App& app = App::Instance();
    Layers::SetUpCollisions(Host().Get<PhysicsWorld>());
    CreateGameServices();
    PreSpawnBattlePools();
    CreateAnalytics();
    Log::Info("Backend address {}", App::BackendServer());

    auto& discovery = app.GetNode().Add<BackendDiscovery>();
    ConnectBackend(discovery);
    discovery.SetupBackendService();
    ShowProgress(0.1f);
    PreloadMenu();
}

}  // namespace

void App::Init() {
    // Ahead of everything else, because the splash has texts.
    Boot::Localization().LoadFolder(localization);

    auto& backEvent = Make<IBackEvent, Quorvane::BackEvent>(Bootstrapper::Coroutine(), IsTutorialActive);
    backEvent.Initialize();
    backEvent.NotHandled.Add(*this, OnBackNotHandled);
    Make<INotificationService, AndroidNotificationService>().Init();
    auto& tickable = Make<ITickable, Quorvane::Tickable>(Bootstrapper::Coroutine());
    tickable.Start();
    tickable.Initialize();
    Make<NetworkRateController>(tickable);
    Make<Quorvane::AudioManager>();
    Make<Quorvane::PlayersHolder>();
    Provide<IGameLoop>(GetNode().Add<Quorvane::GameLoop>()).Run();
    Make<Quorvane::EventsManager>();
    Make<BattleInputCommon>();
    Make<Quorvane::UIManager>();
    Make<Quorvane::OffersService>().Init();
    Make<Quorvane::DailyAwardService>().Init();
    Make<Quorvane::PopupWindowService>(*Provide<UIRoot>(*uiRoot).TopContent);
    Provide<ICameraScreen>(*uiRoot);
    Make<IMatchHud, MatchHudScreens>();
    Provide<ILoginForm>(*uiRoot->Login);
    Make<IBattleScreens, BattleScreens>();
    SetCurrentGraphicsLevel();
    uiRoot->Init(InitImpl);
}

}  // namespace Quorvane

#pragma once

#include "base/Enum.h"
#include "core/Layers.h"
#include "core/ModelNames.h"
#include "core/app/AppSettings.h"
#include "core/app/Services.h"
#include "core/components/BaseBehaviour.h"
#include "core/util/AppVersion.h"

namespace Platform {
struct Touch;
}

namespace Quorvane {

class Analytics;
class AnimShipDeath;
class AudioManager;
class Backend;
class BattleFinalizer;
class BattleInputCommon;
class DailyAwardService;
class EdgeViewHolder;
class EventsManager;
class HttpAdv;
class IAds;
class IBackEvent;
class IGameLoop;
class INotificationService;
class ITickable;
class MapBattle;
class MapEdgeView;
class MapMenu;
class Match;
class MenuCamera;
class MetricsAnalyticsService;
class NetworkRateController;
class ObservingCamera;
class OffersService;
class P2PNet;
class PlayersHolder;
class PopupWindowService;
class ShipCamera;
class TutorialHandler;
class TutorialProgress;
class UIBuyController;
class UIManager;
class UIRoot;
class ViewData;

/// The service locator, on the node of `Boot`. It builds every long-lived service (core/app/AppStartup.cpp) and hands
/// them out; include the header of the one you use. An accessor throws while its service does not exist: `Find` is the
/// one that may answer null. Services end after the scene does, so their destructors must not come here.
class App final : public BaseBehaviour {
public:
    static constexpr int SHIPYARD_TUTOR_SHIP_ID = 24;
    static constexpr std::string_view ShipDeathAnimName = "Anim_Ship_Death_2";

    static constexpr int LayerWater = Layers::Water;
    static constexpr int LayerGround = Layers::Ground;
    static constexpr int LayerPerimeter = Layers::IslandPerimeter;
    static constexpr int LayerIgnoreRaycast = Layers::IgnoreRaycast;

    // Set by the scene.
    Ref<UIRoot> uiRoot;
    /// The folder of `assets/` that holds the string tables.
    std::string localization = "strings";
    Quorvane::AppSettings appSettings;
    Quorvane::DebugSettings debugSettings;
    std::string battleSystemPrefabPath = "BattleSystem";

    /// The highest rank among the player's ships, and the player's battle group or -1. Set by `GoToBattle`.
    int mathmakerGroup = 1;
    int battleGroup = -1;

    ~App() override;

    /// Starts the game up when that has not happened yet, unless the component is disabled, as it is in unit tests.
    static App& Instance();

    // Services

    static UIRoot& UI() { return Require<UIRoot>(); }
    static Quorvane::UIManager& UIManager() { return Require<Quorvane::UIManager>(); }
    static Quorvane::PopupWindowService& PopupWindowService() { return Require<Quorvane::PopupWindowService>(); }
    static HttpAdv& Http() { return Require<HttpAdv>(); }
    static Quorvane::Backend& Backend() { return Require<Quorvane::Backend>(); }
    /// The backend's; empty until it is initialized.
    static Models::CommonData& CommonData();
    static Models::PlayerData& PlayerData();
    static P2PNet& Net() { return Require<P2PNet>(); }
    static Quorvane::Match& Match() { return Require<Quorvane::Match>(); }
    static Quorvane::PlayersHolder& PlayersHolder() { return Require<Quorvane::PlayersHolder>(); }
    static Quorvane::BattleFinalizer& BattleFinalizer() { return Require<Quorvane::BattleFinalizer>(); }
    static NetworkRateController& NetworkController() { return Require<NetworkRateController>(); }
    /// The current camera of the match; null outside a battle.
    static Quorvane::ShipCamera* ShipCamera();
    static Quorvane::MenuCamera& MenuCamera() { return Require<Quorvane::MenuCamera>(); }
    static ObservingCamera& ObserveCamera() { return Require<ObservingCamera>(); }
    static Quorvane::AudioManager& AudioManager() { return Require<Quorvane::AudioManager>(); }
    static Quorvane::EdgeViewHolder& EdgeViewHolder() { return Require<Quorvane::EdgeViewHolder>(); }
    static BattleInputCommon& BattleInput() { return Require<BattleInputCommon>(); }
    static Quorvane::DailyAwardService& DailyAwardService() { return Require<Quorvane::DailyAwardService>(); }
    static Quorvane::OffersService& OffersService() { return Require<Quorvane::OffersService>(); }
    static UIBuyController& BuyController() { return Require<UIBuyController>(); }
    static Quorvane::TutorialHandler& TutorialHandler() { return Require<Quorvane::TutorialHandler>(); }
    static Quorvane::TutorialProgress& TutorialProgress() { return Require<Quorvane::TutorialProgress>(); }
    static Quorvane::Analytics& Analytics() { return Require<Quorvane::Analytics>(); }
    static Quorvane::MetricsAnalyticsService& MetricsAnalyticsService() {
        return Require<Quorvane::MetricsAnalyticsService>();
    }
    static IAds& Ads() { return Require<IAds>(); }
    static INotificationService& NotificationService() { return Require<INotificationService>(); }
    static Quorvane::EventsManager& EventsManager() { return Require<Quorvane::EventsManager>(); }
    static Quorvane::ViewData& ViewData() { return Require<Quorvane::ViewData>(); }
    static IBackEvent& BackEvent() { return Require<IBackEvent>(); }
    static ITickable& Tickable() { return Require<ITickable>(); }
    static IGameLoop& GameLoop() { return Require<IGameLoop>(); }

    /// The service that was provided as a `T`, or null.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Host().Get<Services>().Find(Services::IndexOf<T>()));
    }
    template <class T>
    static T& Require() {
        return *static_cast<T*>(RequireService(Services::IndexOf<T>(), TypeName<T>()));
    }
    /// Makes a plain `Made` and keeps it as the `T` for the rest of the run. Tests provide just what they need.
    template <class T, class Made = T, class... Args>
    static Made& Make(Args&&... args) {
        const auto made = std::make_shared<Made>(std::forward<Args>(args)...);
        Host().Get<Services>().Set(Services::IndexOf<T>(), static_cast<T*>(made.get()), made, nullptr);
        return *made;
    }
    /// Hands a component out as the `T`.
    template <class T, std::derived_from<Component> Made>
    static Made& Provide(Made& component) {
        Host().Get<Services>().Set(Services::IndexOf<T>(), static_cast<T*>(&component), nullptr, component);
        return component;
    }

    // The deployment

    static Quorvane::AppSettings& AppSettings() { return Instance().appSettings; }
    static const Quorvane::DebugSettings& DebugSettings() { return Instance().debugSettings; }
    static bool BattleLog() { return AppSettings().battleLog; }
    static bool GoBattle() { return AppSettings().goBattle; }
    static void SetGoBattle(bool goBattle) { AppSettings().goBattle = goBattle; }
    static bool UseRoomProps() { return AppSettings().useRoomProps; }
    static Quorvane::RoomProps* RoomProps() { return AppSettings().roomProps.get(); }
    static bool SkipStartWnd() { return AppSettings().skipStartWnd; }
    static const std::string& BattleSystemPath() { return Instance().battleSystemPrefabPath; }
    static AppVersion Version();
    /// The address of the backend that answered, ending with "/"; empty until one has.
    static const std::string& BackendServer() { return Instance()._backendServer; }
    static void SetBackendServer(std::string address) { Instance()._backendServer = std::move(address); }
    /// The room server that battles connect to.
    static const std::string& RealtimeServer();
    /// It logs the player in: keep it out of logs and analytics.
    static const std::string& DeviceID();
    static void OpenStoreAppPage();

    // The scene

    /// A parent for objects that have none for the moment.
    static Node& Temp();
    /// At most one of the two is there, and neither between scenes.
    static Quorvane::MapMenu* MapMenu() { return Instance()._mapMenu.Get(); }
    static Quorvane::MapBattle* MapBattle() { return Instance()._mapBattle.Get(); }
    static bool IsMapMenu() { return MapMenu() != nullptr; }
    static bool IsMapBattle() { return MapBattle() != nullptr; }
    /// `activateGC` lets go of what the scene before had loaded, at the end of the frame.
    void SetMapMenu(Ref<Quorvane::MapMenu> map, bool activateGC);
    void SetMapBattle(Ref<Quorvane::MapBattle> map, bool activateGC);
    void ResetMaps();

    static AnimShipDeath& SpawnAnimShipDeath();
    static MapEdgeView& SpawnMapEdgeView();

    // Quality

    static int GraphicsLevel();
    /// Stores and applies the level, and raises `QualityChanged`.
    static void SetGraphicsLevel(int level);
    static void SetCurrentGraphicsLevel() { SetGraphicsLevel(GraphicsLevel()); }
    /// Stores the type and raises `WaterTypeChanged`.
    static void SetWaterType(WaterType waterType);

    // Input

    /// The axes "CamX" and "CamY", scaled by the sensitivity setting.
    static Vec2 CamRot();
    static const std::vector<Touch>& AllTouches();
    static int TouchCount();
    static bool IsTouchMoved();
    static bool IsTouchStationary();
    static bool IsTouchEnded();

    // Between the port and a battle

    /// Shows the wait screen, connects, and joins a battle of that mode and room.
    static void GoToBattle(int mode, int roomNumber);
    /// Hands over to the match once the connection is ready.
    static void BattleRandom(int roomNumber);
    /// Loads the port. `gameStart` marks the arrival that follows start-up.
    static void GotoMenu(bool showSplash, bool gameStart);
    /// Loads the map of the room that the match is in.
    static void LoadMapBattle(std::function<void()> callback, bool async);
    /// The number of the first battle group that holds the player's group; -1 for none.
    int GetBattleGroup() const;

private:
    static void* RequireService(size_t index, std::string_view name);
    void OnCreate() override;
    void Init();
    void ReleaseUnusedAssets();

    std::string _backendServer;
    Ref<Node> _temp;
    Ref<Quorvane::MapMenu> _mapMenu;
    Ref<Quorvane::MapBattle> _mapBattle;
};

}  // namespace Quorvane

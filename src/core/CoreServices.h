#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "core/AppState.h"
#include "core/GameEnums.h"
#include "core/Layers.h"
#include "core/Services.h"
#include "core/util/AppVersion.h"

namespace Platform {
struct Touch;
}

namespace Quorvane {

class BattleInputCommon;
class EventsManager;
class IBackEvent;
class IGameFlow;
class IGameLoop;
class ITickable;
struct RoomProps;

/// The services of the game's foundation, the deployment it runs in, and the table that every layer's accessors read.
/// An accessor throws while its service does not exist: `Find` is the one that may answer null. Services end after
/// the scene does, so their destructors must not come here.
struct CoreServices {
    static constexpr int LayerWater = Layers::Water;
    static constexpr int LayerGround = Layers::Ground;
    static constexpr int LayerPerimeter = Layers::IslandPerimeter;
    static constexpr int LayerIgnoreRaycast = Layers::IgnoreRaycast;

    // The table

    /// The service that was provided as a `T`, or null.
    template <class T>
    static T* Find() {
        return static_cast<T*>(Host().Get<Services>().Find(Services::IndexOf<T>()));
    }
    template <class T>
    static T& Require() {
        return *static_cast<T*>(Host().Get<Services>().Require(Services::IndexOf<T>(), TypeName<T>()));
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

    // Services

    static Quorvane::EventsManager& EventsManager() { return Require<Quorvane::EventsManager>(); }
    static BattleInputCommon& BattleInput() { return Require<BattleInputCommon>(); }
    static IBackEvent& BackEvent() { return Require<IBackEvent>(); }
    static ITickable& Tickable() { return Require<ITickable>(); }
    static IGameLoop& GameLoop() { return Require<IGameLoop>(); }
    /// The scene flows: the port, a battle, and the way between them.
    static IGameFlow& Flow() { return Require<IGameFlow>(); }

    // The deployment

    static AppState& State() { return Require<AppState>(); }
    static Quorvane::AppSettings& AppSettings() { return State().appSettings; }
    static const Quorvane::DebugSettings& DebugSettings() { return State().debugSettings; }
    static bool BattleLog() { return AppSettings().battleLog; }
    static bool GoBattle() { return AppSettings().goBattle; }
    static void SetGoBattle(bool goBattle) { AppSettings().goBattle = goBattle; }
    static bool UseRoomProps() { return AppSettings().useRoomProps; }
    static Quorvane::RoomProps* RoomProps() { return AppSettings().roomProps.get(); }
    static bool SkipStartWnd() { return AppSettings().skipStartWnd; }
    static const std::string& BattleSystemPath() { return State().battleSystemPrefabPath; }
    static AppVersion Version();
    /// The address of the backend that answered, ending with "/"; empty until one has.
    static const std::string& BackendServer() { return State().backendServer; }
    static void SetBackendServer(std::string address) { State().backendServer = std::move(address); }
    /// The room server that battles connect to.
    static const std::string& RealtimeServer();
    /// It logs the player in: keep it out of logs and analytics.
    static const std::string& DeviceID();
    /// The address of the game's page in the store, in the player's language.
    static std::string StorePage();
    /// False when the desktop refused the page.
    static bool OpenStoreAppPage();
    /// A parent for objects that have none for the moment.
    static Node& Temp();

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
};

/// The scene flows, which the wiring runs: lower layers ask for a change of scene through this.
class IGameFlow {
public:
    virtual ~IGameFlow() = default;
    /// Shows the wait screen, connects, and joins a battle of that mode and room.
    virtual void GoToBattle(int mode, int roomNumber) = 0;
    /// Loads the port. `gameStart` marks the arrival that follows start-up.
    virtual void GotoMenu(bool showSplash, bool gameStart) = 0;
    /// Loads the map of the room that the match is in.
    virtual void LoadMapBattle(std::function<void()> callback, bool async) = 0;

    // The ends of a battle
    /// The reward, then the port.
    virtual void Victory() = 0;
    /// The reward, then the port; with `withdead`, the sinking, the death screen and spectating come first.
    virtual void Defeat(bool withdead) = 0;
    /// Leaves a battle early, without a reward.
    virtual void ExitFromBattle() = 0;
    /// From the death screen: the reward, a moment of empty sea, then the port.
    virtual void RewardAfterDeath() = 0;
};

}  // namespace Quorvane

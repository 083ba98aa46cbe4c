#pragma once

#include <functional>

#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "core/AppState.h"
#include "core/CoreServices.h"
#include "core/components/BaseBehaviour.h"
#include "presentation/PresentationServices.h"
#include "services/ExternalServices.h"
#include "tutorial/TutorialServices.h"
#include "ui/UIServices.h"

namespace Quorvane {

class UIRoot;

/// The wiring of the game, on the node of `Boot`. It builds every long-lived service (game/AppStartup.cpp), hands
/// each to the table that the layers' accessors read, keeps what they share about the run, and runs the scene flows.
/// Being at the top, it sees every layer's accessors as its own: `App::Backend()` is `BackendServices::Backend()`.
class App final : public BaseBehaviour,
                  public AppState,
                  public PresentationState,
                  public BattleState,
                  public CoreServices,
                  public BackendServices,
                  public ExternalServices,
                  public PresentationServices,
                  public BattleServices,
                  public UIServices,
                  public TutorialServices {
public:
    // Set by the scene.
    Ref<UIRoot> uiRoot;

    ~App() override;

    /// Starts the game up when that has not happened yet, unless the component is disabled, as it is in unit tests.
    static App& Instance();

    // The scene

    /// `activateGC` lets go of what the scene before had loaded, at the end of the frame.
    void SetMapMenu(Ref<Quorvane::MapMenu> map, bool activateGC);
    void SetMapBattle(Ref<Quorvane::MapBattle> map, bool activateGC);
    void ResetMaps();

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
    void OnCreate() override;
    void Init();
    void ReleaseUnusedAssets();
};

}  // namespace Quorvane

#include "game/App.h"

#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "core/commands/ProcCommands.h"
#include "game/flows/BattleCommands.h"
#include "game/flows/BattleEndCommands.h"
#include "game/flows/Behaviours.h"

namespace Quorvane {
namespace {

Ref<App> instance;

/// The scene flows, as the lower layers ask for them.
class AppFlow final : public IGameFlow {
public:
    void GoToBattle(int mode, int roomNumber) override { App::GoToBattle(mode, roomNumber); }
    void GotoMenu(bool showSplash, bool gameStart) override { App::GotoMenu(showSplash, gameStart); }
    void LoadMapBattle(std::function<void()> callback, bool async) override {
        App::LoadMapBattle(std::move(callback), async);
    }
    void Victory() override { VictoryBehaviour().Handle(); }
    void Defeat(bool withdead) override { DefeatBehaviour(withdead).Handle(); }
    void ExitFromBattle() override { ExitFromBattleBehaviour().Handle(); }
    void RewardAfterDeath() override {
        const auto flow = std::make_shared<ProcSequenceCommands>();
        flow->Add<ShowRewardCommand>();
        flow->Add<HideAllShipsCommand>();
        flow->Add<WaitCommand>(0.1f);
        flow->Add<DeinitCameraCommand>();
        flow->Add<GotoMenuCommand>();
        flow->StartExecute();
    }
};

// The first service that is asked for finds the wiring and starts the game up.
[[maybe_unused]] const bool starterSet = (Services::SetStarter([] { App::Instance(); }), true);

}  // namespace

// Before the engine lets go of everything else, so that the services can still stop their routines.
App::~App() {
    if (auto* services = GetEngine().Find<Services>(); services && !instance) services->Clear();
}

App& App::Instance() {
    if (!instance) {
        instance = Boot::Transform().Get<App>();
        if (!instance) throw std::logic_error("App Component Not Found In Boot");
        // What the layers share about the run lives here, enabled or not.
        Provide<AppState>(*instance);
        Provide<PresentationState>(*instance);
        Provide<BattleState>(*instance);
        Make<IGameFlow, AppFlow>();
        if (instance->IsComponentEnabled()) instance->Init();
    }
    return *instance;
}

void App::OnCreate() {
    Instance();
}

void App::SetMapMenu(Ref<Quorvane::MapMenu> map, bool activateGC) {
    ResetMaps();
    mapMenu = map;
    if (activateGC) ReleaseUnusedAssets();
}

void App::SetMapBattle(Ref<Quorvane::MapBattle> map, bool activateGC) {
    ResetMaps();
    mapBattle = map;
    if (activateGC) ReleaseUnusedAssets();
}

void App::ResetMaps() {
    mapMenu = nullptr;
    mapBattle = nullptr;
}

void App::ReleaseUnusedAssets() {
    Boot::WaitFrames(1, *this, [] { Bootstrapper::ResourcesManager().Release(); });
}

}  // namespace Quorvane

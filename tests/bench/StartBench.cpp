/*
 * Times the start of the game, from building the process to reaching the main UI state.
 * TimeOneStart builds a GameProcess with an offscreen display, marks the terms and the tutorial as
 * done, starts it and runs frames until IsInPort holds. The start runs twice on the same temporary
 * folder, and the second run gives the main figure.
 */
#include "apps/game/GameProcess.h"
#include "bench/Benchmarks.h"
#include "game/App.h"
#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"
#include "tutorial/TutorialProgress.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {
namespace {

bool IsInPort() {
    const UIRoot* ui = App::Find<UIRoot>();
    return ui && ui->State() == UIRoot::UIState::Main;
}

/// Real seconds from nothing to the first picture of the port, with every frame on the way drawn.
double TimeOneStart(const std::filesystem::path& dataDir) {
    constexpr double GiveUpSeconds = 60;
    const Bench::Stopwatch watch;
    const SystemClock clock;
    GameProcess game({.dataDir = dataDir, .display = {.offscreen = true}}, clock);
    Engine& engine = game.GetEngine();
    engine.Get<Preferences>().SetString("terms_of_use_accepted", "true");
    TutorialProgress().SetCurrentStep(TutorialEnums::Finished);
    game.Start();

    double last = watch.Seconds();
    for (bool arrived = false; !arrived;) {
        if (last > GiveUpSeconds) throw std::runtime_error("The port did not come up");
        arrived = IsInPort();
        const double now = watch.Seconds();
        // exchange returns the previous reading and stores the new one, so the game advances by
        // the real time that passed since the last frame.
        engine.RunFrame(now - std::exchange(last, now), true);
    }
    return watch.Seconds();
}

}  // namespace
}  // namespace Quorvane

Bench::Figures Bench::Start() {
    const TempFolder folder;
    const double first = Quorvane::TimeOneStart(folder.Path());
    return Figures().Set("seconds", Quorvane::TimeOneStart(folder.Path())).Set("first_seconds", first);
}

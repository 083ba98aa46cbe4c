#include "apps/drive/Driver.h"
#include "apps/drive/Probes.h"
#include "bench/Benchmarks.h"
#include "core/boot/Boot.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "support/TempFolder.h"

namespace Quorvane {
namespace {

constexpr double WarmUpSeconds = 20;

/// The real game, as a new player past the tutorial, in the first seconds of an offline battle of ten ships.
class BattleInProgress {
public:
    explicit BattleInProgress(Platform::DisplayOptions display)
        : _game({.dataDir = _folder.Path(), .display = display, .seed = 7},
                *DateTime::TryParse("2027-03-03T12:00:00Z")),
          _driver(_game, _memory) {
        // The port as the play scripts reach it, with the day's gift set aside: it would take the tap.
        for (const char* command :
             {"include parts/harbour.inc", "tap control UIMainHeader_StartBattle 0", "until state Battle 90"})
            _driver.Execute(ScriptLine(command));
        // Sail into the fight, so that the figures include gunnery, smoke and sinking.
        _driver.Execute(ScriptLine("key W down"));
        _game.Step(WarmUpSeconds);
    }

    DrivenGame& Game() { return _game; }

    /// Real seconds that `frames` frames take.
    double Time(int frames, bool draw) {
        const Bench::Stopwatch watch;
        for (int frame = 0; frame < frames; ++frame) _game.Frame(draw);
        return watch.Seconds();
    }

    int ShipsAfloat() {
        const auto battle = Probes::Battle();
        const auto ships = battle.Find("ships");
        int afloat = 0;
        for (size_t i = 0; i < ships.Size(); ++i) afloat += ships.At(i).Find("sunk").AsBool() ? 0 : 1;
        return afloat;
    }

private:
    TempFolder _folder;
    Driver::Memory _memory;
    DrivenGame _game;
    Driver _driver;
};

}  // namespace
}  // namespace Quorvane

Bench::Figures Bench::Battle() {
    constexpr int Frames = 60 * 60;
    Quorvane::BattleInProgress battle({.offscreen = true});
    const int afloat = battle.ShipsAfloat();
    const double seconds = battle.Time(Frames, false);
    const double gameSeconds = Frames * Quorvane::DrivenGame::FrameTime;
    return Figures()
        .Set("speedup", gameSeconds / seconds)
        .Set("game_seconds", gameSeconds)
        .Set("ships_afloat_at_start", afloat)
        .Set("rss_mb", PeakMemoryMb());
}

Bench::Figures Bench::Render() {
    constexpr int Frames = 300;
    Quorvane::BattleInProgress battle({.width = 1280, .height = 720, .offscreen = true});
    Quorvane::Engine& engine = battle.Game().GetEngine();
    battle.Time(30, true);
    const double battleSeconds = battle.Time(Frames, true);
    const int triangles = engine.Get<Quorvane::SceneRenderer>().TrianglesDrawn();

    // Empty sea: the same camera with only the sky and the water drawn, and no interface.
    const auto isSeaOrSky = [](const Quorvane::Node& node) {
        for (const Quorvane::Node* at = &node; at; at = at->Parent())
            if (at->Name() == "Sky" || at->Name() == "Water") return true;
        return false;
    };
    std::vector<Quorvane::Renderer*> hidden;
    for (auto* renderer : engine.FindAll<Quorvane::Renderer>())
        if (renderer->IsComponentEnabled() && !isSeaOrSky(renderer->GetNode())) hidden.push_back(renderer);
    Quorvane::Node& canvas = Quorvane::Boot::Canvas();
    const auto silence = [&](bool off) {
        for (auto* renderer : hidden) renderer->SetComponentEnabled(!off);
        canvas.SetActive(!off);
    };
    silence(true);
    battle.Time(30, true);
    const double seaSeconds = battle.Time(Frames, true);
    const int seaTriangles = engine.Get<Quorvane::SceneRenderer>().TrianglesDrawn();
    silence(false);

    return Figures()
        .Set("fps", Frames / battleSeconds)
        .Set("ratio", battleSeconds / seaSeconds)
        .Set("triangles", triangles)
        .Set("sea_fps", Frames / seaSeconds)
        .Set("sea_triangles", seaTriangles)
        .Set("rss_mb", PeakMemoryMb());
}

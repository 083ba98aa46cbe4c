#pragma once

#include "core/boot/Boot.h"
#include "core/boot/Bootstrapper.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "core/ticks/BackEvent.h"
#include "core/ticks/GameLoop.h"
#include "core/ticks/Tickable.h"
#include "game/App.h"
#include "platform/render/Display.h"
#include "platform/widgets/Canvas.h"
#include "support/Frames.h"
#include "support/TempFolder.h"

/// The least of the game that a unit test stands on: `Boot` with a canvas and the real strings, the buses and the
/// ticks. Nothing starts up; add the services that the test needs with `App::Make` and `App::Provide`.
class BootedGame {
public:
    BootedGame() : BootedGame(glm::ivec2(1280, 720)) {}
    explicit BootedGame(glm::ivec2 windowSize) {
        using namespace Quorvane;
        engine.Emplace<Display>(DisplayOptions{.width = windowSize.x, .height = windowSize.y});
        engine.AddRoot("Bootstrapper", [](Node& root) { root.Add<Bootstrapper>().SetComponentEnabled(false); });
        engine.AddRoot("Boot", [](Node& root) {
            root.Add<Boot>().canvas = root.AddChild("Canvas").Add<Canvas>().GetNode();
            root.Add<App>().SetComponentEnabled(false);
        });
        Boot::Localization().LoadFolder("strings");

        App::Make<EventsManager>();
        App::Make<IBackEvent, BackEvent>(Bootstrapper::Coroutine()).Initialize();
        App::Make<ITickable, Tickable>(Bootstrapper::Coroutine()).Initialize();
        App::Tickable().Start();
        App::Provide<IGameLoop>(Boot::Transform().Add<GameLoop>()).Run();
    }

    /// Moves the clock along with the frames.
    void Play(double seconds) {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
            clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
            engine.RunFrame(1.0 / 60);
        }
    }

    TempFolder folder;
    ManualClock clock;
    Quorvane::GameEngine engine{{.dataDir = folder.Path(), .clock = &clock, .seed = 1}};
};

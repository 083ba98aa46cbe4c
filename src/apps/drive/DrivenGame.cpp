/*
 * Runs the game in frames of fixed length and turns taps and drags into input events. Whatever
 * passes time here does so through Frame, which either sleeps until the frame is due or waits for
 * requests and worker jobs to finish, then moves the stepped clock and runs the engine. Waiting
 * for that work keeps a run from depending on the speed of the machine.
 */
#include "apps/drive/DrivenGame.h"

#include <poll.h>
#include <unistd.h>

#include <thread>

#include "apps/drive/PlatformTrial.h"
#include "apps/drive/Probes.h"
#include "platform/http/HttpClient.h"
#include "platform/input/Input.h"
#include "platform/scene/Workers.h"
#include "support/ThemeGallery.h"

namespace Quorvane {

// The process takes its clock by reference, so both clocks are declared before it in the class. A
// hosted backend keeps its own calendar, hence the system clock there.
DrivenGame::DrivenGame(const GameOptions& options, DateTime utc)
    : _hosted(!options.backend.empty()),
      _window(!options.display.offscreen),
      _steppedClock(utc),
      _process(options, _hosted ? static_cast<IClock&>(_systemClock) : _steppedClock) {
    _steppedClock.Skip(utc - _steppedClock.UtcNow());
    RegisterGalleries(GetEngine().GetTemplates());
    GetEngine().GetTemplates().Add("PlatformTrial", LayPlatformTrial);
    GetEngine().GetTemplates().Add("ShipSheet", LayShipSheet);
}

void DrivenGame::Start() {
    // The flag is set before the start runs, so a start that throws is not tried again.
    if (!std::exchange(_started, true)) _process.Start();
}

bool DrivenGame::KeepsRealTime() const {
    // Asked again for each frame, because the player may enter or leave a room between two of
    // them.
    return _hosted || _window || Probes::IsInOnlineRoom();
}

void DrivenGame::Frame(bool draw) {
    Engine& engine = GetEngine();
    if (engine.HasQuit()) throw std::runtime_error("The game has quit");

    if (KeepsRealTime()) {
        // A late frame is made up for by quick ones, but a pause between two commands is not.
        using namespace std::chrono;
        // The base is at most one second old. After a pause of ten seconds about 60 frames run
        // without sleeping, not 600.
        _nextFrame = std::max(_nextFrame, steady_clock::now() - seconds(1)) +
                     duration_cast<nanoseconds>(duration<double>(FrameTime));
        std::this_thread::sleep_until(_nextFrame);
    } else {
        // With answers and jobs complete before the frame, it does not depend on the machine which
        // frame sees them.
        engine.Get<HttpClient>().FinishAll();
        engine.Get<Workers>().WaitForAll();
        // Kept current, so that a change to real time starts from now.
        _nextFrame = std::chrono::steady_clock::now();
    }
    _steppedClock.Advance(TimeSpan::FromSeconds(FrameTime));
    engine.RunFrame(FrameTime, draw || _window);
    Probes::FollowBattle();
}

void DrivenGame::Step(double seconds) {
    StepUntil([this] { return GetEngine().HasQuit(); }, seconds);
}

bool DrivenGame::StepUntil(const std::function<bool()>& condition, double seconds) {
    // Tested before the first frame and after each one. Two seconds are 120 frames; zero seconds
    // test the condition once and run none.
    for (long frames = std::lround(seconds / FrameTime); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void DrivenGame::SkipUtc(double seconds) {
    if (_hosted) throw std::runtime_error("A hosted backend's clock cannot be moved");
    _steppedClock.Skip(TimeSpan::FromSeconds(seconds));
}

void DrivenGame::PlayUntilCommand() {
    const auto commandWaiting = [] {
        pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
        return poll(&input, 1, 0) != 0;  // An error or the end of the script counts, so that reading it ends.
    };
    // A game that stood still while the script thought would stop its ship, and then make the time up in a rush.
    while (_started && Probes::IsInOnlineRoom() && !GetEngine().HasQuit() && !commandWaiting()) Frame();
}

void DrivenGame::DeliverInput() {
    StepUntil([this] { return !GetEngine().Get<Input>().HasPendingEvents() || GetEngine().HasQuit(); }, 10);
}

void DrivenGame::Tap(Vec2 position) {
    Drag(position, position);
}

void DrivenGame::Drag(Vec2 from, Vec2 to) {
    constexpr int Moves = 10;
    auto& input = GetEngine().Get<Input>();
    input.InjectMouseMove(from);
    input.InjectMouseButton(MouseButton::Left, true);
    DeliverInput();
    // Each event is delivered before the next is injected. From x = 0 to x = 100 the moves go to
    // 10, 20 and so on up to 100. A tap has equal ends and skips them.
    for (int move = 1; from != to && move <= Moves; ++move) {
        input.InjectMouseMove(Math::Lerp(from, to, static_cast<float>(move) / Moves));
        DeliverInput();
    }
    input.InjectMouseButton(MouseButton::Left, false);
    DeliverInput();
}

}  // namespace Quorvane

#pragma once

namespace Quorvane {

/// What the game's screens read of the tutorial, and the hold they put on it while a popup of theirs is up. The
/// tutorial sits above them and provides it for the whole run.
class ITutorialHandler {
public:
    virtual ~ITutorialHandler() = default;

    /// A tutorial step is running.
    virtual bool IsActive() const = 0;
    /// The first segment is running.
    virtual bool IsInCoreTutorial() const = 0;
    /// While paused, as it is under a popup, no step starts to show.
    virtual bool IsPaused() const = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Quorvane

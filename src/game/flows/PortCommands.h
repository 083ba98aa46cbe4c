#pragma once

#include "core/commands/Command.h"

// The steps of `LoadBayBehaviour`.
namespace Quorvane {

class LoadBaySceneCommand final : public Command {
public:
    static constexpr char SceneName[] = "Map_Bay_001";

    explicit LoadBaySceneCommand(bool async) : _async(async) {}
    void DoCommand() override;

private:
    void OnLoaded();

    bool _async;
};

/// Done at the end of this frame.
class WaitFrameCommand final : public Command {
public:
    void DoCommand() override;
};

/// From 1 up, the splash shows that loading is complete.
class SetSplashLoadingCommand final : public Command {
public:
    explicit SetSplashLoadingCommand(float progress) : _progress(progress) {}
    void DoCommand() override;

private:
    float _progress;
};

class SetupMenuCameraCommand final : public Command {
public:
    void DoCommand() override;
};

/// Shows the player's ship and the main menu.
class SetupBayUICommand final : public Command {
public:
    void DoCommand() override;
};

/// For developers: goes straight on into a battle, once.
class GoToTestBattleCommand final : public Command {
public:
    void DoCommand() override;
};

/// Decides whether the next battles are offline. It reports done without waiting for the backend's count.
class CheckOfflineBattleCountCommand final : public Command {
public:
    void DoCommand() override;
    /// The decision alone, as the game makes it again whenever its copy of the player is read anew.
    static void Decide();
};

/// Done when the player has seen every message from the backend.
class ShowMessagesCommand final : public Command {
public:
    void DoCommand() override;
};

/// Queues the popups of a run's first arrival.
class ShowStartingScreensCommand final : public Command {
public:
    void DoCommand() override;
};

/// Has the backend turn what is left in an old shipyard queue into ships. No flow includes it.
class CheckShardsMigrationCommand final : public Command {
public:
    void DoCommand() override;

private:
    void Migrate();
};

}  // namespace Quorvane

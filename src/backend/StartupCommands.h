#pragma once

#include "core/commands/Command.h"

namespace Quorvane {

class Backend;

/// A step of the backend's start-up.
class BackendCommand : public Command {
public:
    explicit BackendCommand(Backend& backend) : _backend(backend) {}

protected:
    Backend& _backend;
};

/// Logs in with the backend's current controller. A failure never reports done: it starts the backend up again, by
/// device id, as often as it takes, waiting longer after each failure (`Backend::RetryLogIn`).
class AuthUserCommand final : public BackendCommand {
public:
    using BackendCommand::BackendCommand;
    void DoCommand() override;
    /// The handler for the developers' log-in form, which needs a `SimpleAuthController`.
    void Login_OnLogin();

private:
    void Auth_OnLogin();
    void Auth_OnFail(const std::string& text);
};

/// Asks for a test group when the player has none. Start-up goes on without one when that fails.
class CheckUserGroupCommandClass final : public BackendCommand {
public:
    using BackendCommand::BackendCommand;
    void DoCommand() override;
};

/// Loads the static data, trying again every second.
class LoadStaticDataCommand final : public BackendCommand {
public:
    using BackendCommand::BackendCommand;
    void DoCommand() override;

private:
    void Load();
};

class VerifyStaticDataCommand final : public BackendCommand {
public:
    using BackendCommand::BackendCommand;
    void DoCommand() override;
};

class UpdateNotificationsCommand final : public Command {
public:
    void DoCommand() override;

    /// Schedules the reminder of the next win bonus anew.
    static void SetBonusNotification();
};

/// Asks for the backend's list of servers, and does nothing with it. No start-up includes it.
class FindBestServerCommand final : public BackendCommand {
public:
    using BackendCommand::BackendCommand;
    void DoCommand() override;
};

}  // namespace Quorvane

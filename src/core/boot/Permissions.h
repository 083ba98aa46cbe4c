#pragma once

#include "core/Game.h"

namespace Quorvane {

enum class Permission { Denied, Granted, ShouldAsk };

/// The right to write to storage, which a phone asks its owner for. A desktop has nothing to ask: there it is granted
/// from the start, and only tests change it.
class Permissions final : public System {
public:
    using System::System;

    Permission storage = Permission::Granted;
    /// What asking the player comes to.
    Permission answer = Permission::Granted;
    Event<> SettingsOpened;

    void RequestStorage() { storage = answer; }
    void OpenAppSettings() { SettingsOpened.Raise(); }
};

}  // namespace Quorvane

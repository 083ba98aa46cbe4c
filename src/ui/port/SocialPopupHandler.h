#pragma once

#include "base/Lifetime.h"

namespace Quorvane {

/// Invites the player to the community on arrival in the port.
// TODO: a shell.
class SocialPopupHandler : public Lifetime {};

}  // namespace Quorvane

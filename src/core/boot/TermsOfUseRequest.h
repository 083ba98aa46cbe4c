#pragma once

#include "core/Game.h"

namespace Quorvane {

/// The first scene's request to accept the terms of use, as `Bootstrapper` waits on it. The screens build it.
class TermsOfUseRequest : public Component {
public:
    Event<> TermsAccepted;
};

}  // namespace Quorvane

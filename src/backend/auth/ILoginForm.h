#pragma once

#include <string>

#include "base/Event.h"

namespace Quorvane {

/// The developers' log-in by name and password, as the start-up uses it. The screens provide it.
class ILoginForm {
public:
    virtual ~ILoginForm() = default;

    /// The player asks to log in with what the form holds.
    Event<> OnLogin;

    virtual const std::string& Login() const = 0;
    virtual const std::string& Password() const = 0;
    /// Takes the form off the screen.
    virtual void Close() = 0;
};

}  // namespace Quorvane

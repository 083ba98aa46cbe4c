#pragma once

#include <string>

namespace Platform {

/// A window of its own that tells the player why the game cannot go on, and waits until it is closed: a game started
/// from a desktop launcher shows no terminal. Does nothing where there is no desktop.
void ShowFailure(const std::string& title, const std::string& message);

}  // namespace Platform

#pragma once

#include <optional>
#include <string_view>

namespace Platform {

/// A key by its place on the keyboard, whatever the layout prints on it. The values are USB scancodes; keys without a
/// name here are still reported under their number.
// clang-format off
enum class Key {
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space,
    Apostrophe = 52, Slash = 56, F11 = 68,
    Home = 74, Delete = 76, End, Right = 79, Left, Down, Up, KeypadEnter = 88,
    LeftControl = 224, LeftShift, LeftAlt, RightControl = 228, RightShift, RightAlt,
};
// clang-format on

/// The key with a name such as "W", "1", "Space", "Escape" or "Left Alt", in any case.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Platform

#pragma once

#include "base/Math.h"

namespace Quorvane::Theme {

namespace Colors {
constexpr Color Parchment = Color::Hex(0xf3e7c9);
constexpr Color Muted = Color::Hex(0xa3b4cb);
constexpr Color Gold = Color::Hex(0xffd766);
constexpr Color Brass = Color::Hex(0xd6b56a);
/// Text on gold or on parchment.
constexpr Color Ink = Color::Hex(0x2e1d05);
constexpr Color Navy = Color::Hex(0x12243e);
constexpr Color Night = Color::Hex(0x07101e);
constexpr Color Ally = Color::Hex(0x3fd0b8);
constexpr Color Enemy = Color::Hex(0xf0533f);
constexpr Color Good = Color::Hex(0x7ddc6a);
constexpr Color Bad = Color::Hex(0xff6b5a);
constexpr Color Warning = Color::Hex(0xffa640);
constexpr Color Hull = Color::Hex(0x74cf5c);
constexpr Color Sails = Color::Hex(0xe9dfc4);
constexpr Color Experience = Color::Hex(0x58b0f0);
constexpr Color Exotic = Color::Hex(0xb98af0);
/// Dims what lies behind a window.
constexpr Color Shade = Color::Hex(0x03070d, 0.68f);
constexpr Color White = Color::Hex(0xffffff);
constexpr Color Clear = Color::Hex(0xffffff, 0);
}  // namespace Colors

namespace FontSizes {
constexpr float Banner = 96, Title = 52, Heading = 38, Body = 31, Caption = 25;
}

/// Gaps and margins, in canvas units.
namespace Space {
constexpr float Tight = 8, Normal = 16, Wide = 28, Edge = 32;
}

/// The height of a screen's title bar, and of the port's header.
constexpr float HeaderHeight = 108;

}  // namespace Quorvane::Theme

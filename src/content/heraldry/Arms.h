#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Math.h"

namespace Quorvane {

/// How a field is divided between its colours.
enum class Division {
    Plain,
    Border,
    Fess,
    Pale,
    Tricolour,
    UprightTricolour,
    Bars,
    Pallets,
    Cross,
    NordicCross,
    Saltire,
    Bend,
    Chevron,
    Quartered,
    Chequered,
    Lozenges,
    Hems,
    Rays,
    Disc,
};

/// A design for a flag or a sail. Colours are 0xRRGGBB.
struct Arms {
    Division division = Division::Plain;
    uint32_t field = 0;
    uint32_t second = 0;
    /// A file of assets/emblems, in which black stands for the ink and white for the field. May be empty.
    std::string_view emblem = {};
    /// Of the emblem, and a tricolour's third colour.
    uint32_t ink = 0;
};

/// SVG elements that fill `area`, whose y runs down.
std::string DrawField(const Arms& arms, Rect area);
/// SVG elements that draw the emblem in a square of that size around `center`.
std::string DrawEmblem(const Arms& arms, Vec2 center, float size);
std::string SvgDocument(Vec2 size, std::string_view elements);

}  // namespace Quorvane

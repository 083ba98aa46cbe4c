/*
 * Picks a cost profile by level from one of two tables, for graphics cards or for software
 * renderers. The table is chosen at each call of Current, so a new level or display counts from
 * the next read.
 */
#include "platform/render/Quality.h"

#include <algorithm>

#include "platform/render/Display.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {

using enum Quality::Antialiasing;

constexpr Quality::Profile Hardware[Quality::LevelCount] = {
    {.resolution = 1, .antialiasing = None, .shadowResolution = 0, .detailRange = 1, .particles = 0.6f},
    {.resolution = 1, .antialiasing = Multisampling, .shadowResolution = 2048, .detailRange = 2.5f, .particles = 1},
    {.resolution = 1, .antialiasing = Multisampling, .shadowResolution = 4096, .detailRange = 6, .particles = 1.4f},
};

constexpr Quality::Profile Software[Quality::LevelCount] = {
    {.resolution = 0.75f, .antialiasing = None, .shadowResolution = 0, .detailRange = 0.7f, .particles = 0.6f},
    {.resolution = 1, .antialiasing = EdgeFilter, .shadowResolution = 1024, .detailRange = 1, .particles = 1},
    {.resolution = 1, .antialiasing = Multisampling, .shadowResolution = 2048, .detailRange = 2, .particles = 1.4f},
};

}  // namespace

void Quality::SetLevel(int level) {
    // Keeps the index inside both tables: 5 becomes 2, and -1 becomes 0.
    _level = std::clamp(level, 0, LevelCount - 1);
}

const Quality::Profile& Quality::Current() const {
    const auto* display = GetEngine().Find<Display>();
    // With no Display found, the graphics card's table is used.
    return (display && display->IsSoftwareRenderer() ? Software : Hardware)[_level];
}

}  // namespace Platform

/*
 * Fills in the fixed settings of five sea regions: light, air, water, terrain numbers, landmark
 * and horizon. Each function builds its Region on the first call, keeps it in a local static and
 * hands out a const reference, so callers share one object that lasts for the whole run. Four
 * regions are written out in full, while HomeWaters starts as a copy of Tropics and changes the
 * light and water. Fields left out of a list keep the defaults of their struct, and designated
 * initializers must follow the order in which the struct declares its members.
 */
#include "content/maps/Regions.h"

#include "content/maps/Props.h"

namespace Quorvane::Regions {
namespace {

// Lies at namespace scope, so the landmark lambdas can call it without capturing anything. That
// matters because only a lambda without captures converts to the plain function pointer in Region.
constexpr Color Hex(uint32_t rgb) {
    return Color::Hex(rgb);
}

}  // namespace

// HomeWaters copies this region, so an edit here also changes that one, apart from the fields it
// sets itself. The water colours are not listed and come from Climate, for example 0x0a5590 for
// deep.
const Region& Tropics() {
    // The language runs this initializer once, even if several threads make the first call
    // together. Later calls return the same object.
    static const Region region{
        .climate = {.sunYaw = 120, .sunHeight = 44},
        .land = {.profile = {{0, 0}, {0.15f, 0.03f}, {0.28f, 0.16f}, {0.48f, 0.45f}, {0.72f, 0.8f}, {1, 1}},
                 .ruggedness = 0.03f,
                 .hilliness = 0.7f,
                 .shore = Hex(0xfbe7b0),
                 .shoreHeight = 2.6f,
                 .rock = Hex(0xc2a480),
                 .darkRock = Hex(0x8f7a66),
                 .cover = Hex(0x3d8f42),
                 .lightCover = Hex(0x86b84c),
                 .coverSlope = 0.6f,
                 .shallows = 62,
                 .flora = Flora::Palms},
        .landmark = [] { return Props::Fort(Hex(0xe8d6b0)); },
        .horizonHeight = 105};
    return region;
}

// Keeps the terrain profile, palms, fort and horizon height of 105 from Tropics. The sun drops
// from 44 to 31 degrees, and shallows shrinks from 62 to 34.
const Region& HomeWaters() {
    // The lambda is called on the spot, so the settings can be changed one by one while they are
    // put together and the finished region is still const.
    static const Region region = [] {
        // This must be a copy: the edits below then stay out of the region that Tropics hands to
        // its own callers.
        Region home = Tropics();
        home.climate.sunYaw = 98;
        home.climate.sunHeight = 31;
        home.climate.sun = {0.6f, 0.49f, 0.33f};
        // The f suffix matters: 1 / 1500 in whole numbers would be 0 and leave no haze density at
        // all.
        home.climate.air.hazeDensity = 1 / 1500.f;
        home.climate.air.glow = Hex(0xffe6b8);
        home.climate.cloudLight = Hex(0xfff7ea);
        home.climate.deep = Hex(0x0a5c86);
        home.climate.crest = Hex(0x1a9fb0);
        home.land.shallows = 34;
        return home;
    }();
    return region;
}

// The last point of the profile reaches 1.08, where the other regions end at 1. This is also the
// one region here that sets a snow line. Lighthouse takes no arguments and returns a MeshBuilder,
// so it fits the landmark pointer directly, while Fort needs a colour and has to be wrapped in a
// lambda.
const Region& Fjords() {
    static const Region region{
        .climate = {.sunYaw = 245,
                    .sunHeight = 24,
                    .sun = {0.62f, 0.54f, 0.44f},
                    .air = {.zenith = Hex(0x3f78bd),
                            .horizon = Hex(0xd3e2ee),
                            .glow = Hex(0xfff0dc),
                            .ambientSky = Hex(0x8aa0c8),
                            .ambientGround = Hex(0x737e92),
                            .hazeDensity = 1 / 2000.f},
                    .cloudShade = Hex(0xaebdd6),
                    .cloudCover = 0.8f,
                    .deep = Hex(0x0b3352),
                    .crest = Hex(0x1d6685),
                    .shallow = Hex(0x3c9aa6)},
        .land = {.profile = {{0, 0}, {0.1f, 0.09f}, {0.3f, 0.2f}, {0.48f, 0.5f}, {0.74f, 0.72f}, {1, 1.08f}},
                 .ruggedness = 0.09f,
                 .hilliness = 0.7f,
                 .shore = Hex(0x565b63),
                 .shoreHeight = 2,
                 .rock = Hex(0x8d939e),
                 .darkRock = Hex(0x5d6472),
                 .cover = Hex(0x5d7d55),
                 .lightCover = Hex(0xe6eef5),
                 .coverSlope = 0.7f,
                 .snowLine = 30,
                 .shallows = 24,
                 .flora = Flora::Pines},
        .landmark = Props::Lighthouse,
        .horizonHeight = 300};
    return region;
}

// The mist amount in the air and the misty flag are separate settings, and neither is derived from
// the other here, so a change to one may call for the other. The profile climbs steeply near its
// start: the second number goes from 0.08 to 0.72 while the first goes only from 0.06 to 0.15.
const Region& Highlands() {
    static const Region region{
        .climate = {.sunYaw = 130,
                    .sunHeight = 33,
                    .sun = {0.5f, 0.47f, 0.36f},
                    .air = {.zenith = Hex(0x6f93ad),
                            .horizon = Hex(0xc6d5d4),
                            .glow = Hex(0xf3f0da),
                            .ambientSky = Hex(0x9aabb5),
                            .ambientGround = Hex(0x7a8586),
                            .hazeDensity = 1 / 1750.f,
                            .mist = 0.8f},
                    .cloudLight = Hex(0xeef2f0),
                    .cloudShade = Hex(0x93a5b0),
                    .cloudCover = 0.85f,
                    .deep = Hex(0x174652),
                    .crest = Hex(0x35807e),
                    .shallow = Hex(0x62b09a)},
        .land =
            {.profile = {{0, 0}, {0.06f, 0.08f}, {0.11f, 0.42f}, {0.15f, 0.72f}, {0.3f, 0.82f}, {0.62f, 0.95f}, {1, 1}},
             .ruggedness = 0.05f,
             .hilliness = 0.5f,
             .shore = Hex(0x4f524c),
             .shoreHeight = 3,
             .rock = Hex(0x9b968a),
             .darkRock = Hex(0x62625f),
             .cover = Hex(0x47893a),
             .lightCover = Hex(0x8dbb4c),
             .coverSlope = 0.6f,
             .shallows = 26,
             .flora = Flora::Heath},
        .landmark = [] { return Props::Fort(Hex(0xa9a69c)); },
        .horizonHeight = 135,
        .misty = true};
    return region;
}

// The first numbers of the profile step back from 0.12 to 0.04 while the second keep rising, so
// the points are in order by their second number alone. Sorting them by the first would change the
// shape. The sun stands at 12 degrees, the lowest of the five regions.
const Region& Karst() {
    static const Region region{.climate = {.sunYaw = 292,
                                           .sunHeight = 12,
                                           .sun = {0.84f, 0.52f, 0.26f},
                                           .air = {.zenith = Hex(0x4f62ab),
                                                   .horizon = Hex(0xf0b49c),
                                                   .glow = Hex(0xffc566),
                                                   .ambientSky = Hex(0x9a90b5),
                                                   .ambientGround = Hex(0x847780),
                                                   .hazeDensity = 1 / 1650.f},
                                           .cloudLight = Hex(0xffd2a8),
                                           .cloudShade = Hex(0xb07fa0),
                                           .deep = Hex(0x134a63),
                                           .crest = Hex(0x2b8886),
                                           .shallow = Hex(0x4cc0a0)},
                               .land = {.profile = {{0, 0},
                                                    {0.12f, 0.05f},
                                                    {0.04f, 0.17f},
                                                    {0.06f, 0.42f},
                                                    {0.16f, 0.68f},
                                                    {0.36f, 0.88f},
                                                    {0.66f, 0.97f},
                                                    {1, 1}},
                                        .ruggedness = 0.07f,
                                        .hilliness = 0.4f,
                                        .shore = Hex(0x6b5d52),
                                        .shoreHeight = 4,
                                        .rock = Hex(0xdcc3a0),
                                        .darkRock = Hex(0x968779),
                                        .cover = Hex(0x357a38),
                                        .lightCover = Hex(0x74a83f),
                                        .coverSlope = 0.33f,
                                        .shallows = 36,
                                        .flora = Flora::Jungle},
                               .landmark = Props::Pagoda,
                               .horizonHeight = 190};
    return region;
}

}  // namespace Quorvane::Regions

/*
 * Keeps the designs of flags and sails in two tables and turns them into textures and sprites. A
 * request for a flag or a canvas looks in its cache first; on a miss, ArmsOf finds the design by
 * the enum's value, and SvgTexture gets a function that draws it as SVG. RegisterSprites goes
 * through both enums, so it fills the caches as it publishes the textures by name, and it draws a
 * separate icon for each sail skin. A row's position in its table is its only link to the enum.
 */
#include "content/heraldry/Heraldry.h"

#include "content/heraldry/Arms.h"
#include "content/modelling/Patterns.h"
#include "platform/widgets/Sprites.h"
#include "presentation/views/ShipViewData.h"

namespace Quorvane {
namespace {

using enum Division;

constexpr uint32_t White = 0xf7f3e8, Linen = 0xfaf0d7, Black = 0x232126, Red = 0xc8302c, Wine = 0x7e1f2b,
                   Gold = 0xf2c043, Orange = 0xe8792b, Blue = 0x2559b5, Navy = 0x1b2f5e, Sky = 0x62b1e3,
                   Teal = 0x17827f, Green = 0x2a8247, Purple = 0x5b3590, Ash = 0x5d6b66, Ghost = 0xa9f5cf;

/// In the order of `FlagType`.
constexpr Arms Flags[] = {
    {Hems, Teal, Gold, "anchor", White},       // Default
    {Cross, White, Red},                       // UK
    {Border, Blue, White, "lily", Gold},       // France
    {Saltire, White, Blue},                    // StAndrews
    {Tricolour, Orange, White, "", Blue},      // Netherlands
    {NordicCross, Blue, Gold},                 // Sweden
    {Fess, Red, Gold, "tower", Wine},          // Spain
    {Bars, Red, White, "star", Navy},          // USA
    {Plain, Black, 0, "skull", White},         // Pirate
    {Pale, Navy, White, "tower", Navy},        // Harbourmaster
    {Plain, Navy, 0, "compass", White},        // NorthStar
    {Border, Purple, Gold, "star", Gold},      // Evenstar
    {Rays, Sky, White, "sun", Orange},         // Daybreak
    {Hems, Wine, Orange, "sun", Gold},         // Sunset
    {Plain, Navy, 0, "crescent", Gold},        // Crescent
    {Hems, Blue, Sky, "trident", Gold},        // Trident
    {Plain, Teal, 0, "kraken", Black},         // Kraken
    {Border, Green, Gold, "dragon", Gold},     // SeaSerpent
    {Plain, Wine, 0, "phoenix", Gold},         // Phoenix
    {Pale, Blue, White, "lily", Blue},         // Lily
    {Border, Red, Gold, "crown", Gold},        // Crown
    {Disc, Blue, Linen, "compass", Red},       // Compass
    {Pale, White, Blue, "anchor", White},      // Anchorage
    {Plain, Ash, 0, "bolt", Gold},             // Stormbolt
    {Plain, Blue, 0, "wave", White},           // Tides
    {Chequered, White, Navy},                  // Chequers
    {Lozenges, Gold, Red},                     // Diamonds
    {Chevron, Green, White},                   // Chevron
    {Saltire, Black, Gold},                    // Saltire
    {Plain, White, 0, "cross", Red},           // Crusader
    {Quartered, Red, Gold},                    // Quarters
    {Pallets, White, Sky},                     // Regatta
    {UprightTricolour, Navy, Gold, "", Teal},  // Convoy
    {Lozenges, White, Green},                  // Emerald
    {Bend, Black, Orange},                     // Amber
    {Hems, White, Sky, "compass", Sky},        // Frost
    {Rays, Wine, Orange},                      // Ember
    {Border, White, Black, "spade", Black},    // Spades
    {Border, White, Red, "heart", Red},        // Hearts
    {Plain, Green, 0, "tower", White},         // Tower
    {Hems, Sky, Navy, "gull", White},          // Gull
    {Plain, Black, 0, "sabres", White},        // Sabres
    {Plain, Red, 0, "sabres", Black},          // RedSabres
    {Hems, Black, Red, "hourglass", White},    // Hourglass
    {Plain, Wine, 0, "skull", Linen},          // Bonepicker
    {Plain, Black, 0, "crescent", Red},        // BloodMoon
    {Disc, Black, Red, "imp", Black},          // Imp
    {Disc, Navy, Gold},                        // Lantern
    {Bend, White, Red},                        // Pilot
    {Quartered, Gold, Black},                  // Quarantine
    {Pale, Ash, Linen, "trident", Black},      // Whaler
    {Tricolour, Teal, Linen, "", Wine},        // FreePort
    {Border, Navy, Gold, "wreath", Gold},      // Admiral
    {Chevron, Navy, Gold},                     // Commodore
    {Pale, Black, Gold, "sabres", Black},      // Privateer
    {Plain, Black, 0, "pumpkin", Orange},      // Halloween
    {Hems, 0x27302f, Ash, "skull", Ghost},     // Undead
    {Border, Gold, Red, "dragon", Red},        // Asia
};
// Checks the number of rows, not their order. A new flag needs its row at the same position as its
// enum value, because swapped rows would still compile and show the wrong picture; the names
// beside the rows are only a reading aid.
static_assert(std::size(Flags) == static_cast<size_t>(FlagType::MaxFlag));

/// In the order of `SailsSkinType`.
constexpr Arms Canvases[] = {
    {Plain, Linen},                               // Default
    {Hems, Linen, Gold, "ragged_cross", Red},     // Conquistador
    {Pallets, White, 0xdb5a50, "wreath", Navy},   // Democracy
    {Hems, 0xa82424, Black, "imp", Black},        // Demon
    {Hems, 0x27744a, Gold, "dragon", Gold},       // Dragon
    {Border, 0x3566c4, White, "lily", Gold},      // Lily
    {Hems, 0xbfe9ec, Teal, "trident", Teal},      // Neptune
    {Hems, 0x6d46a3, Black, "kraken", Linen},     // Octopus
    {Hems, 0xf7b54a, Red, "phoenix", Red},        // Phoenix
    {Plain, 0x4a4650, 0, "skull", White},         // Pirate
    {Border, 0x9c2438, Gold, "crown", Gold},      // Royal
    {Border, White, Black, "spade", Black},       // Spades
    {Plain, White, 0, "cross", Red},              // Templar
    {Hems, 0x38303f, Orange, "pumpkin", Orange},  // Halloween
    {Plain, 0xd2452f, 0, "lotus", Gold},          // Asian
    {Plain, 0xeba955, 0, "sun", Red},             // Asian_Light
    {Plain, 0xa82a2a, 0, "dragon", Gold},         // Asian_Heavy
    {Plain, 0x76877c, 0, "skull", Ghost},         // Undead
};
static_assert(std::size(Canvases) == static_cast<size_t>(SailsSkinType::MaxSkin));

// Both sizes keep the 3 to 2 shape of the 120 by 80 field, so designs scale evenly, by 2 for a
// flag and 3.2 for a sail, and a disc stays round.
constexpr Vec2 FlagSize{240, 160};
constexpr Vec2 SailSize{384, 256};

template <size_t Count, class Kind>
Arms ArmsOf(const Arms (&table)[Count], Kind kind) {
    // Count is taken from the table itself, so the check follows it when rows are added. The
    // closing value, MaxFlag or MaxSkin, equals the count and is refused, and a negative value
    // becomes a huge number in the cast and is refused as well.
    if (static_cast<size_t>(kind) >= Count) throw std::out_of_range("There is no picture of " + EnumName(kind));
    return table[static_cast<size_t>(kind)];
}

/// The cloths that a sail is sewn from, its reef bands and its bolt rope.
std::string DrawSeams(Rect area) {
    constexpr int cloths = 12;
    const float width = area.width / cloths;
    std::string seams;
    for (int cloth = 0; cloth < cloths; ++cloth) {
        const float left = area.x + width * static_cast<float>(cloth);
        // The paths start at y 0 and not at the area's own y, so the area has to lie at the top of
        // the picture, as both halves of the canvas do. A sail 384 wide gives cloths of 32.
        seams += fmt::format(R"(<path fill="#4a3418" opacity="{}" d="M{} 0h{}v{}h{}Z"/>)", 0.06f * Scatter(cloth, 3),
                             left, width, area.height, -width);
        seams +=
            fmt::format(R"(<path stroke="#4a3418" opacity=".16" stroke-width="1.6" d="M{} 0v{}"/>)", left, area.height);
    }
    seams += fmt::format(R"(<path stroke="#4a3418" opacity=".13" stroke-width="5" d="M{0} 30h{1}M{0} 56h{1}"/>)",
                         area.x, area.width);
    // The line is 7 wide and runs 3 inside the edge, so it covers the outermost 6.5 units all
    // round. For the right half it starts at 387 and runs 378 across, and 6 minus the width brings
    // it back by the same amount.
    return seams +
           fmt::format(R"(<path fill="none" stroke="#4a3418" opacity=".3" stroke-width="7" d="M{} 3h{}v{}h{}Z"/>)",
                       area.x + 3, area.width - 6, area.height - 6, 6 - area.width);
}

std::string DrawCanvas(const Arms& arms) {
    const Rect left{0, 0, SailSize.x, SailSize.y}, right{SailSize.x, 0, SailSize.x, SailSize.y};
    // The emblem goes on the left half only, though both halves get the field. At 0.7 of the
    // height it measures about 179, centred on 192, 128.
    const std::string emblem = DrawEmblem(arms, left.Center(), SailSize.y * 0.7f);
    // The seams come last, so that their shading falls over the field and emblem alike and the
    // design looks painted on the cloth.
    return SvgDocument(SailSize * Vec2(2, 1),
                       DrawField(arms, left) + DrawField(arms, right) + emblem + DrawSeams(left) + DrawSeams(right));
}

/// A sail on its yard.
std::string DrawSkinIcon(const Arms& arms) {
    constexpr std::string_view outline = "M44 46H212Q246 130 232 226Q128 184 24 226Q10 130 44 46Z";
    // Plain designs carry 0 as their second colour, which would draw a black hem, so they get a
    // fixed brown.
    const uint32_t hem = arms.division == Plain ? 0x8a7350 : arms.second;
    // Painted from back to front: the mast, the sail with its hem, the seams, the emblem, and
    // finally the yard, which covers the sail's upper edge.
    return SvgDocument(
        {256, 256},
        fmt::format(
            R"(<path stroke="#7a5230" stroke-width="12" stroke-linecap="round" d="M128 14V244"/>)"
            R"(<path fill="#{:06x}" stroke="#{:06x}" stroke-width="8" stroke-linejoin="round" d="{}"/>)"
            R"(<path fill="none" stroke="#000" opacity=".12" stroke-width="2" d="M78 48Q60 130 66 208M111 48Q105 130 107 202M145 48Q151 130 149 202M178 48Q196 130 190 208"/>{})"
            R"(<path stroke="#9a6a3c" stroke-width="13" stroke-linecap="round" d="M26 42H230"/>)",
            arms.field, hem, outline, DrawEmblem(arms, {128, 124}, 120)));
}

}  // namespace

TexturePtr Heraldry::Flag(FlagType flag) {
    // A reference to the cache slot itself, so the assignment below both stores the texture and
    // returns it. Later calls for the same flag share that texture.
    TexturePtr& texture = _flags[flag];
    if (texture) return texture;
    // The design is looked up and copied into the function here, so a flag without a row throws at
    // this call and not when the picture is drawn.
    return texture = SvgTexture(FlagSize.x, FlagSize.y, [arms = ArmsOf(Flags, flag)] {
               // The emblem's share of the height depends on the room the division leaves. On a
               // flag 160 high, a Fess gets 70.4 within its band of 80, Plain gets 118.4, and the
               // others get 96, which is just the width of a Pale's stripe.
               const float emblemSize = FlagSize.y * (arms.division == Fess    ? 0.44f
                                                      : arms.division == Plain ? 0.74f
                                                                               : 0.6f);
               return SvgDocument(FlagSize, DrawField(arms, {0, 0, FlagSize.x, FlagSize.y}) +
                                                DrawEmblem(arms, FlagSize / 2.f, emblemSize));
           });
}

TexturePtr Heraldry::Canvas(SailsSkinType skin) {
    TexturePtr& texture = _canvases[skin];
    // The texture is two sails wide, 768 by 256, to match the document that DrawCanvas makes with
    // its two halves side by side.
    if (!texture)
        texture = SvgTexture(2 * SailSize.x, SailSize.y, [arms = ArmsOf(Canvases, skin)] { return DrawCanvas(arms); });
    return texture;
}

void Heraldry::RegisterSprites() {
    auto& sprites = GetEngine().Get<Sprites>();
    for (FlagType flag : EnumValues<FlagType>()) {
        // The closing value has no row in the table, so asking for its flag would throw; the sail
        // loop skips its own for the same reason.
        if (flag != FlagType::MaxFlag) sprites.Register(FlagSpriteName(flag), Flag(flag));
    }
    for (SailsSkinType skin : EnumValues<SailsSkinType>()) {
        if (skin == SailsSkinType::MaxSkin) continue;
        // The icon is drawn from the same row as the canvas but as its own square picture, so a
        // change to the table shows in both.
        sprites.RegisterSvg("Sails_Skin_UI_" + EnumName(skin), DrawSkinIcon(ArmsOf(Canvases, skin)));
        using enum Contracts::ShipCategory;
        // The three categories share one texture: Canvas draws it at most once, and the other
        // calls find it in the cache.
        for (auto category : {Light, Medium, Heavy})
            sprites.Register(ShipViewData::GetSkinPath(skin, category), Canvas(skin));
    }
}

}  // namespace Quorvane

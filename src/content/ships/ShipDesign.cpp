/*
 * Holds the table of all ships and derives their dimensions from it. A row gives a name, class,
 * rank and livery, with style and canvas where they differ from the defaults. Length, beam,
 * height, gun decks and broadside are computed from class and rank on each call, so changing a
 * row's rank alters the whole ship. Callers either walk the table or look up a row by name, and in
 * both cases they see the table itself and not a copy.
 */
#include "content/ships/ShipDesign.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quorvane {
namespace {

constexpr Livery Paint(uint32_t planking, uint32_t stripe, uint32_t upper, uint32_t inboard, uint32_t bottom,
                       FlagType ensign) {
    // Fills the first six members of Livery in the order of their declaration, so reordering them
    // there would swap colours unnoticed. Trim, deck, spars and lamps keep their defaults.
    return {Color::Hex(planking), Color::Hex(stripe), Color::Hex(upper),
            Color::Hex(inboard),  Color::Hex(bottom), ensign};
}

// Works on its own copy and replaces just the four colours that Paint leaves at their defaults.
constexpr Livery Weathered(Livery livery) {
    livery.trim = Color::Hex(0xcfd6bd);
    livery.deck = Color::Hex(0x7d8a7c);
    livery.spars = Color::Hex(0x57605a);
    livery.lamps = Color::Hex(0x66ffb8);
    return livery;
}

constexpr Livery Oak = Paint(0x5e3b24, 0xe0ac5c, 0x2c7a6b, 0xb23a2c, 0xe8dfc8, FlagType::StAndrews);
constexpr Livery Wasp = Paint(0x2b2a30, 0xf0b93e, 0x2b2a30, 0xc23b2b, 0xc0703f, FlagType::UK);
constexpr Livery Admiralty = Paint(0x2b2a30, 0xf0c766, 0x24478f, 0xc23b2b, 0xc0703f, FlagType::UK);
constexpr Livery Azure = Paint(0x23407f, 0xf2dfae, 0x2f63c4, 0xbd3a34, 0xf0ebdd, FlagType::France);
constexpr Livery Claret = Paint(0x33262c, 0xc9473a, 0x2a55ad, 0xe5b85a, 0xf0ebdd, FlagType::France);
constexpr Livery Walnut = Paint(0x4f3220, 0xc9853f, 0x2f7d46, 0xe0722a, 0xe8dfc8, FlagType::Netherlands);
constexpr Livery Baltic = Paint(0x3d2e26, 0xe8c04a, 0x3a8cc9, 0x2c6aa8, 0xd9d4c5, FlagType::Sweden);
constexpr Livery Frost = Paint(0x282c33, 0xf3efe2, 0x1f6b52, 0x2a8062, 0xb8643c, FlagType::StAndrews);
constexpr Livery Crimson = Paint(0x3a2422, 0xeeb53f, 0xb5232a, 0xb5232a, 0xf0ebdd, FlagType::Spain);
constexpr Livery Garnet = Paint(0x2c2226, 0xb92d2d, 0x2c2226, 0xeeb53f, 0xe8dfc8, FlagType::Spain);
constexpr Livery Clipper = Paint(0x24262e, 0xf6f3ea, 0x24262e, 0xb8322f, 0x3f9a82, FlagType::USA);
constexpr Livery Corsair = Paint(0x221f24, 0x6e1f24, 0x35303a, 0xa8261f, 0x4c4038, FlagType::Pirate);
constexpr Livery Lacquer = Paint(0x42231c, 0xc8352a, 0x1d6e68, 0xe6b23e, 0x2c2624, FlagType::Asia);
constexpr Livery Drowned = Weathered(Paint(0x27302f, 0x4f6a5f, 0x36464a, 0x2b5a4c, 0x3d5c3c, FlagType::Undead));

using enum ShipCategory;
using enum ShipStyle;

// Values are matched to members by position. To name a canvas, a row must therefore state its
// style first, which is why the pirate ships spell out Western. Names have to be unique, since a
// lookup stops at the first match.
constexpr ShipDesign Designs[] = {
    {"Corvette_01", Light, 1, Oak},
    {"Corvette_02", Light, 1, Wasp},
    {"Corvette_03", Light, 2, Azure},
    {"Corvette_04", Light, 2, Walnut},
    {"Corvette_05", Light, 3, Baltic},
    {"Corvette_06", Light, 3, Clipper},
    {"Corvette_07", Light, 4, Crimson},
    {"Corvette_08", Light, 4, Admiralty},
    {"Corvette_09", Light, 5, Claret},
    {"Corvette_10", Light, 5, Corsair, Western, SailsSkinType::Pirate},
    {"Corvette_16", Light, 3, Drowned, Ghost, SailsSkinType::Undead},
    {"Corvette_17", Light, 2, Lacquer, Eastern, SailsSkinType::Asian_Light},
    {"Frigate_01", Medium, 1, Azure},
    {"Frigate_02", Medium, 1, Walnut},
    {"Frigate_03", Medium, 2, Wasp},
    {"Frigate_04", Medium, 2, Baltic},
    {"Frigate_05", Medium, 3, Claret},
    {"Frigate_06", Medium, 3, Frost},
    {"Frigate_07", Medium, 4, Crimson},
    {"Frigate_08", Medium, 5, Clipper},
    {"Frigate_09", Medium, 3, Corsair, Western, SailsSkinType::Pirate},
    {"Frigate_10", Medium, 5, Admiralty},
    {"Frigate_17", Medium, 4, Lacquer, Eastern, SailsSkinType::Asian},
    {"Frigate_18", Medium, 4, Drowned, Ghost, SailsSkinType::Undead},
    {"Ship_of_line_01", Heavy, 1, Baltic},
    {"Ship_of_line_02", Heavy, 2, Walnut},
    {"Ship_of_line_03", Heavy, 2, Oak},
    {"Ship_of_line_04", Heavy, 3, Azure},
    {"Ship_of_line_05", Heavy, 3, Admiralty},
    {"Ship_of_line_06", Heavy, 5, Drowned, Ghost, SailsSkinType::Undead},
    {"Ship_of_line_07", Heavy, 4, Frost},
    {"Ship_of_line_08", Heavy, 4, Garnet},
    {"Ship_of_line_09", Heavy, 5, Wasp},
    {"Ship_of_line_10", Heavy, 4, Corsair, Western, SailsSkinType::Pirate},
    {"Ship_of_line_12", Heavy, 5, Lacquer, Eastern, SailsSkinType::Asian_Heavy},
};

// Picks one of three values by class, with medium for whatever is neither light nor heavy. All
// three must have the same type, or T cannot be deduced: 28.f beside a plain 37 would not compile.
template <class T>
T ByClass(const ShipDesign& design, T light, T medium, T heavy) {
    return design.IsLight() ? light : design.IsHeavy() ? heavy : medium;
}

}  // namespace

float ShipDesign::Length() const {
    // A medium ship of rank 3 is 37 + 2 * 3 = 43 long. Over ranks 1 to 5 the classes do not
    // overlap: light ends at 38 and medium starts at 39, medium ends at 47 and heavy starts at 48.
    return ByClass(*this, 28.f, 37.f, 45.5f) + ByClass(*this, 2.f, 2.f, 2.5f) * rank;
}

float ShipDesign::Beam() const {
    // Follows the length, so a higher rank is broader too: the medium ship of 43 has a beam of
    // about 11.4.
    return Length() * ByClass(*this, 0.29f, 0.265f, 0.27f);
}

float ShipDesign::Height() const {
    // The tallest mast reaches this height and the others a share of it. Medium rank 3 gives 29.5
    // + 2.1 = 31.6.
    return ByClass(*this, 25.5f, 29.5f, 33.f) + 0.7f * rank;
}

int ShipDesign::GunDecks() const {
    // Rank matters only to heavy ships, which gain their third deck at rank 4. Each deck adds a
    // wale and a stripe to the painted side.
    return IsHeavy() ? (rank >= 4 ? 3 : 2) : 1;
}

int ShipDesign::Broadside() const {
    // Heavy ships gain two guns with each rank and the others one: rank 4 gives 7, 9 and 14 for
    // light, medium and heavy.
    return ByClass(*this, 3 + rank, 5 + rank, 6 + 2 * rank);
}

std::span<const ShipDesign> ShipDesigns() {
    // The table lives as long as the program, so the span and references to its rows stay valid.
    return Designs;
}

const ShipDesign& ShipDesignNamed(std::string_view name) {
    // Compares the name member of each row, exactly and with regard to case.
    const auto* found = std::ranges::find(Designs, name, &ShipDesign::name);
    // The end must be ruled out before the dereference below. The name is copied into a string
    // because a string_view cannot be joined to a literal with +.
    if (found == std::end(Designs)) throw std::out_of_range("No ship is designed as " + std::string(name));
    return *found;
}

}  // namespace Quorvane

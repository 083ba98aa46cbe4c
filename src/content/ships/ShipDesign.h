#pragma once

#include <span>
#include <string_view>

#include "battle_rules/contracts/Enums.h"
#include "presentation/views/Skins.h"

namespace Quorvane {

using Contracts::ShipCategory;

/// The school a ship was built in. It decides the rig and the ornament.
enum class ShipStyle { Western, Eastern, Ghost };

/// A ship's paint.
struct Livery {
    Color planking;  ///< The wales, and the side between the gun decks.
    Color stripe;    ///< Along each row of gun ports.
    Color upper;     ///< The castles.
    Color inboard;   ///< Bulwarks and port lids.
    Color bottom;
    /// What it flies in its portrait.
    FlagType ensign;
    Color trim = Color::Hex(0xf0bf4c);
    Color deck = Color::Hex(0xd9b67f);
    Color spars = Color::Hex(0xb07d45);
    Color lamps = Color::Hex(0xffcf6b);
};

/// The row of parameters from which one ship's models are generated.
struct ShipDesign {
    static constexpr int ChaseGuns = 2;

    std::string_view name;  ///< The template named in the static data.
    ShipCategory category;
    int rank;
    Livery livery;
    ShipStyle style = ShipStyle::Western;
    /// The sails it is launched with.
    SailsSkinType canvas = SailsSkinType::Default;

    bool IsLight() const { return category == ShipCategory::Light; }
    bool IsHeavy() const { return category == ShipCategory::Heavy; }

    float Length() const;
    float Beam() const;
    /// Of the main truck above the water.
    float Height() const;
    int GunDecks() const;
    /// Main guns on one side. The static data must agree.
    int Broadside() const;
    int Masts() const { return IsLight() && rank < 3 ? 2 : 3; }
};

std::span<const ShipDesign> ShipDesigns();
/// Throws for an unknown name.
const ShipDesign& ShipDesignNamed(std::string_view name);

}  // namespace Quorvane

#pragma once

#include <vector>

#include "content/ships/ShipDesign.h"

namespace Quorvane {

/// How much of a model is built.
enum class ModelDetail { Near, Middle, Far };

/// The lines of a hull. A place on it is given by its station, 0 at the stern and 1 at the bow, and its level: the
/// height above the water amidships, from which the sheer lifts it towards the ends.
class HullForm {
public:
    static constexpr float Keel = -2.4f;
    static constexpr float BulwarkHeight = 0.85f;
    /// Half the height of the painted stripe along a gun deck.
    static constexpr float StripeReach = 0.72f;

    /// A deck with its bulwarks: the waist, or a castle standing on it.
    struct Storey {
        float aft, fore;
        float floor, rail;
    };

    explicit HullForm(const ShipDesign& design);

    const ShipDesign& design;

    /// On the starboard side.
    Vec3 At(float station, float level) const;
    Vec3 Outward(float station, float level) const;
    /// On the centre line.
    Vec3 Amidships(float station, float level) const;

    float GunLevel(int deck) const { return 2.05f + 2.05f * static_cast<float>(deck); }
    /// The waist first, then the castles from the lowest up.
    const std::vector<Storey>& Storeys() const { return _storeys; }
    float WaistRail() const { return _storeys.front().rail; }
    /// The level of the highest rail at a station.
    float RailAt(float station) const;
    /// The middle of the highest deck at a station.
    Vec3 DeckAt(float station) const { return Amidships(station, RailAt(station) - BulwarkHeight); }

    /// The starboard gun ports as (station, level), deck by deck from the bow aft.
    std::vector<Vec2> GunPorts() const;

private:
    float Plan(float station) const;
    float Section(float level) const;

    std::vector<Storey> _storeys;
};

}  // namespace Quorvane

#pragma once

#include <array>
#include <vector>

#include "content/ships/HullForm.h"

namespace Quorvane {

/// Sails are set in this many groups, one more with each gear.
constexpr int SailGroups = 3;

/// Where a ship's masts, yards and sails go.
struct SailPlan {
    /// Heights on a mast, from the waist rail (0) to its truck (1).
    static constexpr float LowerYard = 0.34f;
    static constexpr float TopsailYard = 0.69f;
    static constexpr float TopgallantYard = 0.9f;

    struct Mast {
        float station;
        Vec3 foot;  ///< At the height of the waist rail.
        Vec3 truck;

        Vec3 At(float height) const { return foot + (truck - foot) * height; }
        float Length() const { return truck.y - foot.y; }
    };

    /// A straight length of timber.
    struct Spar {
        Vec3 from, to;
    };

    enum class Cut { Square, ForeAndAft, Battened };

    /// A sail hangs from its head, the edge to which it is furled.
    struct Sail {
        Spar head;
        Spar foot;
        /// Where the wind pushes its middle.
        Vec3 belly;
        int group;
        Cut cut = Cut::Square;
        bool bearsEmblem = false;
    };

    explicit SailPlan(const HullForm& form);

    /// From the bow aft.
    std::vector<Mast> masts;
    Spar bowsprit;
    std::vector<Spar> yards;
    std::vector<Sail> sails;

    const Mast& MainMast() const { return masts[1]; }

private:
    void StepMasts(const HullForm& form);
    void AddSquareSails(const Mast& mast, float beam, bool withCourse);
    void AddJibs();
    void AddSpanker(const HullForm& form);
    void AddBattenedSail(const HullForm& form, const Mast& mast, int group);
};

}  // namespace Quorvane

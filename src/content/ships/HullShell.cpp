/*
 * Turns a hull form into a coloured mesh, one storey at a time. Each storey gets its outer side as
 * a stack of painted strakes, then its deck and bulwarks, then an end wall wherever it stops short
 * of the stern or bow. Outer points come from the form and inner ones from Inboard, both sampled
 * at the same stations, so neighbouring pieces share their edges. Only the half with positive x is
 * built, and one mirroring at the end completes it. The detail level sets the number of segments
 * and drops the smaller pieces.
 */
#include "content/ships/HullModel.h"

namespace Quorvane {
namespace {

// Inboard shifts points by this much, so it is both the thickness of the bulwark and the width of
// the rail that caps it.
constexpr float RailWidth = 0.42f;
constexpr float TrimHeight = 0.26f;

/// One painted band of the side.
struct Strake {
    // Levels on the hull, lower first. AddStrake shades from 0.86 of the colour at the lower edge
    // to the full colour at the upper.
    float from, to;
    Color color;
    /// How far it stands out from the planking.
    float relief = 0;
};

/// Builds the starboard half.
class ShellBuilder {
public:
    ShellBuilder(const HullForm& form, ModelDetail detail)
        : _form(form), _livery(form.design.livery), _detail(detail) {}

    MeshBuilder Build() {
        for (const auto& storey : _form.Storeys()) {
            for (const Strake& strake : StrakesOf(storey)) AddStrake(storey, strake);
            AddDeck(storey);
            if (storey.aft > 0) AddBulkhead(storey, storey.aft, -1);
            if (storey.fore < 1) AddBulkhead(storey, storey.fore, 1);
        }
        // This has to come last, as anything added afterwards would exist on one side only.
        _mesh.Mirror();
        // A member is not moved out on return by itself, hence the explicit move. It leaves the
        // builder spent, so Build can run only once.
        return std::move(_mesh);
    }

private:
    using Storey = HullForm::Storey;

    std::vector<Strake> StrakesOf(const Storey& storey) const {
        const bool far = _detail == ModelDetail::Far;
        // The trim is cut out of the topmost band rather than added above it. From afar there is
        // no trim, and the band runs right up to the rail so that no gap is left.
        const float underRail = far ? storey.rail : storey.rail - TrimHeight;
        std::vector<Strake> strakes;
        // A storey that starts above level 0 is a castle and has one plain band; the waist carries
        // the gun decks.
        if (storey.floor > 0) {
            strakes.push_back({storey.floor, underRail, _livery.upper});
        } else {
            strakes = WaistStrakes(underRail);
        }
        if (!far) strakes.push_back({underRail, storey.rail, _livery.trim, 0.1f});
        return strakes;
    }

    std::vector<Strake> WaistStrakes(float top) const {
        // Each band starts where the last one ended, which keeps the side closed. This needs gun
        // levels that rise with the deck number. Two gun decks give bottom, planking, stripe,
        // planking, stripe, and then whatever is left below the top.
        std::vector<Strake> strakes{{HullForm::Keel, 0.55f, _livery.bottom}};
        for (int deck = 0; deck < _form.design.GunDecks(); ++deck) {
            const float guns = _form.GunLevel(deck);
            strakes.push_back({strakes.back().to, guns - HullForm::StripeReach, _livery.planking, 0.12f});
            strakes.push_back({guns - HullForm::StripeReach, guns + HullForm::StripeReach, _livery.stripe});
        }
        // With more than 1 left above the last stripe there is room for another raised wale of
        // 0.55 and a painted band: 1.6 splits into 0.55 and 1.05. A smaller remainder becomes one
        // flat band, so the painted one is never thinner than 0.45.
        if (top - strakes.back().to > 1) {
            strakes.push_back({strakes.back().to, strakes.back().to + 0.55f, _livery.planking, 0.12f});
            strakes.push_back({strakes.back().to, top, _livery.upper});
        } else {
            strakes.push_back({strakes.back().to, top, _livery.planking});
        }
        return strakes;
    }

    int Segments(const Storey& storey) const {
        const float whole = _detail == ModelDetail::Near ? 16 : _detail == ModelDetail::Middle ? 8 : 5;
        // A storey that starts forward of the stern gets 2.4 times its share. One from station
        // 0.75 to 1 has 16 * 0.25 * 2.4 = 9.6, so 10 segments when near, where its length alone
        // would give 4.
        const float share = (storey.fore - storey.aft) * (storey.aft > 0 ? 2.4f : 1.f);
        // A very short storey could round to 0, and its grids would then have no columns.
        return std::max(1, Math::RoundToInt(whole * share));
    }

    /// Stations crowd towards the bow, where the side bends most.
    static float StationOf(const Storey& storey, float u) {
        // Halfway along a storey that runs from 0 to 1, u = 0.5 gives station 0.69, so the second
        // half of the columns covers the last 31%. The ends stay exactly at aft and fore.
        return Math::Lerp(storey.aft, storey.fore, storey.fore < 1 ? u : 1 - std::pow(1 - u, 1.7f));
    }

    Vec3 Inboard(float station, float level) const {
        Vec3 point = _form.At(station, level);
        // Near the stem the half breadth can be less than the rail width. Stopping at 0 keeps the
        // inner face from crossing the centreline into its mirror image.
        point.x = std::max(point.x - RailWidth, 0.f);
        // At the bow the side turns to face forward, where a shift in x alone would leave the
        // bulwark too thin. The point therefore also moves aft, by half the rail width at station
        // 0.925 and all of it at 1.
        point.z -= RailWidth * Math::InverseLerp(0.85f, 1, station);
        return point;
    }

    void AddStrake(const Storey& storey, const Strake& strake) {
        const bool raised = _detail == ModelDetail::Near && strake.relief > 0;
        // A raised strake needs two rows, so that a middle row exists at v = 0.5. Only that row is
        // pushed out; the edges stay on the hull and still meet the strakes above and below.
        _mesh.Grid(Segments(storey), raised ? 2 : 1, Math::Right, [&](float u, float v) {
            const float station = StationOf(storey, u);
            const float level = Math::Lerp(strake.from, strake.to, v);
            const Vec3 bulge = raised && v == 0.5f ? _form.Outward(station, level) * strake.relief : Vec3(0);
            Vertex vertex =
                MeshBuilder::Point(_form.At(station, level) + bulge, strake.color.Scaled(0.86f + 0.14f * v));
            // The planks follow the sheer.
            vertex.uv = Vec2(vertex.position.z, level) / _mesh.textureSize;
            return vertex;
        });
        // Only a storey that reaches the stern goes on to close it. Each strake adds its own slice
        // of the transom, from the side to the centreline. Stripes are recognised by their colour
        // and painted as upper works there, so the gun stripe does not run across the stern.
        if (storey.aft > 0) return;
        const Color transom = strake.color == _livery.stripe ? _livery.upper : strake.color;
        _mesh.Face({_form.At(0, strake.from), _form.At(0, strake.to), _form.Amidships(0, strake.to),
                    _form.Amidships(0, strake.from)},
                   -Math::Forward, transom);
    }

    void AddDeck(const Storey& storey) {
        const int segments = Segments(storey);
        const float deck = storey.rail - HullForm::BulwarkHeight;
        if (_detail == ModelDetail::Far) {
            _mesh.Grid(segments, 1, Math::Up, [&](float u, float v) {
                // Scaling x by v sweeps the grid from the centreline (0) to the side (1). From
                // afar this lid at rail height stands in for the deck and bulwarks.
                return MeshBuilder::Point(_form.At(StationOf(storey, u), storey.rail) * Vec3(v, 1, 1),
                                          _livery.deck.Scaled(0.85f));
            });
            return;
        }
        _mesh.Grid(segments, 1, Math::Up, [&](float u, float v) {
            const Vec3 edge = Inboard(StationOf(storey, u), deck);
            return MeshBuilder::Point(edge * Vec3(v, 1, 1), _livery.deck.Scaled(1 - 0.24f * v));
        });
        _mesh.Grid(segments, 1, -Math::Right, [&](float u, float v) {
            const Vec3 wall = Inboard(StationOf(storey, u), Math::Lerp(deck, storey.rail, v));
            return MeshBuilder::Point(wall, _livery.inboard.Scaled(0.7f + 0.3f * v));
        });
        // The cap joins the inner wall's top edge to the outer side's, using the same stations as
        // both, which closes the bulwark from above.
        _mesh.Grid(segments, 1, Math::Up, [&](float u, float v) {
            const float station = StationOf(storey, u);
            return MeshBuilder::Point(v == 0 ? Inboard(station, storey.rail) : _form.At(station, storey.rail),
                                      _livery.spars.Scaled(0.75f));
        });
        if (storey.aft == 0) AddWall(0, deck, storey.rail, 1, _livery.inboard);
    }

    /// The end of a castle, looking fore (1) or aft (-1).
    void AddBulkhead(const Storey& storey, float station, float looking) {
        const float deck = storey.rail - HullForm::BulwarkHeight;
        const float below = storey.floor - HullForm::BulwarkHeight;
        // The wall starts a bulwark's height under the castle's floor, which takes it down to the
        // deck of a storey whose rail lies at that floor. It ends at this storey's own deck,
        // except from afar, where the lid lies at the rail.
        AddWall(station, below, _detail == ModelDetail::Far ? storey.rail : deck, looking, _livery.upper);
        if (_detail == ModelDetail::Far) return;

        const Vec3 facing = Math::Forward * looking;
        const Vec3 outer = _form.At(station, storey.rail);
        // Closes the end of the bulwark, whose thickness would otherwise show as a slot between
        // side and inner wall.
        _mesh.Face({_form.At(station, deck), outer, Inboard(station, storey.rail), Inboard(station, deck)}, facing,
                   _livery.trim);
        if (_detail != ModelDetail::Near) return;

        // The 0.06 lifts the panels off the wall, since faces in the same plane would flicker.
        const Vec3 middle = _form.Amidships(station, (below + deck) / 2) + facing * 0.06f;
        const Vec3 up = (_form.Amidships(station, deck) - _form.Amidships(station, below)) * 0.5f;
        _mesh.Panel(middle + Vec3(0.3f, -0.1f, 0), Math::Right * 0.3f, up * 0.8f, facing, _livery.planking);
        _mesh.Panel(middle + Vec3(outer.x * 0.5f, 0.15f, 0), Math::Right * 0.4f, up * 0.4f, facing,
                    Glowing(_livery.lamps));

        _mesh.Spar(_form.Amidships(station, storey.rail), outer, 0.11f, 0.11f, _livery.trim, 4);
        // Three posts here become six once mirrored. Only x is scaled, so they stay at the height
        // and station of the rail.
        for (float across : {0.12f, 0.36f, 0.6f}) {
            const Vec3 top = outer * Vec3(across, 1, 1);
            _mesh.Spar(top - Math::Up * HullForm::BulwarkHeight, top, 0.12f, 0.08f, _livery.spars, 3);
        }
    }

    void AddWall(float station, float from, float to, float looking, Color color) {
        _mesh.Face({_form.At(station, from), _form.At(station, to), _form.Amidships(station, to),
                    _form.Amidships(station, from)},
                   Math::Forward * looking, color);
    }

    // Both references point outside the builder, so the form must outlive it. BuildHullShell
    // ensures this by creating and using the builder in a single expression.
    const HullForm& _form;
    const Livery& _livery;
    ModelDetail _detail;
    MeshBuilder _mesh;
};

}  // namespace

MeshBuilder BuildHullShell(const HullForm& form, ModelDetail detail) {
    return ShellBuilder(form, detail).Build();
}

}  // namespace Quorvane

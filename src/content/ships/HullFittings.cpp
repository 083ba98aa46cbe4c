/*
 * Builds the details that sit on a hull: gun ports, windows, the carved work of bow and stern,
 * lanterns and deck gear. Positions come from HullForm, mostly as a station and a level, so the
 * fittings follow the shape of the hull; colours come from the livery. The parts gather in one
 * mesh, and the order matters: what is added before the mirroring appears on both sides, what is
 * added after it appears once. The level of detail decides which parts are built and how finely.
 */
#include "content/ships/HullModel.h"

namespace Quorvane {
namespace {

constexpr Color Iron = Color::Hex(0x3a3d45);
constexpr Color PortHole = Color::Hex(0x120d0c);

/// Builds what comes in pairs on the starboard side, mirrors it, then adds what stands on the centre line.
class FittingsBuilder {
public:
    FittingsBuilder(const HullForm& form, ModelDetail detail)
        : _form(form), _design(form.design), _livery(form.design.livery), _detail(detail) {}

    // Moves the mesh out at the end, so a builder serves for one call. Far models get only ports
    // and stern windows, besides the pavilion of an Eastern ship.
    MeshBuilder Build() {
        for (const Vec2& port : _form.GunPorts()) AddGunPort(port.x, port.y);
        AddSternWindows();
        if (_detail != ModelDetail::Far) {
            AddTaffrail();
            AddHead();
            AddCastleWindows();
        }
        if (IsNear()) {
            AddQuarterGallery();
            AddAnchor();
            AddDeckGuns();
            // Set at the corner of the stern before the mirroring, so it becomes a pair; the
            // larger lantern below stays single.
            if (_design.rank >= 2) AddLantern(_form.At(0, _form.RailAt(0)) + Vec3(-0.3f, 0, 0), 0.85f);
        }
        // Everything so far must lie on the starboard side or end at x = 0. Anything on the centre
        // line that is added earlier would be doubled.
        _mesh.Mirror();

        if (_design.style == ShipStyle::Eastern) AddPavilion();
        if (_detail != ModelDetail::Far) AddLantern(_form.Amidships(0, _form.RailAt(0) + 0.9f), 1.15f);
        if (IsNear()) AddDeckGear();
        return std::move(_mesh);
    }

private:
    bool IsNear() const { return _detail == ModelDetail::Near; }

    /// A rectangle lying on the side, `lift` off the planking.
    void SidePanel(float station, float level, Vec2 half, float lift, Color color) {
        // The panel's axes are taken from the hull itself: along follows the planking forward, and
        // its cross product with the outward normal points up the side. The half sizes are in
        // metres, not in stations.
        const Vec3 out = _form.Outward(station, level);
        const Vec3 along = Math::Normalized(_form.At(station + 0.01f, level) - _form.At(station - 0.01f, level));
        _mesh.Panel(_form.At(station, level) + out * lift, along * half.x, glm::cross(along, out) * half.y, out, color);
    }

    void AddGunPort(float station, float level) {
        // The surround is larger than the port and lies closer to the planking, 0.05 against 0.08,
        // so the dark opening shows in front of it. Without a surround the port stands off by
        // 0.16.
        if (IsNear()) SidePanel(station, level, {0.66f, 0.6f}, 0.05f, _livery.inboard);
        SidePanel(station, level, {0.53f, 0.47f}, IsNear() ? 0.08f : 0.16f, PortHole);
        if (!IsNear()) return;

        const Vec3 port = _form.At(station, level);
        _mesh.Spar(port, port + Vec3(1.25f, 0.08f, 0), 0.3f, 0.21f,
                   _design.rank >= 5 ? _livery.trim.Scaled(0.75f) : Iron, 5);
        const Vec3 lid = port + Vec3(0.42f, 0.78f, 0);
        const Vec3 swing(0.42f, 0.2f, 0);
        // A panel is seen from one side only, so the lid is laid twice, facing up and down.
        _mesh.Panel(lid, Math::Forward * 0.6f, swing, Math::Up, _livery.inboard);
        _mesh.Panel(lid, Math::Forward * 0.6f, swing, -Math::Up, _livery.inboard);
    }

    /// The levels at which the stern has a row of windows: one in each castle, one on each upper gun deck.
    std::vector<float> CabinLevels() const {
        std::vector<float> levels;
        for (const auto& storey : _form.Storeys()) {
            // Passes over the waist, whose floor is the keel and below 0, and the forecastle,
            // which does not begin at the stern.
            if (storey.aft == 0 && storey.floor > 0) levels.push_back(storey.floor + 0.75f);
        }
        levels.push_back(_form.WaistRail() - 1.15f);
        // The step from 1.15 to 3.2 is 2.05, the distance between gun decks. With three decks and
        // a waist rail at 7.75 these two rows lie at 6.6 and 4.55.
        if (_design.GunDecks() > 2) levels.push_back(_form.WaistRail() - 3.2f);
        return levels;
    }

    void AddSternWindows() {
        const Vec3 aft = -Math::Forward;
        const int panes = _design.IsHeavy() ? 3 : 2;
        for (float level : CabinLevels()) {
            const Vec3 middle = _form.Amidships(0, level);
            // Half a metre of the stern's own slope, so the windows lean with it instead of
            // standing upright.
            const Vec3 up = (_form.Amidships(0, level + 0.5f) - _form.Amidships(0, level - 0.5f)) * 0.5f;
            // Only the starboard half is divided. With a half width of 3.3 and three panes the
            // pitch is 1 and the centres are at 0.5, 1.5 and 2.5; the mirrored row carries on at
            // the same spacing.
            const float pitch = (_form.At(0, level).x - 0.3f) / static_cast<float>(panes);
            for (int pane = 0; pane < panes; ++pane) {
                const Vec3 center = middle + Math::Right * pitch * (static_cast<float>(pane) + 0.5f);
                _mesh.Panel(center + aft * 0.1f, Math::Right * pitch * 0.32f, up, aft, Glowing(_livery.lamps));
                if (!IsNear()) continue;
                // The layers stand off the stern by 0.05 for the frame, 0.1 for the glass and 0.14
                // for the bars. In one plane they would fight for the same pixels.
                _mesh.Panel(center + aft * 0.05f, Math::Right * (pitch * 0.32f + 0.12f), up * 1.25f, aft,
                            _livery.planking);
                _mesh.Panel(center + aft * 0.14f, Math::Right * 0.04f, up, aft, _livery.planking);
                _mesh.Panel(center + aft * 0.14f, Math::Right * pitch * 0.32f, up * 0.08f, aft, _livery.planking);
            }
            if (IsNear()) AddLedge(level - 0.85f, _design.rank >= 3 ? 0.6f : 0.3f);
        }
    }

    void AddLedge(float level, float depth) {
        const Vec3 end = _form.At(0, level);
        // Runs from the centre line to 0.1 beyond the side, so the two mirrored halves meet
        // without a gap.
        _mesh.Block({end.x / 2 + 0.05f, end.y - 0.1f, end.z - depth / 2}, {end.x + 0.1f, 0.22f, depth}, _livery.trim);
    }

    /// The arched crown of the stern.
    void AddTaffrail() {
        const float rail = _form.RailAt(0);
        const Vec3 corner = _form.At(0, rail);
        const auto arch = [&](float u) {
            // At u = 0 the crown is 1.15 above the rail; at u = 1 the cosine is 0 and it comes
            // down to the corner exactly.
            return Vec3(corner.x * u, corner.y + 1.15f * std::cos(u * Math::Pi / 2), corner.z - 0.15f * (1 - u));
        };
        // One sheet faces aft and one forward, each in its own colour, since the crown is seen
        // from the deck too.
        for (float looking : {-1.f, 1.f}) {
            _mesh.Grid(3, 1, Math::Forward * looking, [&](float u, float v) {
                return MeshBuilder::Point(v == 0 ? corner * Vec3(u, 1, 1) : arch(u),
                                          looking < 0 ? _livery.upper : _livery.inboard);
            });
        }
        if (!IsNear()) return;
        // The joints fall on the three columns of the grid, so the moulding follows its edge.
        for (float u : {0.f, 1 / 3.f, 2 / 3.f}) _mesh.Spar(arch(u), arch(u + 1 / 3.f), 0.17f, 0.17f, _livery.trim, 4);
        _mesh.Spar(_form.At(0, _form.WaistRail() - 2), corner, 0.14f, 0.2f, _livery.trim, 4);
        const Vec3 crest(0, corner.y + 0.5f, corner.z - 0.22f);
        // Half the width of the crest, which grows with rank: 1.16 at rank 3.
        const float wing = 0.5f + 0.22f * static_cast<float>(_design.rank);
        _mesh.Face({crest - Math::Up * 0.4f, crest + Math::Right * wing, crest + Math::Up * 0.4f}, -Math::Forward,
                   _livery.trim);
    }

    void AddCastleWindows() {
        for (const auto& storey : _form.Storeys()) {
            if (storey.aft > 0 || storey.floor < 0) continue;
            // A spacing of 2.6 metres turned into stations. On a 40 metre ship it is 0.065, so a
            // castle that ends at 0.37 gets windows at 0.1, 0.165, 0.23 and 0.295.
            const float step = 2.6f / _design.Length();
            for (float station = 0.1f; station < storey.fore - step / 2; station += step) {
                if (IsNear()) SidePanel(station, storey.floor + 0.7f, {0.5f, 0.42f}, 0.05f, _livery.trim);
                SidePanel(station, storey.floor + 0.7f, {0.37f, 0.3f}, 0.1f,
                          station < 0.2f ? Glowing(_livery.lamps) : PortHole);
            }
        }
    }

    /// The bay window on the corner of the stern.
    void AddQuarterGallery() {
        const Vec3 base = _form.At(0.035f, _form.WaistRail() - 0.7f);
        const float radius = _design.IsLight() ? 0.75f : 1.05f;
        // Four shells stacked on one axis, meeting at heights 0, 0.45 and 1.25. The glass is drawn
        // in to 0.92 of the radius and the roof reaches out to 1.15, which gives it eaves. The
        // axis stands on the hull's side, so the inner part is buried in it.
        _mesh.Turned(base, {{0, -1.5f}, {radius * 0.7f, -0.6f}, {radius * 1.12f, 0}}, _livery.trim, 6);
        _mesh.Turned(base, {{radius, 0}, {radius, 0.45f}}, _livery.upper, 6);
        _mesh.Turned(base, {{radius * 0.92f, 0.45f}, {radius * 0.92f, 1.25f}}, Glowing(_livery.lamps), 6);
        _mesh.Turned(base, {{radius * 1.15f, 1.25f}, {radius * 0.6f, 1.8f}, {0, 2.4f}}, _livery.planking, 6);
    }

    /// The beak under the bowsprit, with its rails and figurehead.
    void AddHead() {
        const float rail = _form.WaistRail();
        const Vec3 stem = _form.Amidships(1, rail - 0.9f);
        const Vec3 figure = stem + Vec3(0, 0.2f, _design.Length() * 0.085f);
        const Vec3 side(0.22f, 0, -0.5f);
        const Vec3 knee = _form.Amidships(1, rail * 0.4f) + Math::Forward * 0.9f;
        // The corners must go round the outline in order. Only the starboard face is built; it
        // starts 0.22 off the centre line at the stem and narrows to the centre line at the
        // figure.
        _mesh.Face(
            {stem + side, figure, knee, _form.Amidships(1, -1) + Math::Forward * 0.5f, _form.Amidships(1, -1) + side},
            Math::Right, _livery.planking);
        if (!IsNear()) return;

        for (float drop : {0.2f, 1.3f}) {
            const Vec3 root = _form.At(0.93f, rail - drop);
            // Bends each rail by dropping its midpoint 0.55, and the second spar starts where the
            // first ends.
            const Vec3 sag = (root + figure) / 2.f - Vec3(0, 0.55f, 0);
            _mesh.Spar(root, sag, 0.14f, 0.14f, _livery.trim, 4);
            _mesh.Spar(sag, figure, 0.14f, 0.12f, _livery.trim, 4);
        }
        AddFigurehead(figure, 0.8f + 0.1f * static_cast<float>(_design.rank));
    }

    /// A seabird with its wings swept back. Only one wing is built: the mirror adds the other.
    void AddFigurehead(Vec3 perch, float size) {
        // Modelled around its own origin, so that size scales the bird about its perch.
        MeshBuilder bird;
        const Vec3 breast(0, 0.1f, 0.25f), nape(0, 1.15f, 0.15f), head(0, 1.5f, 0.6f);
        bird.Spar({0, -0.9f, -1.1f}, breast, 0.15f, 0.45f, _livery.trim, 4);
        bird.Spar(breast - Math::Up * 0.2f, nape, 0.45f, 0.2f, _livery.trim, 4);
        bird.Spar(nape, head, 0.2f, 0.27f, _livery.trim, 4);
        bird.Spar(head, head + Vec3(0, -0.3f, 0.75f), 0.25f, 0.02f, _livery.trim, 4);
        for (float facing : {-1.f, 1.f}) {
            bird.Face({{0.3f, 0.3f, 0.1f}, {0.95f, 1.3f, -1.9f}, {0.3f, -0.5f, -0.9f}}, Math::Right * facing,
                      _livery.trim);
        }
        _mesh.Append(bird, Pose(perch, 0, Vec3(size)));
    }

    void AddAnchor() {
        // At this station RailAt gives the forecastle's rail if there is one, and the waist's
        // otherwise.
        const Vec3 cathead = _form.At(0.88f, _form.RailAt(0.88f)) + Vec3(0.9f, 0.15f, 0.5f);
        const Vec3 crown = cathead - Vec3(0, 2.7f, 0);
        _mesh.Spar(cathead - Vec3(1.5f, 0.2f, 0.7f), cathead, 0.2f, 0.2f, _livery.planking, 4);
        _mesh.Spar(cathead, crown, 0.1f, 0.13f, Iron, 4);
        for (float arm : {-1.f, 1.f}) _mesh.Spar(crown, crown + Vec3(0, 0.75f, arm * 0.95f), 0.17f, 0.05f, Iron, 4);
    }

    void AddDeckGuns() {
        for (float station : {0.42f, 0.56f, 0.68f}) {
            // These stations lie between the quarterdeck, which ends by 0.37, and the forecastle,
            // which starts at 0.81, so the guns stand on the waist deck.
            const Vec3 carriage = _form.At(station, _form.WaistRail() - HullForm::BulwarkHeight) - Math::Right * 1.45f;
            _mesh.Block(carriage, {1.2f, 0.55f, 0.8f}, _livery.inboard);
            // The barrel rises from 0.72 to 1.12 above the deck, so it clears the bulwark of 0.85
            // and its muzzle ends 0.25 outside the rail.
            _mesh.Spar(carriage + Vec3(-0.6f, 0.72f, 0), carriage + Vec3(1.7f, 1.12f, 0), 0.28f, 0.17f, Iron, 5);
        }
    }

    void AddLantern(Vec3 foot, float size) {
        // Built at the origin and then placed, as pairs and single lanterns differ in foot and
        // size. The bracket is left out at a distance.
        MeshBuilder lantern;
        if (IsNear()) lantern.Turned({}, {{0.08f, 0}, {0.1f, 0.4f}, {0.3f, 0.6f}}, _livery.trim, 5);
        lantern.Turned({}, {{0.28f, 0.6f}, {0.45f, 1.35f}}, Glowing(_livery.lamps), 5);
        lantern.Turned({}, {{0.52f, 1.35f}, {0, 1.9f}}, _livery.trim.Scaled(0.7f), 5);
        _mesh.Append(lantern, Pose(foot, 0, Vec3(size)));
    }

    /// A deckhouse under two sweeping roofs.
    void AddPavilion() {
        const Vec3 floor = _form.DeckAt(0.075f);
        const float reach = _form.At(0.075f, _form.RailAt(0)).x;
        _mesh.Block(floor, {reach * 1.1f, 2.3f, reach * 1.1f}, _livery.stripe);
        // Four sides make the roofs square. Each outline starts at radius 0, which closes the roof
        // from below, and the upper one starts at 3.6, just under the top of the lower at 3.7.
        _mesh.Turned(floor, {{0, 2.1f}, {reach * 1.6f, 2.5f}, {reach * 0.9f, 2.8f}, {reach * 0.45f, 3.7f}},
                     _livery.upper, 4);
        _mesh.Turned(floor, {{0, 3.6f}, {reach, 4}, {reach * 0.4f, 4.4f}, {0, 5.6f}}, _livery.trim, 4);
    }

    void AddDeckGear() {
        const float width = _design.Beam() * 0.2f;
        for (float station : {0.41f, 0.73f}) {
            const Vec3 hatch = _form.DeckAt(station);
            _mesh.Block(hatch, {width, 0.35f, 2.2f}, _livery.spars);
            // Lies 0.03 above the top of the hatch, so that it is not lost in it.
            _mesh.Panel(hatch + Math::Up * 0.38f, Math::Right * (width / 2 - 0.2f), Math::Forward * 0.9f, Math::Up,
                        _livery.planking.Scaled(0.7f));
        }

        MeshBuilder boat;
        boat.Turned({}, {{0.3f, 0.15f}, {0.85f, 0.5f}, {1, 1.05f}}, Color::Hex(0xf1ead8));
        // This outline goes inwards over the gunwale and then down, to form the inside of the
        // boat.
        boat.Turned({}, {{1, 1.05f}, {0.85f, 1.05f}, {0.7f, 0.7f}, {0, 0.6f}}, _livery.spars);
        // A round bowl becomes a long hull through the scale along z: on a 40 metre ship it
        // reaches 2.6 metres each way.
        _mesh.Append(boat, Pose(_form.DeckAt(0.61f), 0, {1.05f, 1, _design.Length() * 0.065f}));

        const Vec3 helm = _form.DeckAt(0.2f);
        _mesh.Block(helm, {0.35f, 1.1f, 0.35f}, _livery.spars);
        // Each spar runs through the hub, so four of them give eight spokes; 180 degrees would
        // repeat the first.
        for (float angle : {0.f, 45.f, 90.f, 135.f}) {
            const Vec3 hub = helm + Vec3(0, 1.15f, -0.25f);
            const Vec3 spoke = Math::Euler(0, 0, angle) * Math::Up * 0.85f;
            _mesh.Spar(hub - spoke, hub + spoke, 0.07f, 0.07f, _livery.trim, 3);
        }
        // Not mirrored, so these places give both sides, and they may be uneven.
        for (const Vec3& place : {Vec3(1.7f, 0, 0), Vec3(1.9f, 0, 1), Vec3(-1.8f, 0, 0.4f)}) {
            _mesh.Turned(_form.DeckAt(0.48f) + place, {{0.36f, 0}, {0.46f, 0.5f}, {0.36f, 1}, {0, 1}},
                         _livery.spars.Scaled(0.8f), 6);
        }
        _mesh.Block(_form.Amidships(0, -1.5f) - Math::Forward * 0.9f, {0.35f, 3.2f, 1.6f}, _livery.planking);
    }

    // Borrowed, so the form and its design must outlive the builder.
    const HullForm& _form;
    const ShipDesign& _design;
    const Livery& _livery;
    ModelDetail _detail;
    MeshBuilder _mesh;
};

}  // namespace

MeshBuilder BuildHullFittings(const HullForm& form, ModelDetail detail) {
    return FittingsBuilder(form, detail).Build();
}

}  // namespace Quorvane

/*
 * Assembles the node tree of a ship in two forms, one for battle and one for the port, and
 * registers both as templates for each design. The battle form sets up its view, adds the model at
 * three levels of detail, then creates holder nodes and fills them with gun anchors, hit boxes,
 * flags, fires and foam. The holders are reached through the view, so they must exist before the
 * helpers run. The port form lets one near model play several roles and has no hit boxes or
 * anchors. The guns' own templates use the same calibres as the anchors.
 */
#include "content/ships/ShipViews.h"

#include "battle/ships/ShipCollider.h"
#include "battle/ships/weapons/GunView.h"
#include "content/modelling/Palette.h"
#include "content/ships/ShipModel.h"
#include "core/Layers.h"
#include "platform/audio/AudioEngine.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "presentation/environment/Scenery.h"
#include "presentation/views/SailAnimationController.h"
#include "presentation/views/ShipMenuView.h"
#include "presentation/views/ShipView.h"
#include "presentation/views/ShipViewData.h"

namespace Quorvane {
namespace {

// The ranges meet end to end, so one level takes over where another stops. A gap would hide the
// ship and an overlap would draw it twice.
constexpr std::pair<ModelDetail, DetailRange> Levels[] = {
    {ModelDetail::Near, {0, 135}}, {ModelDetail::Middle, {135, 380}}, {ModelDetail::Far, {380}}};

/// Chain shot flies between 10 and 15.6 metres, and a ship's own support guns below 7.
constexpr float SailsTriggerFloor = 8;
constexpr float HighestSwivel = 5.5f;
constexpr int HeavyCaliber = 24;
constexpr int SmallCaliber = 8;

Node& AddAt(Node& parent, std::string name, Vec3 position) {
    Node& child = parent.AddChild(std::move(name));
    child.SetLocalPosition(position);
    return child;
}

/// Names the anchors as the weapons read them, and numbers them as they are added.
class GunAnchors {
public:
    explicit GunAnchors(Node& root) : _root(root) {}

    void Add(std::string_view side, GunType type, Vec3 position) {
        // A rail at 6.3 still puts the swivel at 5.5, well below the sails' trigger at 8.
        if (type == GunType::Small) position.y = std::min(position.y, HighestSwivel);
        const int caliber = type == GunType::Heavy ? HeavyCaliber : SmallCaliber;
        // The number is taken before the child is added, so the first heavy gun on the left begins
        // with "gun_1_caliber_24_left_". It counts whatever hangs under the root, which must
        // therefore hold nothing but anchors.
        AddAt(_root,
              fmt::format("gun_{}_caliber_{}_{}_{}", _root.ChildCount() + 1, caliber, side, GunTypeTools::GetStr(type)),
              position);
    }

private:
    Node& _root;
};

// With a broadside of 10, the left side gets numbers 1 to 12, the right 13 to 24, the bow 25 to 27
// and the stern 28 to 30. Reordering the loops renumbers the guns.
void AddGunAnchors(Node& root, const HullForm& form) {
    GunAnchors anchors(root);
    const auto ports = form.GunPorts();
    const int broadside = form.design.Broadside();

    for (const auto& [side, mirror] : {std::pair{"left", Vec3(-1, 1, 1)}, {"right", Vec3(1)}}) {
        for (int gun = 0; gun < broadside; ++gun) {
            // Spreads the guns over the ports in whole numbers: 4 guns on 10 ports take ports 0,
            // 2, 5 and 7. With more guns than ports, some ports are shared. The list must not be
            // empty while there are guns.
            const Vec2 port = ports[gun * ports.size() / broadside];
            // The step of 1.2 is added before mirroring, so it points outwards on both sides.
            anchors.Add(side, GunType::Heavy, (form.At(port.x, port.y) + Math::Right * 1.2f) * mirror);
        }
        for (float station : {0.4f, 0.66f})
            anchors.Add(side, GunType::Small, form.At(station, form.WaistRail()) * mirror);
    }
    static_assert(ShipDesign::ChaseGuns == 2, "One on each side of the keel");
    for (auto [end, station] : {std::pair{"front", 0.97f}, {"back", 0.f}}) {
        const Vec3 middle = form.Amidships(station, form.GunLevel(0));
        for (float side : {-1.f, 1.f}) anchors.Add(end, GunType::Heavy, middle + Math::Right * 1.6f * side);
        anchors.Add(end, GunType::Small, form.Amidships(station, 3.4f));
    }
}

// `from` must be the lower corner on all three axes, since the size is the plain difference of the
// two.
void AddHitBox(Node& parent, Vec3 from, Vec3 to) {
    Node& node = parent.AddChild("HitBox");
    node.SetLayer(Layers::ShipParts);
    node.Add<ShipCollider>();
    auto& box = node.Add<BoxCollider>();
    box.isTrigger = true;
    box.center = (from + to) / 2.f;
    box.size = to - from;
}

// The boxes touch at 8 at most: a rail at 5 gives a hull box up to 6.5, and one at 7 is cut to 8
// instead of 8.5. The masts must be listed from bow to stern, or the sail box could get a negative
// length.
void AddHitBoxes(ShipView& view, const HullForm& form, const SailPlan& plan) {
    const ShipDesign& design = form.design;
    const float side = design.Beam() / 2;
    // One box for each part: a ball that met two at once would hit twice.
    AddHitBox(*view.hulls, {-side, -2, form.At(0, 3).z},
              {side, std::min(form.WaistRail() + 1.5f, SailsTriggerFloor), form.At(1, 3).z});
    AddHitBox(*view.sails, {-side * 1.2f, SailsTriggerFloor, plan.masts.back().foot.z - 5},
              {side * 1.2f, design.Height() * 0.88f, plan.masts.front().foot.z + 5});
}

/// Only measured, for the ship's own collider and for the camera.
void AddCapsule(Node& root, const ShipDesign& design) {
    auto& capsule = root.AddChild("Capsule").Add<CapsuleCollider>();
    capsule.SetComponentEnabled(false);
    capsule.direction = CapsuleAxis::Z;
    capsule.center = {0, 1.5f, 0};
    capsule.radius = design.Beam() / 2;
    capsule.height = design.Length() + 4;
}

void AddFirePlaces(Node& root, const HullForm& form) {
    // In each pair x is the station along the hull and y the offset to the side, in units of 0.4
    // of the beam: on a beam of 10 metres, 0.5 lies 2 metres to the right.
    std::vector<Vec2> places{{0.66f, -0.45f}, {0.42f, 0.5f}, {0.12f, -0.2f}};
    if (!form.design.IsLight()) places.emplace_back(0.86f, 0.3f);
    for (const Vec2& place : places) {
        AddAt(root, "FirePlace", form.DeckAt(place.x) + Math::Right * place.y * form.design.Beam() * 0.4f);
    }
}

void AddWake(Node& foam, const HullForm& form) {
    const auto& palette = foam.GetEngine().Get<Palette>();
    const float beam = form.design.Beam();
    const TrailSettings astern{.time = 7,
                               .spacing = 5,
                               .startWidth = beam * 1.25f,
                               .endWidth = beam * 2.6f,
                               .startColor = Color().WithAlpha(0.75f),
                               .level = true,
                               .textureLength = 24};
    AddAt(foam, "Wake", Math::Flat(form.Amidships(0.2f, 0))).Add<TrailRenderer>(astern, palette.wake);

    // The bow wave spreads from the stem, and shows on both sides of the hull.
    const TrailSettings bowWave{.time = 3.6f,
                                .spacing = 4,
                                .startWidth = beam * 0.9f,
                                .endWidth = beam * 3.6f,
                                .level = true,
                                .textureLength = 20};
    AddAt(foam, "BowWave", Math::Flat(form.Amidships(0.93f, 0))).Add<TrailRenderer>(bowWave, palette.wake);

    for (float side : {-1.f, 1.f}) {
        // The position and the direction both take the sign of the side, so the two sprays fly
        // apart.
        Node& bow = AddAt(foam, "Spray", form.At(0.93f, 0.2f) * Vec3(side, 1, 1));
        const ParticleSettings spray{.rate = 16,
                                     .playOnEnable = true,
                                     .area = {0.4f, 0, 1.2f},
                                     .direction = {side, 1.2f, 0.4f},
                                     .cone = 20,
                                     .inheritance = 0.55f,
                                     .lifetime = {0.5f, 0.9f},
                                     .growth = 2.2f,
                                     .acceleration = {0, -3, 0},
                                     .spin = 40,
                                     .startColor = Color().WithAlpha(0.9f)};
        bow.Add<ParticleSystem>(spray, palette.spray).detailRange.to = 250;
        auto& driver = bow.Add<ShipSpray>();
        driver.size = 2.1f;
        driver.startSpeed = 0.3f;
        driver.curve = {{0.1f, 0}, {1, 1}};
    }
}

/// Battened sails are hoisted by an animator each, and shiver when the wind takes them aback.
void AnimateSails(Node& model) {
    int gear = 0;
    for (auto* sail : model.FindAllInChildren<SkinnedMeshRenderer>()) {
        // Full weight is the lowered sail and 0 the set one, as AddShipModel leaves it. The sails
        // therefore start lowered and rise once their animator is switched on.
        sail->SetBlendShapeWeight(0, SkinnedMeshRenderer::FullWeight);
        auto& controller = sail->GetNode().Add<SailAnimationController>();
        // Gears count from 1 in the order the sails are found, afresh for each model, so that a
        // sail has the same gear at different levels of detail. An empty group still uses up a
        // gear.
        controller.activationGear = ++gear;
        controller.sailType = SailAnimationController::SailType::Longitudinal;

        auto& animator = sail->GetNode().Add<Animator>();
        animator.AddState("Working", {});
        animator.always = [sail = Ref(sail)](const Animator& orders) {
            // With a time factor of 1 the full travel takes a third of a second, and with 0.5 two
            // thirds.
            const float step = 3 * SkinnedMeshRenderer::FullWeight *
                               orders.GetFloat(SailAnimationController::TimeMult) * orders.DeltaTime();
            const float target = orders.GetBool(SailAnimationController::On) ? 0 : SkinnedMeshRenderer::FullWeight;
            sail->SetBlendShapeWeight(0, Math::MoveTowards(sail->BlendShapeWeight(0), target, step));
            // Cleared on each run, so the flutter ends as soon as the wind force is no longer 0.
            sail->properties.Clear();
            if (orders.GetInteger(SailAnimationController::WindForce) == 0)
                sail->properties.SetVector("_Flutter", {0.4f, 1.2f, 6, 0});
        };
    }
}

void LayBattleView(const ShipDesign& design, Node& root) {
    const HullForm form(design);
    auto& view = root.Add<ShipView>();
    // Must be set before the loop below, which reads it to decide whether the sails get animators.
    view.sailsSettings.combined = design.style == ShipStyle::Eastern;
    view.deathCategory = design.category;
    view.shipHeightMax = design.Height();
    view.camFrontDist = design.Length() * 0.8f;
    view.tiltMax = design.IsLight() ? 10.f : design.IsHeavy() ? 6.f : 8.f;

    view.lods = root.AddChild("lods");
    for (const auto& [detail, range] : Levels) {
        Node& model = view.lods->AddChild(EnumName(detail));
        AddShipModel(model, design, detail);
        // This overwrites the range of whatever hangs under the model. The wash has a limit of its
        // own and so belongs under the foam node instead.
        for (auto* renderer : model.FindAllInChildren<Renderer>()) renderer->detailRange = range;
        if (view.sailsSettings.combined) AnimateSails(model);
    }

    view.guns = root.AddChild("guns");
    view.hulls = root.AddChild("hulls");
    view.sails = root.AddChild("sails");
    view.flags = root.AddChild("flags");
    view.firePlaces = root.AddChild("firePlaces");
    view.foam = root.AddChild("foam");
    view.indicatorSails = AddAt(root, "indicatorSails", Math::Up * (design.Height() + 3));
    view.indicatorHulls = AddAt(root, "indicatorHulls", Math::Up * (design.Height() + 6));
    view.SoundObject = root.AddChild("SoundObject").Add<AudioEmitter>();
    AddGunAnchors(*view.guns, form);
    AddHitBoxes(view, form, SailPlan(form));
    AddCapsule(root, design);
    AddShipFlags(*view.flags, design);
    AddFirePlaces(*view.firePlaces, form);
    AddShipWash(*view.foam, design);
    AddWake(*view.foam, form);
}

void LayMenuView(const ShipDesign& design, Node& root) {
    auto& view = root.Add<ShipMenuView>();
    view.shipHeightMax = design.Height();
    // The port's lens is the narrower the lighter the ship.
    view.camFrontDist = design.IsLight() ? 78 : 62;

    // One node stands for all three, so a change made through one of them, such as hiding the
    // sails, takes in the whole model.
    view.lods = view.sails = view.hulls = root.AddChild("model");
    view.guns = root.AddChild("guns");
    view.flags = root.AddChild("flags");
    view.foam = root.AddChild("foam");
    AddShipModel(*view.lods, design, ModelDetail::Near);
    AddShipFlags(*view.flags, design);
    AddShipWash(*view.foam, design);
}

}  // namespace

void RegisterShipViews(Templates& templates) {
    for (const ShipDesign& design : ShipDesigns()) {
        // The callbacks keep a reference to the design, so the list must stay in place for as long
        // as the templates are used.
        templates.Add(std::string(design.name), [&design](Node& root) { LayBattleView(design, root); });
        templates.Add(ShipViewData::MenuTemplatePath(design.name),
                      [&design](Node& root) { LayMenuView(design, root); });
    }
}

// The barrels are part of the hulls: an anchor stays level while its ship heels, and a barrel on it would leave its
// port.
std::vector<GunViewData> GunViews() {
    std::vector<GunViewData> guns;
    // These pairs must match the choice of calibre in GunAnchors::Add; an anchor with another pair
    // would name a gun that has no template here.
    for (auto [caliber, type] : {std::pair{HeavyCaliber, GunType::Heavy}, {SmallCaliber, GunType::Small}}) {
        const std::string name = GunInfoTools::TemplateName({.caliber = caliber, .type = type});
        guns.push_back({.name = name, .view = {name, [](Node& root) { root.Add<GunView>(); }}});
    }
    return guns;
}

}  // namespace Quorvane

/*
 * Lays out two scenes under a root node that the caller gives: a gallery of widgets beside a
 * moving buoy, and a sheet of ship icons. Both stretch the root over its parent and add a
 * component that hides the first interface root found, for as long as that component is enabled.
 * The buoy ties physics to the screen: its tug pushes the body at each physics step and writes the
 * speed into the readout at each frame.
 */
#include "apps/drive/PlatformTrial.h"

#include "base/Format.h"
#include "content/modelling/MeshBuilder.h"
#include "content/ships/ShipDesign.h"
#include "core/boot/Boot.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Sprites.h"
#include "presentation/cameras/SceneCamera.h"
#include "ui/framework/UIRoot.h"
#include "ui/theme/Theme.h"

namespace Quorvane {
namespace {

/// Pushes its body along, and shows the speed.
class Tug final : public Component {
public:
    Vec3 force;
    Ref<Text> readout;

private:
    void OnPhysicsStep() override { GetNode().Require<Rigidbody>().AddForce(force); }
    void OnFrame() override {
        if (readout) readout->SetText(ToText(glm::length(GetNode().Require<Rigidbody>().velocity), "F2"));
    }
};

/// The trial stands alone: the port's interface steps aside while it is shown, so that the sea and the buoy show.
class SetInterfaceAside final : public Component {
private:
    void OnEnable() override {
        const auto roots = GetEngine().FindAll<UIRoot>();
        if (roots.empty()) return;
        _interface = roots.front()->GetNode();
        _interface->SetActive(false);
    }
    // Stays empty when there was no interface to hide, and then there is nothing to bring back.
    void OnDisable() override {
        if (_interface) _interface->SetActive(true);
    }

    Ref<Node> _interface;
};

void LayBuoy(Node& buoy, Ref<Text> readout) {
    const Node& camera = Boot::SceneCamera().GetNode();
    // 45 ahead of the camera and 18 to its right, which puts it beside the gallery at the left.
    buoy.SetPosition(Math::Flat(camera.Position() + camera.Forward() * 45.f + camera.Right() * 18.f));

    MeshBuilder model;
    model.Turned({}, {{2, -1}, {2.4f, 1}, {1, 2}, {0.5f, 5}, {0, 5.5f}}, Color::Hex(0xe0a030), 12);
    buoy.Add<MeshRenderer>(model.Build(), Material::Diffuse());
    buoy.Add<SphereCollider>().radius = 2;

    auto& body = buoy.Add<Rigidbody>();
    body.mass = 100;
    body.drag = 1;
    body.useGravity = false;
    auto& tug = buoy.Add<Tug>();
    // Normalized after flattening, so the push is 200 however far the camera looks down; at a
    // pitch of 60 degrees the flat part alone would give 100.
    tug.force = Math::Normalized(Math::Flat(camera.Forward())) * 200.f;
    tug.readout = readout;
}

}  // namespace

void LayPlatformTrial(Node& root) {
    RectTransform::Of(root).Stretch();
    root.Add<SetInterfaceAside>();
    Node& gallery = root.GetEngine().Instantiate("ThemeGallery", &root);
    // The gallery shrinks towards the middle of its left edge, which leaves the right side free
    // for the buoy and its speed.
    RectTransform::Of(gallery).SetPivot({0, 0.5f});
    gallery.SetLocalScale(Vec3(0.62f));

    const Ref<Text> readout = Theme::Title(root).At(Anchor::BottomRight, {-120, 320});
    readout->GetNode().SetName("BuoySpeed");
    root.GetEngine().AddRoot("Buoy", [&](Node& buoy) { LayBuoy(buoy, readout); });
}

void LayShipSheet(Node& root) {
    RectTransform::Of(root).Stretch();
    root.Add<SetInterfaceAside>();
    const auto panel = Theme::Panel(root);
    const auto grid = Theme::Grid(panel, {.cell = {256, 196}, .columns = 7, .gap = Theme::Space::Tight});
    const auto& sprites = root.GetEngine().Get<Sprites>();
    for (const ShipDesign& design : ShipDesigns()) {
        const auto cell = Theme::Column(grid);
        // The picture takes 164 of the cell's height of 196, which leaves 32 for the gap and the
        // caption.
        Theme::Picture(cell, sprites.Find(fmt::format("{}_icon", design.name))).Size(256, 164)->preserveAspect = true;
        Theme::Caption(cell)->SetText(fmt::format("{} {}", design.rank, design.name));
    }
}

}  // namespace Quorvane

/*
 * Builds the node trees of the two ammunition panels, the fire control and the target button, and
 * stores the widgets in the fields those classes work with. Small helpers make one slot or one
 * sector each, and the Lay overloads arrange them. The two animators get functions that turn their
 * parameters into fills, tints and scale, so the control classes only have to set parameters. A
 * panel must be laid out before its Init, which dereferences the slots.
 */
#include "ui/battle_hud/HudKit.h"
#include "ui/battle_hud/guns/UIAmmoTypePanelFolding.h"
#include "ui/battle_hud/guns/UIBattleFireControl.h"
#include "ui/battle_hud/guns/UIBattleTargetButton.h"

namespace Quorvane {
namespace {

using namespace Theme;

constexpr float SlotSize = 92;
constexpr float PlanSize = 216;
/// The share of the ring that one side's arc takes.
constexpr float ArcShare = 0.23f;

// The icon names both the picture and the node, as in "normalShot"; the key is used only by the
// plain panel's slots.
struct Shot {
    CannonballType type;
    const char* icon;
    const char* key;
};

constexpr Shot NormalShot{CannonballType::Normal, "normal", "1"};
constexpr Shot ChainShot{CannonballType::Chain, "chain", "2"};
constexpr Shot BombShot{CannonballType::Bomb, "bomb", "3"};

Made<Text> AddCount(Parent slot) {
    return Hud::Figure(slot, 28).Named("Count").At(Anchor::TopRight, {-8, 0});
}

// Makes what both kinds of slot share. The type set here is what a panel announces when the slot
// is chosen. Outlines, pictures and count are left to the caller.
template <class Slot>
Slot& AddSlot(Parent row, const Shot& shot) {
    const auto box = Box(row, std::string(shot.icon) + "Shot").Size(SlotSize, SlotSize);
    Slot& slot = box.With<Slot>();
    slot.Type = shot.type;
    slot.button = box.With<Platform::Button>();
    return slot;
}

// Gives the slot two outlines and two pictures, and the view shows one of each pair according to
// its state.
UIAmmoTypeSlotView& AddPlainSlot(Parent row, const Shot& shot) {
    auto& slot = AddSlot<UIAmmoTypeSlotView>(row, shot);
    slot.outlineImage = Skin(slot, "hud_slot");
    slot.outlineChosenGroup = Skin(slot, "hud_slot_chosen").GetNode();
    slot.ammoImage = Picture(slot, shot.icon).Stretch(16);
    slot.ammoUnavailableImage = Picture(slot, shot.icon).Stretch(16).Tint(Colors::White.WithAlpha(0.35f));
    slot.ammoUnavailableImage->grey = true;
    slot.countText = AddCount(slot);
    // Comes after the images and the text are assigned, because it sets their visibility and
    // content.
    slot.SetParamsPreShow(false, true, AmmoSlot::NoCount);
    Hud::Shortcut(*slot.button, shot.key);
    return slot;
}

// Needs one picture and one outline only: this kind of slot dims its picture when it is
// unavailable, and hides the outline unless it is chosen.
UIAmmoTypeSlot& AddFoldingSlot(Parent column, const Shot& shot) {
    auto& slot = AddSlot<UIAmmoTypeSlot>(column, shot);
    slot.button->showsState = false;
    slot.outlineImage = Skin(slot, "hud_slot_chosen");
    slot.ammoImage = Picture(slot, shot.icon).Stretch(16);
    slot.countText = AddCount(slot);
    // Dereferences both images, so they must be set by now. It leaves the slot transparent until
    // the panel unfolds.
    slot.SetParamsPreShow(false, true, AmmoSlot::NoCount);
    return slot;
}

/// The button is a small rectangle on one side of the plan; its arc is cut from a ring as large as the whole plan.
UIBattleSectorFireButton& AddSectorButton(Parent plan, Broadside side, float bearing) {
    // The offset from the plan's centre: a bearing of 0 gives (0, 76) and one of 90 gives (76, 0).
    const Vec2 place = Vec2(std::sin(bearing * Math::Deg2Rad), std::cos(bearing * Math::Deg2Rad)) * 76.0f;
    const auto box =
        Box(plan, "Sector" + std::to_string(static_cast<int>(side))).Size(76, 76).At(Anchor::Center, place);
    const auto arc = [&](Sprite ring, Color color) {
        // The box is off the centre by `place`, so the opposite offset brings the ring back to the
        // middle of the plan. All four sides' arcs thus lie on one circle.
        const auto image = Hud::Radial(box, std::move(ring), color).Size(PlanSize, PlanSize).At(Anchor::Center, -place);
        // Half of the arc's angle is 0.23 * 180 = 41.4 degrees, so the arc for bearing 90 starts
        // at 48.6 and is centred on its side. Neighbouring arcs are left 7.2 degrees apart.
        image->fillStartAngle = bearing - ArcShare * 180;
        image->SetFillAmount(ArcShare);
        return image;
    };

    auto& button = box.With<UIBattleSectorFireButton>();
    button.sector = side;
    // This ground needs no field, as nothing changes it later; the progress arc after it is
    // reached only through the animator's function below.
    arc("hud_plan_arc", Colors::Night.WithAlpha(0.72f));
    const auto progress = arc("hud_plan_arc", Colors::Warning.WithAlpha(0.45f));
    button.sectorReadyBar = arc("hud_plan_arc", Colors::Gold.WithAlpha(0.92f));
    button.outlineSector = arc("hud_plan_rim", Colors::Brass);
    const auto count = Number(box).FontSize(34).At(Anchor::Center);
    button.sectorCannonsAmount = count;

    // The toggle holds the ready state for the count. UIBattleSectorFireButton switches it, and
    // the handler below tints the number to suit.
    button.checkboxLoading = count.With<Toggle>();
    button.checkboxLoading->SetComponentEnabled(false);
    button.checkboxLoading->ValueChanged.Add(button,
                                             [count](bool on) { count.Tint(on ? Colors::Ink : Colors::White); });
    button.fireButton = box.With<Platform::Button>();
    button.sectorAnimator = box.With<Animator>();
    button.sectorAnimator->always = [progress](const Animator& animator) {
        const bool ready = animator.GetBool(UIBattleSectorFireButton::RELOAD_BOOL_READY);
        // Progress runs from 0 to 1 but the arc is only a share of the ring, so half a reload
        // fills 0.115. Once the sector is ready this arc empties and the ready bar takes over.
        progress->SetFillAmount(ready ? 0
                                      : ArcShare * animator.GetFloat(UIBattleSectorFireButton::RELOAD_PROGRESS_VALUE));
    };
    return button;
}

void LayFireAll(UIBattleFireControl& control, Parent plan) {
    const auto centre = Box(plan, "FireAll").Size(92, 92).At(Anchor::Center).Background("circle");
    centre.Tint(Colors::Night.WithAlpha(0.72f));
    const auto ship = Icon(centre, "hud_ship_plan", 76).At(Anchor::Center);
    control.cannonIcon = ship;
    control.fireAllWaitProgress = Hud::Radial(centre, "ring", Colors::Gold);
    control.fireAllWaitProgress->SetFillAmount(0);
    control.fireAllSectors = centre.With<PointHandlerButton>();
    Hud::BindKey(*control.fireAllSectors, Key::F);
    const auto key = Hud::ShowKey(centre, "F").At(Anchor::Center, {0, -6});

    control.centralButtonAnimator = centre.With<Animator>();
    control.centralButtonAnimator->always = [ship, key](const Animator& animator) {
        const bool ready = animator.GetBool(UIBattleFireControl::BOOL_READY);
        const bool partly = animator.GetBool(UIBattleFireControl::BOOL_PARTIALLY_READY);
        // Ready is tested first, because with every sector loaded both flags can be true. Only
        // full readiness gives gold and shows the key.
        ship.Tint(ready ? Colors::Gold : partly ? Colors::Parchment : Colors::Muted);
        ship.GetNode().SetLocalScale(Vec3(animator.GetBool(UIBattleFireControl::BOOL_PRESSED) ? 0.9f : 1));
        key->SetActive(ready);
    };
}

}  // namespace

// The slots are added in the order of their shortcut keys, 1 to 3.
void Lay(UIAmmoTypePanel& panel, Node& root) {
    AsRow(root).Gap(8).At(Anchor::Center);
    panel.normalSlot = AddPlainSlot(root, NormalShot);
    panel.chainSlot = AddPlainSlot(root, ChainShot);
    panel.bombSlot = AddPlainSlot(root, BombShot);
}

void Lay(UIAmmoTypePanelFolding& panel, Node& root) {
    Made<Node>(root).Size(SlotSize, SlotSize).At(Anchor::Center);
    // The background starts with an alpha of 0; Unfold raises it to panelAlpha.
    const auto slots = Column(root).Gap(8).Pad(8).Background("rounded").Tint(Colors::Night.WithAlpha(0));
    // The shift is 92 + 8 = 100, one slot and a gap, which keeps the column off the button.
    slots.At(Anchor::Bottom, {0, SlotSize + 8});
    panel.panelImage = slots.With<Image>();
    panel.panelImage->fillMethod = FillMethod::Vertical;
    panel.bombSlot = AddFoldingSlot(slots, BombShot);
    panel.chainSlot = AddFoldingSlot(slots, ChainShot);
    panel.normalSlot = AddFoldingSlot(slots, NormalShot);

    const auto face = Box(root, "Fold").Background("hud_slot_chosen");
    panel.activeSlotButton = face.With<Platform::Button>();
    panel.activeSlotNormal = Picture(face, NormalShot.icon).Stretch(16);
    // Hidden like the bombs, to match Init, which starts with normal shot.
    panel.activeSlotChains = Picture(face, ChainShot.icon).Stretch(16).Hidden();
    panel.activeSlotBombs = Picture(face, BombShot.icon).Stretch(16).Hidden();
    panel.activeSlotText = AddCount(face);
    // Approach multiplies these by the frame time: at 60 frames a second, 24 gives a step factor
    // of 0.4 and 20 gives a third.
    panel.panelShowSpeed = panel.iconsShowSpeed = 24;
    panel.panelHideSpeed = panel.iconsHideSpeed = 20;
}

// The side decides which sector a button fires, while the bearing only decides where it and its
// arc are placed, so the two must agree.
void Lay(UIBattleFireControl& control, Node& root) {
    Made<Node>(root).Size(PlanSize, PlanSize).At(Anchor::Center);
    control.fireForwardSector = AddSectorButton(root, Broadside::Front, 0);
    control.fireRightSector = AddSectorButton(root, Broadside::Right, 90);
    control.fireBackSector = AddSectorButton(root, Broadside::Back, 180);
    control.fireLeftSector = AddSectorButton(root, Broadside::Left, 270);
    LayFireAll(control, root);
}

void Lay(UIBattleTargetButton& button, Node& root) {
    button.toggle = Made<Node>(root).Size(140, 100).At(Anchor::Center).Background("plate").With<Toggle>();
    button.shipIcon = Picture(root).Stretch(6);
    // Keeps the overlay's node rather than its image, and starts with it hidden.
    button.lockedOverlay = Icon(root, "target", 84).At(Anchor::Center).Tint(Colors::Enemy).Hidden().GetNode();
}

}  // namespace Quorvane

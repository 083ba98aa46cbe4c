/*
 * Builds the battle screen's node tree and fills in the references that UIBattle works with. Lay
 * adds the hit flash, then the helm with its three control schemes, the consumables, the gunnery
 * group and the targets. Many tutorial references point at the working buttons themselves; the
 * others get a transparent anchor laid over a control. What shares a parent node is shown and
 * hidden together, so the nesting here decides what UIBattle's Show methods affect.
 */
#include "ui/battle_hud/HudKit.h"
#include "ui/battle_hud/UIAbility.h"
#include "ui/battle_hud/UIBattle.h"
#include "ui/battle_hud/controls/BattleInputManager.h"
#include "ui/battle_hud/controls/ControlLayouts.h"
#include "ui/battle_hud/damage/UIDamage.h"
#include "ui/battle_hud/guns/AmmoTypePanel.h"
#include "ui/battle_hud/guns/UIBattleFireControl.h"
#include "ui/battle_hud/guns/UIBattleTargets.h"

namespace Quorvane {
namespace {

using namespace Theme;

/// Leaves room under a control for the name of its key.
constexpr float Baseline = 40;
// Side of the round fire button. The ammunition, fire control and zoom button are placed from it,
// so a change here moves them too.
constexpr float FireSize = 184;

/// An unseen place for the tutorial to point at. It lets the pointer through.
Ref<Platform::Button> AddAnchor(Parent parent) {
    const auto anchor = HitArea(parent).Named("TutorialAnchor");
    anchor.With<CanvasGroup>().blocksRaycasts = false;
    return anchor;
}

// Scheme must have its own Lay, which makes children named MoveGroupName and SteerGroupName; both
// are dereferenced below without a check.
template <class Scheme>
Scheme& AddScheme(UIBattle& screen) {
    // Each scheme starts hidden under the input manager's node, which must therefore exist first.
    Scheme& scheme = Box(screen.inputManager, TypeName<Scheme>()).Hidden().template With<Scheme>();
    Lay(scheme, scheme.GetNode());
    screen.inputManager->inputs.emplace_back(scheme);
    Node& move = *scheme.GetNode().FindChild(MoveGroupName);
    Node& steer = *scheme.GetNode().FindChild(SteerGroupName);
    // Groups of all schemes are collected, so ShowMoveControls and ShowSteerControls reach every
    // scheme and not just the one in use.
    screen.moveControls.emplace_back(move);
    screen.steerControls.emplace_back(steer);
    return scheme;
}

void LayHelm(UIBattle& screen, Node& root) {
    screen.inputManager = Box(root, "Helm").With<BattleInputManager>();
    // The order of these calls is the order of `inputs`: classic at 0, hybrid at 1, steering at 2.
    const auto& classic = AddScheme<BattleInputClassic>(screen);
    AddScheme<BattleInputHybrid>(screen);
    AddScheme<BattleInputSteering>(screen);
    // Both helm anchors lie on the classic scheme's controls, whichever scheme the player uses.
    screen.tutorMoveBtn = AddAnchor(classic.speedUp);
    screen.tutorSteerBtn = AddAnchor(classic.rightTurn);
}

void LayConsumables(UIBattle& screen, Node& root) {
    const auto row = Row(root).Named("Consumables").Gap(10).At(Anchor::Bottom, {-Hud::HealthWidth / 2 - 20, Baseline});
    // With the pivot at its right end the row grows to the left, away from the health bar. Were
    // HealthWidth 400, that end would lie 400 / 2 + 20 = 220 left of the anchor.
    row.GetRect().SetPivot(Anchor::BottomRight);
    const auto add = [&row](Sprite icon, const std::string& key) -> UIAbility& {
        UIAbility& ability = AddAbility(*row, std::move(icon), 92);
        Hud::Shortcut(ability.Button(), key);
        return ability;
    };
    screen.buffs = row;
    screen.repairHulls = add("plank", "Q");
    screen.repairSails = add("sailcloth", "E");
    screen.speedBuff = add("speedBuff", "R");
    // Hull and sails have tutorial references, here the real buttons; the speed buff has none.
    screen.tutorHullBtn = screen.repairHulls->button;
    screen.tutorSailsBtn = screen.repairSails->button;
}

void LayAmmunition(UIBattle& screen, Parent parent) {
    const auto box = Box(parent, "Ammunition");
    auto& panel = box.With<UIAmmoTypePanel>();
    // Has to come before the slots are read below, since the layout of the panel is what sets
    // them.
    Lay(panel, *box);
    box.At(Anchor::BottomRight, {-FireSize - 2 * Space::Edge - 8, Baseline});
    screen.ammoPanel = panel;
    screen.tutorOpenAmmoBtn = AddAnchor(box);
    screen.tutorSelectCoreBtn = panel.normalSlot->button;
    screen.tutorSelectChainsBtn = panel.chainSlot->button;
    screen.tutorSelectBombsBtn = panel.bombSlot->button;
}

/// The ring fills as the aiming sector loads.
void LayFireButton(UIBattle& screen, Parent parent) {
    const auto disc = Box(parent, "Fire").Background("button_round").Size(FireSize, FireSize);
    disc.At(Anchor::BottomRight, {-Space::Edge - 16, Baseline});
    const auto ring = Hud::Radial(disc, "ring", Colors::Gold).Stretch({9, 7, 9, 11});
    Icon(disc, "cannon", 92).At(Anchor::Center, {0, 22}).Tint(Colors::Parchment);
    const auto guns = Number(disc).Named("Guns").FontSize(42).At(Anchor::Center, {0, -40});
    guns.Tint(Colors::Parchment);

    // One button serves both references, so the binding of the tutorial key and the firing handler
    // meet on the same control.
    screen.tutorFireBtn = screen.fireCurrentSectorButton = disc.With<Platform::Button>();
    screen.shootCooldownFillImage = ring;
    screen.numberOfGunsText = guns;
    Hud::Shortcut(*screen.fireCurrentSectorButton, "Space");
}

void LayGunnery(UIBattle& screen, Node& root) {
    const auto fire = Box(root, "Gunnery");
    // Fire button, ammunition and fire control all hang under this node, so ShowFireButton hides
    // the three at once. Zoom has a node of its own beside it and is switched separately.
    screen.fire = fire;
    LayFireButton(screen, fire);
    LayAmmunition(screen, fire);

    const auto plan = Box(fire, "FireControl");
    screen.fireControl = plan.With<UIBattleFireControl>();
    Lay(*screen.fireControl, *plan);
    // Stands above the fire button: 40 + 184 + 20 = 244 from the bottom, which leaves a gap of 20
    // over the button's top edge.
    plan.At(Anchor::BottomRight, {-Space::Edge, Baseline + FireSize + 20});

    screen.zoom = Box(root, "Zoom");
    screen.tutorZoomBtn = IconButton(screen.zoom, "spyglass", 84).At(Anchor::BottomRight, {-FireSize - 76, 176});
    Hud::Shortcut(*screen.tutorZoomBtn, "Z");
}

}  // namespace

// The flash starts with a clear tint, so nothing is seen of it until UIDamage, which is given the
// image, changes it.
void Lay(UIBattle& screen, Node& root) {
    const auto flash = Skin(root, "vignette").Named("HitFlash").Tint(Colors::Clear);
    screen.damage = flash.With<UIDamage>();
    screen.damage->images = {flash};

    LayHelm(screen, root);
    LayConsumables(screen, root);
    LayGunnery(screen, root);

    // Above the fire control, clear of the mentor and the gauges.
    const auto targets = Box(root, "Targets").At(Anchor::Right, {-Space::Edge, 120});
    Lay(targets.With<UIBattleTargets>(), *targets);
}

}  // namespace Quorvane

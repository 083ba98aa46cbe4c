/*
 * Builds the ship's card and its variant for the choice before a battle. The card is a root of
 * fixed size with a face inset in it; the face is also the toggle and the panel that is hidden
 * when there is no ship. Parts are added from back to front, so the order of the calls decides
 * what covers what. Sprites and texts that depend on the ship stay empty here and are filled when
 * the card gets one.
 */
#include "ui/shipyard/UITreeShipyardShipSlot.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

// Kept free on each side, so a root of 300 by 240 holds a face of 280 by 220.
constexpr float Margin = 10;
constexpr float CaptionHeight = 44;

Ref<Image> BackLine(Node& root, Vec2 side) {
    // Half the card's width, 150, from its side to the middle, so both lines together cross the
    // whole card. They are made before the face and so pass beneath it.
    return Wash(root, Colors::Brass.Scaled(0.6f)).At(side).Size(UITreeShipyardShipSlot::Size.x / 2, 4).Hidden();
}

/// The glow behind the ship brightens while the card is on.
Animator& AddSelectionEffect(Node& face) {
    const auto glow = Skin(face, "glow").Tint(Colors::Gold.WithAlpha(0));
    auto& animator = glow.With<Animator>();
    animator.AddState("ToggledOff", {.pose = [glow](float) { glow->SetAlpha(0); }});
    // The strength grows with t, from 0 through 0.15 at the halfway point to 0.3. The poses hold
    // the glow by value because the animator runs them long after this function has returned.
    animator.AddState("ToggledOn", {.seconds = 0.25f, .pose = [glow](float t) { glow->SetAlpha(0.3f * t); }});
    const auto isOn = [](const Animator& effect) { return effect.GetBool(UITreeShipyardShipSlot::IsOn); };
    animator.AddTransition({.from = "ToggledOff", .to = "ToggledOn", .when = isOn});
    // The exact opposite of the condition above, so the flag alone decides the state and the two
    // transitions cannot both apply.
    animator.AddTransition({.from = "ToggledOn", .to = "ToggledOff", .when = std::not_fn(isOn)});
    return animator;
}

void LayGround(UITreeShipyardShipSlot& card, Node& face) {
    card.normalBack = Skin(face, "card");
    card.premiumBack = Skin(face, "card_premium").Hidden();
    card.normalShadow = Skin(face, "glow").Tint(Colors::Experience.WithAlpha(0.3f));
    card.premiumShadow = Skin(face, "glow").Tint(Colors::Gold.WithAlpha(0.22f)).Hidden();
    // Added before the ship's picture, so it dims the ground but not the ship. The locked overlay
    // comes after the picture and covers both.
    card.notOwnedBackOverlay = Skin(face, "rounded").Stretch(3).Tint(Colors::Night.WithAlpha(0.4f));
    card.toggleFXAnimator = AddSelectionEffect(face);
    card.shipImage = Picture(face).Stretch({8, 26, 8, 30});

    const auto lock = Skin(face, "rounded").Named("Locked").Stretch(3).Tint(Colors::Night.WithAlpha(0.5f)).Hidden();
    Icon(lock, "lock", 56).At(Anchor::Center).Tint(Colors::Muted);
    card.lockedOverlay = lock.GetNode();
}

void LayCaptions(UITreeShipyardShipSlot& card, Node& face) {
    const auto lines = Column(face).Stretch({14, 6});
    const auto header = Row(lines).Gap(Space::Tight).Height(CaptionHeight);
    card.shipRankText = Number(header).FontSize(FontSizes::Caption).Outlined();
    card.nameOfShipText = Label(header).Named("Name").FontSize(28).Bold().Outlined().Flex();
    card.shipClassImage = Icon(header, {}, 34);
    // Takes up the free height, which keeps the header at the top edge and the footer at the
    // bottom one.
    Spacer(lines);

    const auto footer = Row(lines).Gap(6).Height(CaptionHeight);
    card.powerOfShipIcon = Icon(footer, "swords", 28);
    card.powerOfShipText = Number(footer).Named("Power").FontSize(FontSizes::Caption).Outlined();
    Spacer(footer);
    card.ownedTickImage = Icon(footer, "check", 30).Tint(Colors::Good);

    const auto price = Plate(footer).Named("Price").Pad({10, 2}).Gap(6);
    card.pricesBlock = price;
    // The image sits on the same node as pricesBlock, so the plate and its contents share one
    // background that can be greyed.
    card.pricesBack = price.With<Image>();
    card.priceTypeImage = Icon(price, {}, 30);
    card.priceValueText = Number(price).FontSize(FontSizes::Caption);
}

}  // namespace

void Lay(UITreeShipyardShipSlot& card, Node& root) {
    card.normalHeaderColor = card.normalPriceColor = card.normalPowerColor = Colors::Parchment;
    card.premiumHeaderColor = card.premiumPriceColor = Colors::Gold;
    card.lockedPowerColor = Colors::Muted;

    RectTransform::Of(root).SetSize(UITreeShipyardShipSlot::Size);
    // The card's PoolController() requires this component on the card's own node, so it belongs on
    // the root and not on the face.
    root.Add<UITreeShipyardShipSlotPoolController>();
    card.leftBackLine = BackLine(root, Anchor::Left);
    card.rightBackLine = BackLine(root, Anchor::Right);

    const auto face = Box(root, "Card").Stretch(Margin);
    card.shipInfoPanel = face;
    card.ItemToggle = face.With<Toggle>();
    LayGround(card, *face);
    LayCaptions(card, *face);
    // Reaches 4 beyond the face on each side, to 288 by 228, which still fits in the margin. It is
    // added last so that it lies over the captions.
    card.ItemToggle->onContent = Skin(face, "selection").Stretch(-4).Hidden().GetNode();
}

void Lay(UITreeChooseShipSlot& slot, Node& root) {
    RectTransform::Of(root).SetSize(UITreeShipyardShipSlot::Size);
    const auto card = Box(root, "Ship");
    slot.ShipSlot = card.With<UITreeShipyardShipSlot>();
    Lay(*slot.ShipSlot, *card);
    slot.ShipSlot->ownedTickImage->GetNode().SetActive(false);
    // RefreshData shows the tick for every owned ship. Dropping the reference after hiding the
    // node keeps it hidden here through later redraws.
    slot.ShipSlot->ownedTickImage = nullptr;

    // Added after the card so that it covers it, and hidden until SetDeath(true) shows it.
    const auto sunk = Column(root).Named("Sunk").Stretch(Margin).Justify(Align::Center).Gap(0).Hidden();
    sunk.Background("rounded").Tint(Colors::Enemy.Scaled(0.3f).WithAlpha(0.6f));
    Icon(sunk, "skull", 72).Tint(Colors::Parchment);
    Heading(sunk, "ship_card_sunk").FontSize(FontSizes::Body).Tint(Colors::Parchment).Outlined();
    slot.deathShip = sunk;
}

}  // namespace Quorvane

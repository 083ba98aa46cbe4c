/*
 * Builds the ship-bought card and hands its pieces to the components that animate and fill it.
 * LayShipBoughtCard lays the card under a caller's root; the popup's Lay puts a tappable shade
 * behind it and copies the handles into its own fields. No animation starts here: start values are
 * stored beside the pieces they move, and the animations are tied to one conductor on the card.
 * The pictures and the ship's name, rank and power are left empty.
 */
#include "ui/framework/widgets/CelebrationAnimations.h"
#include "ui/port/UIPopUpBuyShipSuccess.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

using namespace Theme;

namespace {

constexpr float CardWidth = 900;
constexpr int LeavesPerSide = 5;

CanvasGroup& Group(Node& node) {
    return node.GetOrAdd<CanvasGroup>();
}

UIMidlineAnimation& LayMidline(Node& card) {
    auto& midline = card.Add<UIMidlineAnimation>();
    const auto compass = Icon(card, "compass", 420).At(Anchor::Center, {0, 60}).Tint(Colors::Brass.WithAlpha(0.35f));
    midline.compasRectTransform = compass.GetRect();
    midline.compasCanvasGroup = Group(compass.GetNode());
    const auto line = Wash(card, Colors::Brass).At(Anchor::Center, {0, -40}).Size(CardWidth - 120, 4);
    midline.midlineRectTransform = line.GetRect();
    midline.midlineStartPosition = line.GetRect().AnchoredPosition() - Vec2(0, 40);
    midline.midlineStartSizeDelta = {40, 4};
    midline.compasStartSizeDelta = {120, 120};
    midline.compasTargetRotationZ = 90;
    return midline;
}

UIBrunchAnimation& LayBranch(Node& card) {
    auto& branch = card.Add<UIBrunchAnimation>();
    const auto bough = Box(card, "Branch").At(Anchor::Center, {0, 40}).Size(620, 360);
    branch.brucnh = bough.GetRect();
    branch.brunchCanvasGroup = Group(*bough);
    branch.startBrunchPosition = bough.GetRect().AnchoredPosition() - Vec2(0, 60);
    for (const float side : {-1.f, 1.f}) {
        auto& leaves = side < 0 ? branch.leftBrunchLeafs : branch.rightBrunchLeafs;
        for (int i = 0; i < LeavesPerSide; ++i) {
            // Going up, the leaves turn and close in: the right side's first is rotated by 200 -
            // 180 = 20 at (230, -130), its fifth by 100 - 180 = -80 at (182, 118).
            const float angle = 200 - 25.f * static_cast<float>(i);
            const Vec2 at{side * (230 - 12.f * i), -130 + 62.f * static_cast<float>(i)};
            const auto leaf =
                Icon(bough, "leaf", 64).At(Anchor::Center, at).Rotated(side * (angle - 180)).Tint(Colors::Gold);
            auto& swing = leaf.With<UILeafAnimation>();
            // The glow is a child that fills its leaf, so it turns with it, while its own group
            // lets it fade without the leaf.
            const auto glow = Icon(leaf, "leaf", 64).Stretch().Tint(Colors::White.WithAlpha(0.8f));
            swing.leafGlowCanvasGroup = Group(glow.GetNode());
            leaves.emplace_back(swing);
        }
    }
    return branch;
}

UICrownAnimation& LayCrown(Node& card) {
    auto& crown = card.Add<UICrownAnimation>();
    const auto mark = Icon(card, "premium", 110).At(Anchor::Top, {0, -24});
    crown.targetRectTransform = mark.GetRect();
    crown.canvasGroup = Group(mark.GetNode());
    crown.startPosition = mark.GetRect().AnchoredPosition() + Vec2(0, 160);
    // Overshoots by 8 percent at 0.7 of the way, then settles back to exactly 1.
    crown.animationCurve = Curve::Linear({{0, 0}, {0.7f, 1.08f}, {1, 1}});
    const auto glow = Skin(mark, "glow").Stretch(-40).Tint(Colors::Gold.WithAlpha(0.7f));
    crown.glowCanvasGroup = Group(glow.GetNode());
    return crown;
}

}  // namespace

ShipBoughtCard LayShipBoughtCard(Node& root, std::string_view buttonKey, Sprite buttonIcon) {
    ShipBoughtCard parts;
    const auto card = Box(root, "Card").At(Anchor::Center).Size(CardWidth, 760);
    parts.card = card.GetNode();
    auto& conductor = card.With<UIPopUpBuyShipSuccessAnimations>();
    parts.animations = conductor;
    conductor._mainCanvasGroup = Group(*card);
    // Keeps a tap on the card from reaching what lies behind it, which in the popup is a button
    // too.
    Skin(card, "window").BlocksPointer();
    Skin(card, "rays").Tint(Colors::Gold.WithAlpha(0.12f));

    conductor._midlineAnimation = LayMidline(*card);
    conductor._brunchAnimation = LayBranch(*card);
    conductor._uiCrownAnimation = LayCrown(*card);

    const auto shadow =
        Skin(card, "glow").At(Anchor::Center, {0, 40}).Size(640, 260).Tint(Colors::Night.WithAlpha(0.6f));
    auto& shade = shadow.With<UIShadowAnimation>();
    shade._canvasGroup = Group(shadow.GetNode());
    conductor._shadowAnimation = shade;

    const auto ship = Box(card, "Ship").At(Anchor::Center, {0, 100}).Size(560, 280);
    auto& flight = ship.With<UIShipAnimation>();
    flight._targetRectTransform = ship.GetRect();
    // From x = -700 the 560 wide box spans -980 to -420, nearly all of it beyond the card's left
    // edge at -450.
    flight._startPosition = ship.GetRect().AnchoredPosition() + Vec2(-700, 0);
    const auto picture = Picture(ship).Stretch();
    parts.shipImage = picture;
    flight._shipCanvasGroup = Group(picture.GetNode());
    flight._shipMask = picture;
    // Laid after the picture and over the same area, so that it covers the picture until its group
    // fades.
    const auto silhouette = Picture(ship).Stretch().Tint(Colors::Night);
    flight._shipSiluetCanvasGroup = Group(silhouette.GetNode());
    conductor._shipAnimation = flight;

    const auto info = Column(card).At(Anchor::Bottom, {0, 140}).Gap(Space::Tight).AlignItems(Align::Center);
    // The list keeps the order of the calls, so lay the lines from first to last: StartsAfter
    // gives 0.5, 0.65 and 0.8 for the indices 0, 1 and 2.
    const auto line = [&](Made<Node> row) {
        auto& mover = row.With<UIShipInfoAnimation>();
        mover._targetRectTransform = row.GetRect();
        mover._canvasGroup = Group(*row);
        mover._startPosition = row.GetRect().AnchoredPosition() + Vec2(0, -40);
        conductor._shipInfoAnimations.emplace_back(mover);
    };
    const auto heading = Title(Row(info), "ship_bought_title").Tint(Colors::Gold).Outlined();
    // The heading's row was made inline and has no variable, so it is reached as the parent; the
    // whole row moves, not the text alone.
    line(Made<Node>(*heading.GetNode().Parent()));
    const auto name = Row(info).Gap(Space::Normal);
    parts.shipRankText = Heading(name).Tint(Colors::Gold);
    parts.shipNameText = Heading(name).FontSize(FontSizes::Title);
    parts.shipClassImage = Icon(name, {}, 52);
    line(name);
    const auto power = Row(info).Gap(Space::Tight);
    Label(power, "ship_stat_power").Tint(Colors::Muted);
    Icon(power, "swords", 34).Tint(Colors::Gold);
    parts.shipPowerText = Number(power).Tint(Colors::Gold);
    line(power);

    const auto button = PrimaryButton(card, buttonKey, std::move(buttonIcon)).At(Anchor::Bottom, {0, 36}).Width(380);
    parts.button = button;
    auto& fly = button.With<UIGetButtonAnimation>();
    fly.rectTransform = button.GetRect();
    fly.canvasGroup = Group(button.GetNode());
    fly.startPosition = button.GetRect().AnchoredPosition() + Vec2(0, -30);
    conductor._uiGetButtonAnimation = fly;
    return parts;
}

void Lay(UIPopUpBuyShipSuccess& popup, Node& root) {
    // Has to be laid before the card, or it would lie over it and take the taps meant for the
    // button.
    const auto shade = Wash(root, Colors::Shade).BlocksPointer();
    popup.backgroundButton = shade.With<Platform::Button>();

    const ShipBoughtCard card = LayShipBoughtCard(root, "ship_bought_ok", "anchor");
    popup._uiPopUpBuyShipSuccessAnimations = card.animations;
    popup.okButton = card.button;
    popup._shipImage = card.shipImage;
    popup._shipClassImage = card.shipClassImage;
    popup._shipNameText = card.shipNameText;
    popup._shipPowerText = card.shipPowerText;
    popup._shipRankText = card.shipRankText;
}

}  // namespace Quorvane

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
            const float angle = 200 - 25.f * static_cast<float>(i);
            const Vec2 at{side * (230 - 12.f * i), -130 + 62.f * static_cast<float>(i)};
            const auto leaf =
                Icon(bough, "leaf", 64).At(Anchor::Center, at).Rotated(side * (angle - 180)).Tint(Colors::Gold);
            auto& swing = leaf.With<UILeafAnimation>();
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
    crown.animationCurve = Curve::Linear({{0, 0}, {0.7f, 1.08f}, {1, 1}});
    const auto glow = Skin(mark, "glow").Stretch(-40).Tint(Colors::Gold.WithAlpha(0.7f));
    crown.glowCanvasGroup = Group(glow.GetNode());
    return crown;
}

}  // namespace

void Lay(UIPopUpBuyShipSuccess& popup, Node& root) {
    const auto shade = Wash(root, Colors::Shade).BlocksPointer();
    popup.backgroundButton = shade.With<Platform::Button>();

    const auto card = Box(root, "Card").At(Anchor::Center).Size(CardWidth, 760);
    auto& conductor = card.With<UIPopUpBuyShipSuccessAnimations>();
    popup._uiPopUpBuyShipSuccessAnimations = conductor;
    conductor._mainCanvasGroup = Group(*card);
    Skin(card, "window").BlocksPointer();
    Skin(card, "rays").Tint(Colors::Gold.WithAlpha(0.12f));

    conductor._midlineAnimation = LayMidline(*card);
    conductor._brunchAnimation = LayBranch(*card);
    conductor._uiCrownAnimation = LayCrown(*card);

    const auto shadow =
        Skin(card, "glow").At(Anchor::Center, {0, 40}).Size(640, 260).Tint(Colors::Night.WithAlpha(0.6f));
    auto& shade2 = shadow.With<UIShadowAnimation>();
    shade2._canvasGroup = Group(shadow.GetNode());
    conductor._shadowAnimation = shade2;

    const auto ship = Box(card, "Ship").At(Anchor::Center, {0, 100}).Size(560, 280);
    auto& flight = ship.With<UIShipAnimation>();
    flight._targetRectTransform = ship.GetRect();
    flight._startPosition = ship.GetRect().AnchoredPosition() + Vec2(-700, 0);
    const auto picture = Picture(ship).Stretch();
    popup._shipImage = picture;
    flight._shipCanvasGroup = Group(picture.GetNode());
    flight._shipMask = picture;
    const auto silhouette = Picture(ship).Stretch().Tint(Colors::Night);
    flight._shipSiluetCanvasGroup = Group(silhouette.GetNode());
    conductor._shipAnimation = flight;

    const auto info = Column(card).At(Anchor::Bottom, {0, 140}).Gap(Space::Tight).AlignItems(Align::Center);
    const auto line = [&](Made<Node> row) {
        auto& mover = row.With<UIShipInfoAnimation>();
        mover._targetRectTransform = row.GetRect();
        mover._canvasGroup = Group(*row);
        mover._startPosition = row.GetRect().AnchoredPosition() + Vec2(0, -40);
        conductor._shipInfoAnimations.emplace_back(mover);
    };
    const auto heading = Title(Row(info), "ship_bought_title").Tint(Colors::Gold).Outlined();
    line(Made<Node>(*heading.GetNode().Parent()));
    const auto name = Row(info).Gap(Space::Normal);
    popup._shipRankText = Heading(name).Tint(Colors::Gold);
    popup._shipNameText = Heading(name).FontSize(FontSizes::Title);
    popup._shipClassImage = Icon(name, {}, 52);
    line(name);
    const auto power = Row(info).Gap(Space::Tight);
    Label(power, "ship_stat_power").Tint(Colors::Muted);
    Icon(power, "swords", 34).Tint(Colors::Gold);
    popup._shipPowerText = Number(power).Tint(Colors::Gold);
    line(power);

    const auto ok = PrimaryButton(card, "ship_bought_ok", "anchor").At(Anchor::Bottom, {0, 36}).Width(380);
    popup.okButton = ok;
    auto& button = ok.With<UIGetButtonAnimation>();
    button.rectTransform = ok.GetRect();
    button.canvasGroup = Group(ok.GetNode());
    button.startPosition = ok.GetRect().AnchoredPosition() + Vec2(0, -30);
    conductor._uiGetButtonAnimation = button;
}

}  // namespace Quorvane

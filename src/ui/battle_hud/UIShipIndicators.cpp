/*
 * Drives the indicators that follow a ship on the screen: one with health bars, one with texts and
 * the lock-on, and a plain one that combines bars and texts. Each `Init` ties the widget to a ship
 * and resets what an earlier ship may have left. After that, messages switch the parts that depend
 * on the player's sights, and `SlowUpdate` refreshes class marks, names and distances. The health
 * bars also run a delayed copy on each late frame, which shows recent losses.
 */
#include "ui/battle_hud/UIShipIndicators.h"

#include <algorithm>

#include "base/Format.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/battle_hud/HudHelpers.h"

namespace Quorvane {
namespace {

/// The least that a bar shows of any health.
constexpr float SmallestFill = 0.1f;
/// How quickly a delayed bar catches up, per second.
constexpr float CatchUpRate = 2;
/// The least that a delayed bar must stand above the current one to start catching up.
constexpr float CatchUpGap = 0.001f;

/// Keeps the hue and the brightness.
Color Saturated(Color color, float multiplier) {
    // Mixes the colour with a grey as bright as its strongest channel: (0, 0.8, 0.2) at 0.5 gives
    // (0.4, 0.8, 0.5). A multiplier of 0 gives the plain grey.
    const float brightest = std::max({color.r, color.g, color.b});
    return Math::Lerp(Color{brightest, brightest, brightest, color.a}, color, multiplier);
}

Sprite ClassMarkOf(const Ship& ship) {
    return PresentationServices::ViewData().ShipType(ship.Category()).right;
}

bool Holds(const ShipIndicatorWeaponSectorCollideMessage& message, const Ref<Ship>& ship) {
    return std::ranges::find(message.targets, ship) != message.targets.end();
}

}  // namespace

UIShipIndicatorImages& UIShipIndicatorImages::Init(Ship& ship) {
    // Comes first because the calls below read `_ship`.
    Follow(ship);
    ObeyTargetMarking();
    Listen(&UIShipIndicatorImages::OnShipSectorCollide);
    SetSaturation(1);
    iconType->SetSprite(ClassMarkOf(ship));
    SetVisible(imageMarker, ship.IsEnemyToSelf());
    SetVisible(healthBox, ship.IsEnemyToSelf());
    // Clears a flag left by an earlier ship. Neither side's health box changes here, since a
    // friend's was hidden just above.
    SetInMySights(false);
    imageHullTweak->SetFillAmount(1);
    imageSailsTweak->SetFillAmount(1);
    _updateHull = _updateSails = false;
    SetHealth(1, 1);
    return *this;
}

void UIShipIndicatorImages::SetSaturation(float multiplier) {
    const ViewData& views = PresentationServices::ViewData();
    const bool enemy = _ship->IsEnemyToSelf();
    // For an enemy the multiplier reaches just the class mark below.
    const float bars = enemy ? 1 : multiplier;
    imageHulls->SetColor(Saturated(views.TeamOrEnemyIndicatorHullColor(enemy, false), bars));
    imageSails->SetColor(Saturated(views.TeamOrEnemyIndicatorSailColor(enemy, false), bars));
    imageHullTweak->SetColor(Saturated(views.TeamOrEnemyIndicatorHullColor(enemy, true), bars));
    imageSailsTweak->SetColor(Saturated(views.TeamOrEnemyIndicatorSailColor(enemy, true), bars));
    iconType->SetColor(Saturated(views.TeamOrEnemyIndicatorCategoryColor(enemy), multiplier));
}

void UIShipIndicatorImages::SetHealth(float hulls, float sails) {
    // A hull of 0.03 is drawn as 0.1 so that it can be seen, 0.4 is drawn as it is, and 0 leaves
    // the bar empty.
    imageHulls->SetFillAmount(hulls > 0 ? std::max(hulls, SmallestFill) : 0);
    imageSails->SetFillAmount(sails > 0 ? std::max(sails, SmallestFill) : 0);
    // Holds the delayed bars back, even if they are already moving. A further change during the
    // pause does not restart it, as `_timer` runs on.
    _activateTimer = true;
}

void UIShipIndicatorImages::SetInMySights(bool inSights) {
    // Acts on a change alone, so repeated messages with the same answer do not touch the widgets.
    if (std::exchange(_inMySights, inSights) != inSights) SwitchInSightsVisibility(inSights);
}

void UIShipIndicatorImages::SwitchInSightsVisibility(bool show) {
    // An enemy's box is left alone, because `Init` already shows it.
    if (LivingShip() && !_ship->IsEnemyToSelf()) healthBox->SetActive(show);
}

void UIShipIndicatorImages::OnShipSectorCollide(const ShipIndicatorWeaponSectorCollideMessage& message) {
    // For an enemy this changes no widget; the result is there for `InMySights` to report.
    if (LivingShip() && _ship->IsEnemyToSelf()) SetInMySights(Holds(message, _ship));
}

void UIShipIndicatorImages::ShowImpl() {
    ShipFollower::ShowImpl();
    // Health lost while the indicator was hidden is not played back: the delayed bars start level
    // with the current ones.
    imageHullTweak->SetFillAmount(imageHulls->FillAmount());
    imageSailsTweak->SetFillAmount(imageSails->FillAmount());
}

void UIShipIndicatorImages::OnLateFrame() {
    ShipFollower::OnLateFrame();
    UpdateDelayedBars();
}

void UIShipIndicatorImages::SlowUpdate() {
    SetVisible(iconType, IsAimedAt());
}

// A delayed bar below the current one, after a repair, waits for the next showing to snap up.
void UIShipIndicatorImages::UpdateDelayedBars() {
    if (!_activateTimer) {
        CatchUp(*imageHullTweak, *imageHulls, _updateHull);
        CatchUp(*imageSailsTweak, *imageSails, _updateSails);
    } else if ((_timer += DeltaTime()) > TimerTime) {
        _activateTimer = false;
        _timer = 0;
    }
}

void UIShipIndicatorImages::CatchUp(Image& delayed, const Image& current, bool& catchingUp) const {
    if (!catchingUp) {
        // The difference is signed, so a delayed bar below the current one does not start. The
        // frame that notices the gap moves nothing yet.
        catchingUp = delayed.FillAmount() - current.FillAmount() >= CatchUpGap;
        return;
    }
    // Each step covers a part of what is left, so the bar slows as it closes in. At 60 frames a
    // second that part is 2 / 60: a bar at 1 above a current 0.4 goes to 0.98 first.
    delayed.SetFillAmount(Math::Lerp(delayed.FillAmount(), current.FillAmount(), CatchUpRate * DeltaTime()));
    catchingUp = !Math::Approximately(delayed.FillAmount(), current.FillAmount());
}

UIShipIndicatorTexts& UIShipIndicatorTexts::Init(Ship& ship) {
    Follow(ship);
    ObeyTargetMarking();
    Listen(&UIShipIndicatorTexts::OnShipSectorCollide);
    Listen(&UIShipIndicatorTexts::OnCameraTargetChanged);
    // The event is raised for any ship, and `Targeting` drops those that are not about this one.
    CoreServices::EventsManager().Subscribe(EventLogic::ShipInTarget, _use,
                                            [this](const LogicArgs& args) { Targeting(args); });

    textName->SetText(ship.PlayerName());
    textShip->SetText(ship.ShipName());
    classIcon->SetSprite(ClassMarkOf(ship));
    SetSaturation(1);
    _collidedWithSectorView = _isTargetOfCamera = false;
    SetVisible(textName, false);
    HideTargeting();
    // Keeps the lock-on invisible until `SlowUpdate` has given it a place and a scale for this
    // ship.
    wrapper->SetLocalScale(Vec3(0));
    return *this;
}

void UIShipIndicatorTexts::SetSaturation(float multiplier) {
    const Color side = PresentationServices::ViewData().TeamOrEnemyIndicatorCategoryColor(_ship->IsEnemyToSelf());
    // The list's type is spelled out because images and texts share no type that the braces could
    // deduce.
    for (const auto& graphic : std::initializer_list<Ref<Graphic>>{classIcon, textName, textShip}) {
        graphic->SetColor(Saturated(side, multiplier));
    }
}

void UIShipIndicatorTexts::SwitchNameVisibility(bool showName) {
    if (LivingShip()) SetVisible(textName, showName);
}

void UIShipIndicatorTexts::OnCameraTargetChanged(const CameraTargetChangedMessage& message) {
    if (!LivingShip()) return;
    _isTargetOfCamera = message.target == _ship;
    // The name has two reasons to show, each kept in its own flag, so losing one does not hide it
    // while the other holds.
    SwitchNameVisibility(_collidedWithSectorView || _isTargetOfCamera);
}

void UIShipIndicatorTexts::OnShipSectorCollide(const ShipIndicatorWeaponSectorCollideMessage& message) {
    if (!LivingShip()) return;
    _collidedWithSectorView = Holds(message, _ship);
    SwitchNameVisibility(_collidedWithSectorView || _isTargetOfCamera);
}

void UIShipIndicatorTexts::Targeting(const LogicArgs& args) {
    if (args.Get<Ref<Ship>>(0) != _ship) return;
    // Argument 2 ends the lock-on, and the progress and the time are then not read.
    if (args.Get<bool>(2)) return HideTargeting();

    ShowTargeting(true);
    const float lockTime = args.Get<float>(3);
    // A time of zero leaves the text blank; 2.34 is shown with one decimal, as 2.3.
    textTargeting->SetText(lockTime == 0 ? std::string() : Format("{0:F1}", lockTime));
    targetingImage->SetFillAmount(args.Get<float>(1));
}

void UIShipIndicatorTexts::HideTargeting() {
    targetingImage->SetFillAmount(0);
    ShowTargeting(false);
}

void UIShipIndicatorTexts::ShowTargeting(bool show) {
    SetVisible(targetingImage, show);
    SetVisible(textTargeting, show);
    SetVisible(sightImage, show);
}

void UIShipIndicatorTexts::SlowUpdate() {
    SetVisible(textShip, IsAimedAt());
    const float distance = Distance();
    textDistance->SetText(DistanceText(distance));
    // The lock-on lies over the hull, and keeps its place on the indicator until the next slow update.
    if (!wrapper->IsActiveInTree()) return;
    RectTransform::Of(*wrapper).SetScreenPosition(Vec2(ProjectToScreen(_ship->IndicatorHulls().Position())));
    // Shrinks with distance without reaching zero: full size at 0, half at 100, a quarter at 300.
    wrapper->SetLocalScale(Vec3(1 / (distance / 100 + 1)));
}

UIShipIndicator& UIShipIndicator::Init(Ship& ship) {
    Follow(ship);
    for (const auto& image : {imageHulls, iconType}) {
        image->SetColor(PresentationServices::ViewData().TeamEnemyColor(ship.IsEnemyToSelf()));
    }
    textName->SetText(ship.PlayerName());
    textShip->SetText(ship.ShipName());
    iconType->SetSprite(ClassMarkOf(ship));
    SetHealth(1, 1);
    return *this;
}

void UIShipIndicator::SetHealth(float hulls, float sails) {
    // Shares are drawn as given here, without the smallest fill that the separate bars use.
    imageHulls->SetFillAmount(hulls);
    imageSails->SetFillAmount(sails);
}

void UIShipIndicator::SlowUpdate() {
    SetVisible(iconType, IsAimedAt());
    SetVisible(textShip, IsAimedAt());
    // There is no distance to show without a ship of the player's own.
    textDistance->SetText(OwnShip() ? DistanceText(Distance()) : std::string());
}

}  // namespace Quorvane

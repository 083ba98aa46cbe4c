/*
 * Runs the tutorial overlay: a mentor's bubble on either side, a pointer that bobs at its target,
 * and buttons that raise events for other code to act on. Aiming at a control, a node or a point
 * in the world ends in `PointAtScreen`, which places the pointer and shows it. The widgets come
 * from `Lay`, which has to run before `OnSpawn` binds them.
 */
#include "ui/tutorial/UITutorial.h"

#include <stdexcept>

#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MapMenu.h"
#include "presentation/cameras/SceneCamera.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/UITutorialMessage.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {
namespace {

/// How far the finger bobs towards what it points at, in canvas units, and how often, a second.
constexpr float BobReach = 14;
constexpr float BobRate = 1.4f;

Vec2 CenterOnScreen(Node& node) {
    return RectTransform::Of(node).ScreenRect().Center();
}

}  // namespace

void UITutorial::OnSpawn() {
    UIManager& controls = UIServices::UIManager();
    controls.Bind(_nextButton, UIEnums::Tutorial_nextButton, [this] { OnNextClick(); }, 0, [] { return true; }, true);
    _skipTutorialSegmentButton->Clicked.Add(this, &UITutorial::OnSkipClick);
    controls.Bind(
        _nextBigButton, UIEnums::Tutorial_skipBigButton, [this] { OnNextClick(); }, 0, [] { return true; }, true);
    // The overlay starts hidden, until something shows it.
    Hide();
}

void UITutorial::ShowImpl() {
    Log::Info("UITutorial: shown");
    BaseUI::ShowImpl();
}

void UITutorial::HideImpl() {
    Log::Info("UITutorial: hidden");
    BaseUI::HideImpl();
}

void UITutorial::OnLateFrame() {
    // The sine is shifted to run from 0 to 1, so the pictures move between their resting place and
    // 14 units towards the target, never backwards. At 1.4 a second one bob takes about 0.7
    // seconds.
    const float bob =
        BobReach * (0.5f + 0.5f * std::sin(2 * Math::Pi * BobRate * static_cast<float>(Host().Time().now)));
    for (Node* picture : {fingerContainer.Get(), arrowContainer.Get()}) {
        if (!picture->IsActive() || picture->Children().empty()) continue;
        // The pictures point up and to the left; the containers' scale mirrors them.
        const Vec2 towards = picture == fingerContainer.Get() ? Vec2(-1, 1) : Vec2(-1.6f, 0);
        // Moves the child and not the container, so that the container's mirroring turns the
        // movement too: with x mirrored, the finger's (-1, 1) becomes (1, 1).
        RectTransform::Of(*picture->Children().front()).SetAnchoredPosition(towards * bob);
    }
}

// At most one bubble is active. The side becomes current even when `show` is false, so its text
// can be set before it appears.
void UITutorial::SetMentorAlign(EAlign align, bool show) {
    _mentorRight->GetNode().SetActive(show && align == EAlign::Right);
    _mentorLeft->GetNode().SetActive(show && align == EAlign::Left);
    _currentActiveMessage = align == EAlign::Right ? _mentorRight : _mentorLeft;
}

// The current bubble is kept, so a later `SetDescription` still writes to the side chosen last.
void UITutorial::HideMentor() {
    _mentorRight->GetNode().SetActive(false);
    _mentorLeft->GetNode().SetActive(false);
}

void UITutorial::SetDescription(std::string text) {
    // Before any side is chosen the left one is used, which is also the one that the layout leaves
    // active.
    if (!_currentActiveMessage) _currentActiveMessage = _mentorLeft;
    _currentActiveMessage->SetDescription(std::move(text));
}

// Counted from the middle of the overlay, where the layout anchors the dialog; z is ignored.
void UITutorial::SetDialogPosition(Vec3 position) {
    RectTransform::Of(*_root).SetAnchoredPosition({position.x, position.y});
}

void UITutorial::ShowArrow() {
    pointer->SetActive(true);
}

void UITutorial::HideArrow() {
    pointer->SetActive(false);
}

// Moves the pointer without showing it; that takes `ShowArrow`.
void UITutorial::SetArrowPosition(Vec3 position) {
    RectTransform::Of(*pointer).SetAnchoredPosition({position.x, position.y});
}

void UITutorial::PointAtScreen(Vec2 screen, Vec3 offset) {
    RectTransform& rect = RectTransform::Of(*pointer);
    rect.SetScreenPosition(screen);
    // The offset is added after the screen position has been turned into an anchored one, so it
    // counts in canvas units and not in pixels.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(offset.x, offset.y));
    ShowArrow();
}

void UITutorial::SetArrowPosition(UIEnums control, Vec3 offset, int id) {
    RectTransform& target = UIServices::UIManager().GetButtonTransform(control, id);
    PointAtScreen(target.ScreenRect().Center(), offset);
}

// Looks in the UI first, among active nodes only, then in the map menu and last in the battle, so
// a name that occurs in several places means the earliest of these.
void UITutorial::SetArrowPosition(std::string_view name, Vec3 offset) {
    Node* target = name.empty() ? nullptr : UIServices::UI().GetNode().FindByName(name, Search::ActiveOnly);
    if (!target && PresentationServices::MapMenu())
        target = PresentationServices::MapMenu()->GetNode().FindByName(name);
    if (!target && BattleServices::MapBattle()) target = BattleServices::MapBattle()->GetNode().FindByName(name);
    if (target) {
        OverrideArrowPosition(*target);
    } else {
        // A name that is found nowhere puts the pointer at the world's origin.
        OverrideArrowPosition(Vec3(0));
    }
    // The offset has to come last, since the calls above set the position anew.
    RectTransform& rect = RectTransform::Of(*pointer);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(offset.x, offset.y));
}

// Nodes with a `RectTransform` already have a place on the screen; others go through the scene
// camera.
void UITutorial::OverrideArrowPosition(Node& target) {
    if (target.Get<RectTransform>()) return PointAtScreen(CenterOnScreen(target), {});
    OverrideArrowPosition(target.Position());
}

// The point is projected once, at the call. If the camera moves afterwards, the pointer stays
// until it is aimed again.
void UITutorial::OverrideArrowPosition(Vec3 world) {
    const Vec3 screen = Boot::SceneCamera().WorldToScreen(world);
    PointAtScreen({screen.x, screen.y}, {});
}

// Chooses and mirrors the picture, but doesn't show the pointer itself. The range check relies on
// `PointRightDown` being the last value of the enum.
void UITutorial::AnimateArrow(ArrowMotion motion) {
    if (static_cast<int>(motion) < 0 || static_cast<int>(motion) > static_cast<int>(ArrowMotion::PointRightDown))
        throw std::out_of_range("arrowMotion");
    const bool swipe = motion == ArrowMotion::SwipeLeft || motion == ArrowMotion::SwipeRight;
    fingerContainer->SetActive(!swipe);
    arrowContainer->SetActive(swipe);
    // Unmirrored pictures point up and left, or swipe left. `PointRightDown` thus gets a scale of
    // (-1, -1) and `SwipeRight` one of (-1, 1).
    const bool mirrorX = motion == ArrowMotion::PointRightUp || motion == ArrowMotion::SwipeRight ||
                         motion == ArrowMotion::PointRightDown;
    const bool mirrorY = motion == ArrowMotion::PointLeftDown || motion == ArrowMotion::PointRightDown;
    (swipe ? arrowContainer : fingerContainer)->SetLocalScale({mirrorX ? -1 : 1, mirrorY ? -1 : 1, 1});
}

void UITutorial::HideSkipButton() {
    _skipTutorialSegmentButton->GetNode().SetActive(false);
}

// While this is on, a press anywhere on the overlay's wide hit area counts as a press on next.
void UITutorial::SetIgnoreLockInput(bool on) {
    _nextBigButton->GetNode().SetActive(on);
}

void UITutorial::OnNextClick() {
    CoreServices::EventsManager().Raise(EventLogic::TutorialNext);
}

void UITutorial::OnSkipClick() {
    CoreServices::EventsManager().Raise(EventLogic::TutorialSkip);
}

}  // namespace Quorvane

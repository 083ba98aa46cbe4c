#include "ui/tutorial/UITutorial.h"

#include <stdexcept>

#include "base/Format.h"
#include "battle/BattleServices.h"
#include "battle/MapBattle.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "platform/widgets/Widgets.h"
#include "presentation/PresentationServices.h"
#include "presentation/cameras/MapMenu.h"
#include "presentation/cameras/SceneCamera.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/UITutorialMessage.h"
#include "ui/framework/ITutorialGuard.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIRoot.h"

namespace Quorvane {
namespace {

/// How far the finger bobs towards what it points at, in canvas units, and how often, a second.
constexpr float BobReach = 14;
constexpr float BobRate = 1.4f;
/// A nudged bubble swells and settles twice in this time, s.
constexpr double NudgeTime = 0.5;
constexpr float NudgeSwell = 0.06f;

/// How far in from the window's edges the goal's arrow stays, as a share of the window's height.
constexpr float GoalMargin = 0.11f;
/// The arrow's tip stands this far above a goal that is on screen, in window heights.
constexpr float GoalLift = 0.02f;
/// From the arrow's tip to the middle of the distance, in canvas units: behind the tail of an arrow at the edge, which
/// is 150 long, and beside the shaft of one that points down at its goal, clear of the words above it.
constexpr float GoalLabelDistance = 215;
constexpr Vec2 GoalLabelBeside{105, 70};

/// Where the goal's arrow goes in a window of `size`, and which way it points, for a goal at `projected`.
struct GoalPlace {
    Vec2 tip;
    Vec2 direction;
    bool onScreen = false;
};

GoalPlace PlaceGoal(Vec3 projected, Vec2 size) {
    const float margin = GoalMargin * size.y;
    const Vec2 point(projected.x, projected.y);
    const bool ahead = projected.z > 0;
    if (ahead && point.x >= margin && point.x <= size.x - margin && point.y >= margin && point.y <= size.y - margin)
        return {point + Vec2(0, GoalLift * size.y), {0, -1}, true};
    // Behind the camera the projection is mirrored through the middle.
    const Vec2 middle = size / 2.f;
    Vec2 towards = ahead ? point - middle : middle - point;
    if (glm::length(towards) < 1) towards = {0, -1};
    const Vec2 reach = middle - Vec2(margin);
    const float scale =
        std::min(reach.x / std::max(std::abs(towards.x), 1e-3f), reach.y / std::max(std::abs(towards.y), 1e-3f));
    return {middle + towards * scale, glm::normalize(towards)};
}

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
    // The next button is offered by a step that holds input and lets it through. A step that holds nothing back lets
    // through a control that no one can bind, too.
    const auto* tutorial = CoreServices::Find<ITutorialGuard>();
    const bool offered =
        tutorial && tutorial->CanClick(UIEnums::Tutorial_nextButton, 0) && !tutorial->CanClick(UIEnums::Undefined, -1);
    _nextButton->GetNode().SetActive(offered);

    if (_nudgedAt >= 0 && _currentActiveMessage) {
        const double since = Host().Time().now - _nudgedAt;
        const float swell = since < NudgeTime ? NudgeSwell * std::abs(std::sin(2 * Math::Pi * since / NudgeTime)) : 0;
        _currentActiveMessage->GetNode().SetLocalScale(Vec3(1 + swell, 1 + swell, 1));
        if (since >= NudgeTime) _nudgedAt = -1;
    }

    FollowGoal();
    if (_pointedControl && pointer->IsActive()) {
        const Vec2 middle = RectTransform::Of(*_pointedControl).ScreenRect().Center();
        pointer->Get<CanvasGroup>()->alpha = Host().Get<Widgets>().Reaches(*_pointedControl, middle) ? 1 : 0;
    }

    const float bob =
        BobReach * (0.5f + 0.5f * std::sin(2 * Math::Pi * BobRate * static_cast<float>(Host().Time().now)));
    for (Node* picture : {fingerContainer.Get(), arrowContainer.Get()}) {
        if (!picture->IsActive() || picture->Children().empty()) continue;
        // The pictures point up and to the left; the containers' scale mirrors them.
        const Vec2 towards = picture == fingerContainer.Get() ? Vec2(-1, 1) : Vec2(-1.6f, 0);
        RectTransform::Of(*picture->Children().front()).SetAnchoredPosition(towards * bob);
    }
}

void UITutorial::SetMentorAlign(EAlign align, bool show) {
    _mentorRight->GetNode().SetActive(show && align == EAlign::Right);
    _mentorLeft->GetNode().SetActive(show && align == EAlign::Left);
    _currentActiveMessage = align == EAlign::Right ? _mentorRight : _mentorLeft;
}

void UITutorial::HideMentor() {
    _mentorRight->GetNode().SetActive(false);
    _mentorLeft->GetNode().SetActive(false);
}

void UITutorial::SetDescription(std::string text) {
    if (!_currentActiveMessage) _currentActiveMessage = _mentorLeft;
    _currentActiveMessage->SetDescription(std::move(text));
    _currentActiveMessage->RestartAnimation();
}

void UITutorial::SetDialogPosition(Vec3 position) {
    RectTransform::Of(*_root).SetAnchoredPosition({position.x, position.y});
}

void UITutorial::ShowArrow() {
    pointer->SetActive(true);
}

void UITutorial::HideArrow() {
    pointer->SetActive(false);
}

bool UITutorial::ArrowDrawn() const {
    return pointer->IsActiveInTree() && pointer->Get<CanvasGroup>()->alpha > 0;
}

void UITutorial::SetArrowPosition(Vec3 position) {
    PointAtControl(nullptr);
    RectTransform::Of(*pointer).SetAnchoredPosition({position.x, position.y});
}

void UITutorial::PointAtControl(Node* control) {
    _pointedControl = control ? Ref<Node>(control) : Ref<Node>();
    pointer->Get<CanvasGroup>()->alpha = 1;
}

void UITutorial::PointAtScreen(Vec2 screen, Vec3 offset) {
    RectTransform& rect = RectTransform::Of(*pointer);
    rect.SetScreenPosition(screen);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(offset.x, offset.y));
    ShowArrow();
}

void UITutorial::SetArrowPosition(UIEnums control, Vec3 offset, int id) {
    RectTransform& target = UIServices::UIManager().GetButtonTransform(control, id);
    PointAtScreen(target.ScreenRect().Center(), offset);
    PointAtControl(&target.GetNode());
}

void UITutorial::SetArrowPosition(std::string_view name, Vec3 offset) {
    Node* target = name.empty() ? nullptr : UIServices::UI().GetNode().FindByName(name, Search::ActiveOnly);
    if (!target && PresentationServices::MapMenu())
        target = PresentationServices::MapMenu()->GetNode().FindByName(name);
    if (!target && BattleServices::MapBattle()) target = BattleServices::MapBattle()->GetNode().FindByName(name);
    if (!target) {
        SetArrowPosition(offset);
        return ShowArrow();
    }
    OverrideArrowPosition(*target);
    RectTransform& rect = RectTransform::Of(*pointer);
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(offset.x, offset.y));
}

void UITutorial::OverrideArrowPosition(Node& target) {
    PointAtControl(nullptr);
    if (target.Get<RectTransform>()) return PointAtScreen(CenterOnScreen(target), {});
    OverrideArrowPosition(target.Position());
}

void UITutorial::OverrideArrowPosition(Vec3 world) {
    PointAtControl(nullptr);
    const Vec3 screen = Boot::SceneCamera().WorldToScreen(world);
    PointAtScreen({screen.x, screen.y}, {});
}

void UITutorial::AnimateArrow(ArrowMotion motion) {
    if (static_cast<int>(motion) < 0 || static_cast<int>(motion) > static_cast<int>(ArrowMotion::PointRightDown))
        throw std::out_of_range("arrowMotion");
    const bool swipe = motion == ArrowMotion::SwipeLeft || motion == ArrowMotion::SwipeRight;
    fingerContainer->SetActive(!swipe);
    arrowContainer->SetActive(swipe);
    const bool mirrorX = motion == ArrowMotion::PointRightUp || motion == ArrowMotion::SwipeRight ||
                         motion == ArrowMotion::PointRightDown;
    const bool mirrorY = motion == ArrowMotion::PointLeftDown || motion == ArrowMotion::PointRightDown;
    (swipe ? arrowContainer : fingerContainer)->SetLocalScale({mirrorX ? -1 : 1, mirrorY ? -1 : 1, 1});
}

void UITutorial::Nudge() {
    GetNode().SetAsLastSibling();
    _nudgedAt = Host().Time().now;
}

void UITutorial::PointAtGoal(Node& target, float height) {
    _goalTarget = target;
    _goalHeight = height;
}

void UITutorial::ClearGoal() {
    _goalTarget = {};
    goal->SetActive(false);
}

void UITutorial::FollowGoal() {
    const Ship* own = CoreServices::Find<PlayersHolder>() ? BattleServices::PlayersHolder().SelfShip() : nullptr;
    const bool shown = _goalTarget && _goalTarget->IsActiveInTree() && own;
    goal->SetActive(shown);
    if (!shown) return;
    const Platform::Camera& camera = Boot::SceneCamera().Camera();
    const Vec3 place = _goalTarget->Position() + Math::Up * _goalHeight;
    const GoalPlace at = PlaceGoal(camera.WorldToScreenPoint(place), camera.PixelSize());
    RectTransform::Of(*goal).SetScreenPosition(at.tip);
    // The picture points to the left.
    RectTransform::Of(*goalTurn).SetAngle(std::atan2(at.direction.y, at.direction.x) * Math::Rad2Deg - 180);
    const Vec3 offset = _goalTarget->Position() - own->GetNode().Position();
    goalDistance->SetText(
        Format(Loc("tutorial_goal_distance"), Math::RoundToInt(glm::length(Vec2(offset.x, offset.z)))));
    // The words go behind the arrow's tail, where they cover neither the arrow nor the goal.
    RectTransform::Of(*goalDistance->GetNode().Parent())
        .SetAnchoredPosition(at.onScreen ? GoalLabelBeside : -at.direction * GoalLabelDistance);
}

void UITutorial::HideSkipButton() {
    _skipTutorialSegmentButton->GetNode().SetActive(false);
}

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

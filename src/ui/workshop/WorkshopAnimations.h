#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/Curve.h"
#include "core/Game.h"
#include "platform/widgets/AllWidgets.h"
#include "presentation/cameras/CameraFlights.h"
#include "ui/workshop/WorkshopTitleAnimations.h"
#include "ui/workshop/WorkshopTypes.h"

// How the workshop's panels come onto the screen, and how the port's camera flies between its views. The public
// fields are set by the layout; durations are in seconds and distances in canvas units.
namespace Quorvane {

/// The panel's backing: fades in while its mask fills.
class UIWorkshopBackgroundAnimation : public Component {
public:
    static constexpr float AnimationBackgroundDuration = 0.75f;

    Ref<Image> maskFilledImage;
    Ref<CanvasGroup> canvasGroup;
    Curve appearCurve{{0, 0}, {1, 1}};

    void PlayAppearAnimation();
};

/// Lifts an icon into its place as it fades in.
class UIWorkshopIconAnimation : public Component {
public:
    Ref<CanvasGroup> iconCanvasGroup;
    Curve iconAppearCurve{{0, 0}, {1, 1}};
    Ref<RectTransform> icon;
    float iconDeltaY = -30;
    float animationDuration = 0.4f;

    /// The first call remembers where the layout put the icon.
    void Reset();
    void PlayIconAnimation();

private:
    std::optional<Vec2> _cashedPosition;
};

/// A tab's panel: slides from `startPos` to `targetPos` and fades in, the i-th one after 0.2 + 0.2 i s.
class UIWorkshopBasePanelAnimation : public Component {
public:
    static constexpr float AnimationDelay = 0.2f;
    static constexpr float AnimationDelayKoeff = 0.2f;
    static constexpr float AnimationDuration = 0.3f;
    static constexpr float IconAppearAnimationDelay = 0.26667f;

    Ref<CanvasGroup> panelCanvasGroupGroup;
    Ref<RectTransform> panelRectTransform;
    Vec2 startPos, targetPos;
    Curve appearAnimationCurve{{0, 0}, {1, 1}};
    Ref<UIWorkshopIconAnimation> iconAnimation;
    Ref<UIWorkshopTextCharacterSpacingAnimation> textCharacterSpacingAnimation;

    void PlayAppearAnimation(int index);

protected:
    virtual void ResetToDefault();
    virtual Routine AppearAnimation(float delay);
    /// The base's part of `AppearAnimation`, for an override to await.
    Routine BaseAppear(float delay);
};

/// An upgrade panel whose buttons drop into place once it has appeared.
class UIWorkshopUpgradePanelAnimation : public UIWorkshopBasePanelAnimation {
public:
    std::vector<Ref<RectTransform>> buttonRectTransform;
    float deltaY = 25;
    Curve animationCurve{{0, 0}, {1, 1}};
    float animationDuration = 0.25f;

    void PlayButtonDropDownAnimation();

protected:
    void ResetToDefault() override;
    Routine AppearAnimation(float delay) override;

private:
    std::vector<Vec2> _cashedPositions;
    bool _isCashed = false;
};

/// Moves a panel back to its place after a wait.
class UIWorkshopPanelMoveAnimation : public Component {
public:
    float animationDelay = 0.3f;
    Ref<RectTransform> targetRectTransform;
    Vec2 startPosition, targetPosition;
    float duration = 0.35f;
    Curve moveCurve{{0, 0}, {1, 1}};

    void PlayMoveBackAnimation();
};

/// One button of the selection view: rises into place, one after another, while its line grows.
class UIWorkshopSelectionPanelAnimation : public Component {
public:
    static constexpr float AnimationDuration = 1;
    static constexpr float IconAppearAnimationDelay = 0.26667f;
    static constexpr float PanelAppearAnimationDuration = 0.3f;
    static constexpr float QueueAppearDelay = 0.16667f;
    static constexpr float IconAppearAnimationDuration = 0.73333f;

    Ref<CanvasGroup> panelCanvasGroup;
    Ref<RectTransform> panelTransform;
    Curve panelAppearCurve{{0, 0}, {1, 1}};
    float panelDeltaY = -100;
    Ref<UIWorkshopIconAnimation> iconAnimation;
    Ref<UIWorkshopTextCharacterSpacingAnimation> textCharacterSpacingAnimation;
    Curve lineScaleAndTextCharacterSpacingCurve{{0, 0}, {1, 1}};
    Ref<RectTransform> line;

    void PlayAppearAnimation(int index);

private:
    Routine Appear(float delay);

    float _cashedLineWidth = 0;
    Vec2 _cashedPanelPosition;
    bool _isCashed = false;
};

/// The view with one button for each of the workshop's sections.
class UIWorkshopSelectionTab : public Component {
public:
    std::vector<Ref<UIWorkshopSelectionPanelAnimation>> selectionPanelAnimations;
    // Kept with the view, though the screen's own flights are what move the camera.
    Vec2 targetCameraRotation;
    float cameraFlyDuration = 0.8f;
    Curve flyCurve;

protected:
    void OnEnable() override;
};

/// The appear of a tab: its backing, then its panels one by one, then the panels that slide back.
class UIWorkshopTabAnimations : public Component {
public:
    Ref<UIWorkshopBackgroundAnimation> backgroundAnimation;
    std::vector<Ref<UIWorkshopPanelMoveAnimation>> panelMoveAnimations;
    std::vector<Ref<UIWorkshopBasePanelAnimation>> upgradePanelAnimations;

    void PlayAppearAnimation();
};

class UIWorkshopCannonUpgradeTabAnimations : public UIWorkshopTabAnimations {};
class UIWorkshopShipUpgradeTabAnimations : public UIWorkshopTabAnimations {};

/// Where the camera looks at the sails, or the flag, of each class of ship.
class UIWorkshopCustomizationSubTabCameraFlyAnimations : public Component {
public:
    struct CustomizationSubTubCameraFlyData : CameraTargetPositionOfTypeHolder {
        /// Pitch and yaw, in degrees.
        Vec2 TargetRotation;
        float targetFOV = 40;
        float flyDuration = 0.8f;
        Curve animationCurve{{0, 0}, {1, 1}};

        void PlayFlyCameraAnimation(bool instant) const;
    };

    std::vector<CustomizationSubTubCameraFlyData> cameraFlyAnimationForSails;
    std::vector<CustomizationSubTubCameraFlyData> cameraFlyAnimationForFlag;

    void PlayFlyAnimationForSails(bool instant);
    void PlayFlyAnimationForFlags();
    void DoActionAfterDelayWhileSailsCameraFlyAnimationPlaying(float delay, std::function<void()> action);
    Vec2 GetTargetRotation() const;
    Vec3 GetTargetPosition() const;
    void SetFOVForCurrentShip(bool instant);

private:
    /// Throws when the class of the ship on show has no entry.
    static const CustomizationSubTubCameraFlyData& ForShipOnShow(
        const std::vector<CustomizationSubTubCameraFlyData>& all);
    Routine DoActionAfterDelay(float delay, std::function<void()> action);
};

class UIWorkshopCustomizationTabAnimations : public Component {
public:
    std::vector<Ref<UIWorkshopBasePanelAnimation>> panelAnimations;
    std::vector<Ref<UIWorkshopPanelMoveAnimation>> panelsMoveAnimation;
    Ref<UIWorkshopCustomizationSubTabCameraFlyAnimations> subTabCameraFlyAnimations;
    Ref<UIWorkshopBackgroundAnimation> backgroundAnimation;

    UIWorkshopCustomizationSubTabCameraFlyAnimations& SubTabCameraFlyAnimations() const {
        return *subTabCameraFlyAnimations;
    }
    void PlayPanelAppearsAnimation();
    void PlayCameraFlyAnimationForFlag() { subTabCameraFlyAnimations->PlayFlyAnimationForFlags(); }
    void PlayCameraFlyAnimationForSails(bool instant) { subTabCameraFlyAnimations->PlayFlyAnimationForSails(instant); }
    void PlayCameraFlyAnimationFromSelection(float delay, std::function<void()> action) {
        subTabCameraFlyAnimations->DoActionAfterDelayWhileSailsCameraFlyAnimationPlaying(delay, std::move(action));
    }
};

/// The port camera's flights between the workshop's sections.
class UIWorkshopCameraFlyAnimations : public Component {
public:
    struct Flight : CameraFlyAnimationData {
        WorkshopMode TargetMode = WorkshopMode::None;
    };

    std::vector<Flight> flyAnimations;

    /// Throws for a section that has no flight: the layout must give each one.
    void PlayTargetAnimation(WorkshopMode mode, bool instant);
    void PlayTargetAnimationWithDelay(WorkshopMode mode, float delay);
    void DoActionAfterDelayWhileAnimationPlaying(WorkshopMode mode, float delay, std::function<void()> action);
    void DoActionAfterDelayWhileAnimationPlaying(WorkshopMode mode, Vec2 rotation, Vec3 position, float delay,
                                                 bool instant, std::function<void()> action);

private:
    const Flight& FlightOf(WorkshopMode mode) const;
    Routine PlayAnimationWithDelay(WorkshopMode mode, float delay);
    Routine DoActionAfterDelay(float delay, std::function<void()> action);
};

}  // namespace Quorvane

#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Math.h"
#include "core/GameEnums.h"
#include "services/tutorial/TutorialEnums.h"
#include "ui/framework/UIEnums.h"
#include "ui/framework/UIRoot.h"
#include "ui/tutorial/TutorialOverlayEnums.h"

namespace Quorvane {

/// Everything that is authored about one step.
struct TutorialStepData {
    TutorialEnums typeStep = TutorialEnums::Undefined;
    TutorialEnums nextStep = TutorialEnums::Undefined;
    /// The step's names in the analytics, for when it is skipped and for when it is finished.
    std::string descripton;
    std::string stepEndName;
    /// Once this step is finished, a restart resumes at the one numbered after it.
    bool saveProgress = false;
    bool debugSkipStep = false;
    bool finishSegment = false;
    /// The screen on which the step may start.
    UIRoot::UIState stateCondition = UIRoot::UIState::Main;

    /// The step takes place in a battle, which start-up and a revert enter for it.
    bool startBattle = false;
    MapsBattle mapBattle = MapsBattle::Count;
    BattleModes battleMode = BattleModes::TDM;
    int maxPlayers = 5;

    /// The key of what the mentor says.
    std::string localeKey;
    bool showMentor = true;
    EAlign mentorAlign = EAlign::Left;
    Vec2 offsetDialog;

    bool showArrow = false;
    float waitBeforeShowArrow = 0;
    ArrowMotion arrowMotion = ArrowMotion::PointLeftUp;
    /// From the control; without one, the arrow's own place.
    Vec3 offsetArrow;
    /// The control that the arrow points at, and that may always be pressed.
    UIEnums activeButton = UIEnums::Undefined;
    int activeButtonID = 0;
    /// A node for the arrow to point at instead.
    std::string alternativeElementName;

    bool dontLockInput = true;
    std::vector<UIEnums> listOfAllowed;
    bool activeButtonClickStepDone = false;
    bool anywhereClickStepDone = false;

    bool closeWndIfDisconnect = true;
    bool canBeReverted = true;
    /// The step alone may be skipped after trouble with the connection.
    bool canBeSkipped = false;
};

/// A run of steps that belong together. It has at least one.
struct TutorialSegment {
    std::string description;
    /// After a lost connection the whole segment starts again, not only the step.
    bool resetIfDisconnect = false;
    /// The segment may be skipped as a whole.
    bool skipIfBadConnection = false;
    std::vector<TutorialStepData> steps;

    TutorialEnums StartStep() const { return steps.front().typeStep; }
};

/// The tutorial's segments in order. A lookup answers null for a step that has no entry, as `Finished` has none.
class TutorialConfig {
public:
    /// Throws for a segment without steps. Of two entries for one step the first holds, with an error in the log.
    explicit TutorialConfig(std::vector<TutorialSegment> segments = {});

    const TutorialStepData* GetDataByStep(TutorialEnums step) const;
    const TutorialSegment* GetSegmentByStep(TutorialEnums step) const;
    const TutorialSegment* GetNextSegmentByStep(TutorialEnums step) const;

private:
    struct Place {
        size_t segment = 0;
        size_t step = 0;
    };

    std::vector<TutorialSegment> _segments;
    std::map<TutorialEnums, Place> _steps;
};

/// The game's own tutorial.
TutorialConfig LoadTutorialConfig();

}  // namespace Quorvane

#include "base/Enum.h"
#include "tutorial/TutorialConfig.h"

namespace Quorvane {
namespace {

using enum TutorialEnums;
using State = UIRoot::UIState;

// Offsets from a button's middle keep the hand off its word.
// Toward the right end of the Battle button.
constexpr Vec3 BesideBattle{130, -20, 0};
/// The dialog in the port, portrait and all, between the left column of widgets and the ship's stats.
constexpr Vec2 InThePort{106, 0};

/// Writes one step's record. A step holds input unless it says otherwise, and its words are "tutorial_" and its name.
class Authored {
public:
    Authored(TutorialEnums type, TutorialEnums next, State state) {
        _data.typeStep = type;
        _data.nextStep = next;
        _data.descripton = EnumName(type);
        _data.stepEndName = EnumName(type);
        _data.stateCondition = state;
        _data.localeKey = "tutorial_" + EnumName(type);
        _data.dontLockInput = false;
        _data.offsetDialog = state == State::Battle ? Vec2(60, 300) : state == State::Main ? InThePort : Vec2(60, 0);
        // Shown only where the step's control is missing.
        _data.listOfAllowed = {UIEnums::Tutorial_skipBigButton};
    }

    /// A step of the first battle.
    Authored& InFirstBattle() {
        _data.mapBattle = MapsBattle::Map_Battle_Tutorial;
        _data.battleMode = BattleModes::Tutorial;
        _data.maxPlayers = 2;
        return *this;
    }
    /// A step around the second battle, a duel in a quiet bay.
    Authored& InDuel() {
        _data.mapBattle = MapsBattle::Map_Battle_Tutorial1x1;
        _data.battleMode = BattleModes::Mode_1x1;
        _data.maxPlayers = 2;
        return *this;
    }
    Authored& EntersBattle() { return Set(_data.startBattle, true); }
    Authored& Saves() { return Set(_data.saveProgress, true); }
    Authored& EndsSegment() { return Set(_data.finishSegment, true); }
    Authored& Silent() {
        _data.localeKey.clear();
        return Set(_data.showMentor, false);
    }
    Authored& Dialog(float x, float y) { return Set(_data.offsetDialog, Vec2(x, y)); }
    Authored& Mentor(EAlign align) { return Set(_data.mentorAlign, align); }
    /// At a control, which may then always be pressed.
    Authored& Point(UIEnums control, ArrowMotion motion, Vec3 offset = {}, int id = 0) {
        _data.showArrow = true;
        _data.waitBeforeShowArrow = 0.5f;
        _data.activeButton = control;
        _data.activeButtonID = id;
        _data.arrowMotion = motion;
        _data.offsetArrow = offset;
        return *this;
    }
    Authored& Allow(std::vector<UIEnums> controls) {
        _data.listOfAllowed.insert(_data.listOfAllowed.end(), controls.begin(), controls.end());
        return *this;
    }
    Authored& WithNext() { return Allow({UIEnums::Tutorial_nextButton}); }
    Authored& FreeInput() { return Set(_data.dontLockInput, true); }
    Authored& Skippable() { return Set(_data.canBeSkipped, true); }

    operator TutorialStepData() const { return _data; }

private:
    Authored& Set(auto& field, auto value) {
        field = value;
        return *this;
    }

    TutorialStepData _data;
};

// The ids of the main menu's statistics panel and of its shipyard button.
constexpr int MainMenuStats = 2;
constexpr int MainMenuShipyard = 1;

/// What the player may press while sinking the enemy.
const std::vector<UIEnums> Gunnery = {
    UIEnums::UIBattle_fireBtn_tutor,   UIEnums::UIBattle_zoomBtn_tutor,   UIEnums::UIBattle_chooseBtn_tutor,
    UIEnums::UIBattle_coreBtn_tutor,   UIEnums::UIBattle_chainsBtn_tutor, UIEnums::UIBattle_bombsBtn_tutor,
    UIEnums::UIBattle_hullsBtn_tutor,  UIEnums::UIBattle_sailsBtn_tutor,  UIEnums::UIBattle_moveBtn_tutor,
    UIEnums::UIBattle_rotateBtn_tutor,
};

TutorialSegment FirstBattle() {
    using enum ArrowMotion;
    // From below on the right, so that the hand leaves the gear's name above the button readable.
    constexpr Vec3 BesideTheGear{36, -20, 0};
    const auto battle = [](TutorialEnums type, TutorialEnums next) {
        return std::move(Authored(type, next, State::Battle).InFirstBattle());
    };
    return {.description = "first_battle",
            .resetIfDisconnect = true,
            .skipIfBadConnection = true,
            .steps = {
                battle(step_1, step_1_1).EntersBattle(),
                // The card goes from its dimmed ground or from the next button, which stands under the card.
                battle(step_1_1, step_2).Silent().WithNext().Dialog(60, -140),
                battle(step_2, step_3),
                battle(step_3, step_4),
                battle(step_4, step_5).Point(UIEnums::UIBattle_moveBtn_tutor, PointLeftUp, BesideTheGear),
                battle(step_5, step_6),
                battle(step_6, step_7),
                battle(step_7, step_8).Point(UIEnums::UIBattle_moveBtn_tutor, PointLeftUp, BesideTheGear),
                battle(step_8, step_9).Point(UIEnums::UIBattle_rotateBtn_tutor, PointLeftDown),
                battle(step_9, step_10),
                battle(step_10, step_11),
                battle(step_11, step_12).Point(UIEnums::UIBattle_fireBtn_tutor, PointRightDown).Allow(Gunnery),
                battle(step_12, step_13).Point(UIEnums::UIBattle_hullsBtn_tutor, PointLeftDown).Allow(Gunnery),
                battle(step_13, step_14).Allow(Gunnery),
                battle(step_14, step_15).Allow(Gunnery),
                Authored(step_15, step_16, State::Reward)
                    .InFirstBattle()
                    .Dialog(60, -510)
                    .Point(UIEnums::UIReward_collectNormal, PointLeftDown, {190, 0, 0})
                    .Allow({UIEnums::UIReward_collectPremium, UIEnums::UIReward_collectGetPrem})
                    .Saves()
                    .EndsSegment(),
            }};
}

TutorialSegment SecondBattle() {
    using enum ArrowMotion;
    return {.description = "second_battle",
            .steps = {
                // Saving here resumes at step_17, after the graphics question, so that it is asked once. It is
                // asked in the port: over the wait for a room it would hide a countdown that goes on behind it.
                Authored(step_16, step_17_1_QRemind, State::Main).WithNext().Saves(),
                Authored(step_17_1_QRemind, step_17, State::Main).InDuel().Silent().FreeInput().Skippable(),
                Authored(step_17, step_18, State::Main)
                    .InDuel()
                    .Point(UIEnums::UIMainHeader_StartBattle, PointLeftUp, BesideBattle)
                    .Skippable(),
                Authored(step_18, step_19, State::Battle).InDuel().Silent().FreeInput().Skippable().Saves(),
            }};
}

TutorialSegment Workshop() {
    using enum ArrowMotion;
    return {.description = "workshop",
            .steps = {
                Authored(step_19, step_19_workshop_1, State::Main)
                    .Point(UIEnums::UIMainMenu_GoToWorkshopButton, PointRightUp, {-150, -10, 0}, MainMenuStats),
                Authored(step_19_workshop_1, step_20, State::Workshop)
                    .Dialog(230, 0)
                    .Point(UIEnums::UIWorkshop_UpgradeHull, PointLeftUp)
                    .Allow({UIEnums::UIWorkshop_togglegroupWorkShop_Button}),
                // A restart in the workshop resumes in the port, which leads back to it: there is money for a second
                // upgrade and its skip. Any part will do, as the hull may still be in the yard.
                Authored(step_20, step_21, State::Workshop)
                    .Dialog(-200, 0)
                    .Point(UIEnums::UIWorkshop_StartUpgradeButton, PointRightDown)
                    .Allow({UIEnums::UIWorkshop_UpgradeSpeedButton, UIEnums::UIWorkshop_UpgradeMobilityButton}),
                Authored(step_21, step_22, State::Workshop)
                    .Dialog(-200, 0)
                    .Point(UIEnums::UIWorkshop_SkipUpgradeButton, PointRightDown)
                    .Allow({UIEnums::UIWorkshop_SkipSpeedButton, UIEnums::UIWorkshop_SkipMobilityButton}),
                Authored(step_22, step_23, State::Workshop)
                    .Dialog(-200, 0)
                    .Point(UIEnums::UIWorkshop_backbutton, PointLeftUp)
                    .Saves(),
                Authored(step_23, step_24, State::Main)
                    .Point(UIEnums::UIMainHeader_StartBattle, PointLeftUp, BesideBattle)
                    .Skippable(),
                // Never shown: the arrival in the port finishes it before the port's screen is up.
                Authored(step_24, step_25, State::Main).Silent().FreeInput().Skippable().Saves(),
            }};
}

TutorialSegment Shipyard() {
    using enum ArrowMotion;
    const auto yard = [](TutorialEnums type, TutorialEnums next) { return Authored(type, next, State::NewShipYard); };
    return {.description = "shipyard",
            .steps = {
                Authored(step_25, step_26, State::Main)
                    .Point(UIEnums::UIMainMenu_ShipYard, PointRightDown, {-90, 0, 0}, MainMenuShipyard),
                // The card, the order and the collect buttons are the shipyard's own and always work; the port's
                // shipyard button leads back to them.
                yard(step_26, step_27).Allow({UIEnums::UIMainMenu_ShipYard}),
                // A restart in the shipyard resumes in the port, which leads back to it, or ends the tutorial for a
                // player who has the ship by then.
                yard(step_27, step_28).Allow({UIEnums::UIMainMenu_ShipYard}),
                yard(step_28, step_29).WithNext(),
                yard(step_29, step_30).WithNext(),
                yard(step_30, step_31).WithNext(),
                yard(step_31, step_32).WithNext(),
                yard(step_32, step_33).Allow({UIEnums::UIMainMenu_ShipYard}),
                // Above the card of the new ship: below it there is no room for the words and the next button.
                Authored(step_33, step_34, State::NewShipYard).Dialog(60, 300).WithNext(),
                Authored(step_34, step_35, State::NewShipYard).Dialog(60, 300).WithNext(),
                Authored(step_35, Finished, State::NewShipYard).Dialog(60, 300).WithNext(),
            }};
}

}  // namespace

TutorialConfig LoadTutorialConfig() {
    return TutorialConfig({FirstBattle(), SecondBattle(), Workshop(), Shipyard()});
}

}  // namespace Quorvane

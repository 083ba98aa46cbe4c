/*
 * Carries the tutorial through the quality reminder, a battle that is reported to analytics, the
 * workshop and the shipyard. A step hooks up the event or screen change that shows the player did
 * what was asked, and `Done` follows from it. The workshop steps share `TutorialPortStep`, which
 * closes the whole tutorial if a battle starts instead. Steps built on it must call its
 * `Initialize` and `Release` from their own, or that subscription is missed or left behind.
 */
#include "tutorial/steps/PortSteps.h"

#include <cmath>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/ships/Ship.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "model/CommonData.h"
#include "services/analytics/AnalyticsData.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/TutorialServices.h"
#include "ui/UIServices.h"
#include "ui/framework/AllScreens.h"
#include "ui/port/UIMainMenu.h"
#include "ui/port/UIMainMenuShipsPanel.h"
#include "ui/tutorial/UITutorQualityReminder.h"
#include "ui/tutorial/UITutorial.h"

namespace Quorvane {

// Step 15

void TutorialStep15::Initialize(const TutorialStepData& data) {
    TutorialEventStep::Initialize(data);
    // The overlay is null until the port's screens exist, hence the test.
    if (UITutorial* overlay = Overlay()) overlay->HideSkipButton();
}

// Step 17_1

void TutorialStep17_1_QRemind::OnStart() {
    UITutorQualityReminder& reminder = *UIServices::UI().TutorQualityReminder;
    // Done in `OnStart` and not in `Initialize`, so the reminder does not appear before the step
    // starts. `Done` is hooked up before `Show`, so that no closing is missed.
    reminder.Closed.Add(this, &TutorialStep17_1_QRemind::Done);
    reminder.Show();
}

void TutorialStep17_1_QRemind::Release() {
    UITutorQualityReminder& reminder = *UIServices::UI().TutorQualityReminder;
    // Unhooked before `Hide`, so that hiding the reminder cannot count as the player closing it.
    reminder.Closed.Remove(this, &TutorialStep17_1_QRemind::Done);
    reminder.Hide();
}

void TutorialStep17_1_QRemind::HandleDisconnect() {
    // Takes the reminder off the screen before the base deals with the disconnect.
    Release();
    TutorialStep::HandleDisconnect();
}

// Step 18

void TutorialStep18::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    EventsManager& events = CoreServices::EventsManager();
    // Coming back to the menu finishes the step; the handlers below only report what happens on
    // the way.
    events.Subscribe(EventLogic::InMenu, this, &TutorialStep18::Done);
    events.Subscribe(EventLogic::Fire, *this, [](const LogicArgs& args) {
        const auto ship = args.Get<Ref<Ship>>(0);
        // The event carries the ship that fired, and only the player's own shots are reported.
        if (ship && BattleServices::PlayersHolder().IsSelf(*ship)) AnalyticsData::TutorialStep("battle_shoot");
    });
    events.Subscribe(EventLogic::Speed, *this, [](const LogicArgs& args) {
        // Argument 0 is the change of speed. A drop counts like a rise, while a tiny value such as
        // 0.000001 counts as no change.
        if (std::abs(args.Get<float>(0)) > 1e-5f) AnalyticsData::TutorialStep("battle_sail");
    });
    events.Subscribe(EventLogic::ShipDeath, *this, [](const LogicArgs& args) {
        const auto ship = args.Get<Ref<Ship>>(0);
        // The player's own ship gives `battle_death` and any other gives `battle_kill`; a null
        // ship reports nothing.
        if (ship)
            AnalyticsData::TutorialStep(BattleServices::PlayersHolder().IsSelf(*ship) ? "battle_death" : "battle_kill");
    });
    events.Subscribe(EventLogic::PlayerSpawned, *this, [](const LogicArgs& args) {
        const Player* self = BattleServices::PlayersHolder().SelfPlayer();
        // The number of arguments is tested before the id is read, and another player's spawn is
        // passed over.
        if (args.Count() > 0 && self && args.Get<int>(0) == self->Id()) AnalyticsData::TutorialStep("battle_spawn");
    });
    events.Subscribe(EventLogic::UseConsumable, *this, [](const LogicArgs& args) {
        AnalyticsData::TutorialStep("battle_consumable/" + EnumName(args.Get<Contracts::ConsumeType>(0)));
    });
    events.Subscribe(EventLogic::ChangeAmmoType, *this, [](const LogicArgs& args) {
        AnalyticsData::TutorialStep("battle_cannonball/" + EnumName(args.Get<Contracts::CannonballType>(0)));
    });
}

// Replaces the base's `Start`, so its waits and its overlay do not begin during this battle.
void TutorialStep18::Start() {}

void TutorialStep18::Release() {
    EventsManager& events = CoreServices::EventsManager();
    // `Done` was bound as a method and the reports by owner, so they are removed in the two
    // matching ways. A new report above needs its event in the list below.
    events.UnSubscribe(EventLogic::InMenu, this, &TutorialStep18::Done);
    for (const EventLogic id : {EventLogic::Fire, EventLogic::Speed, EventLogic::ShipDeath, EventLogic::PlayerSpawned,
                                EventLogic::UseConsumable, EventLogic::ChangeAmmoType}) {
        events.UnSubscribe(id, *this);
    }
}

// Steps 19 to 22

void TutorialPortStep::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    CoreServices::EventsManager().Subscribe(EventLogic::StartBattle, this, &TutorialPortStep::OnStartBattle);
}

void TutorialPortStep::OnStart() {
    // A step marked `finishInBattle` ends as soon as it starts on a battle map.
    if (finishInBattle && BattleServices::IsMapBattle()) Done();
}

void TutorialPortStep::OnStartBattle() {
    // `Release` is virtual, so the derived step's own subscriptions go too before the tutorial is
    // closed.
    Release();
    TutorialServices::TutorialHandler().CloseAllTutorial();
}

void TutorialPortStep::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::StartBattle, this, &TutorialPortStep::OnStartBattle);
}

void TutorialStep19::Initialize(const TutorialStepData& data) {
    TutorialPortStep::Initialize(data);
    CoreServices::EventsManager().Subscribe(EventLogic::GoToWorkshop, *this, [this] {
        HideArrow();
        Done();
    });
}

int TutorialStep19::ShipToUpgrade() {
    const auto* ship = BackendServices::CommonData().GetShipDataSafe("Divev");
    // The id is looked up by the ship's name, with 1 as the fallback when the data has no such
    // ship.
    return ship ? ship->Id : 1;
}

// Replaces the port step's check for a battle map: this step brings the port tab and the ship to
// upgrade forward instead.
void TutorialStep19::OnStart() {
    Log::Warning("Forcing Port and Divev in it!");
    const UIMainMenu* menu = UIServices::UI().MainMenu.Get();
    // Without the menu or its panel nothing is forced, and the step still waits for the workshop.
    if (!menu || !menu->shipsPanel) return;
    // The tab comes first, then the ship within it.
    menu->shipsPanel->ForceTab(MainMenuTabs::TabsIndex::Port);
    menu->shipsPanel->ForceToggleItem(ShipToUpgrade());
}

void TutorialStep19::Release() {
    TutorialPortStep::Release();
    CoreServices::EventsManager().UnSubscribe(EventLogic::GoToWorkshop, *this);
}

void TutorialStep19Workshop1::Initialize(const TutorialStepData& data) {
    TutorialPortStep::Initialize(data);
    CoreServices::EventsManager().Subscribe(EventLogic::GoToUpgradeTab, this, &TutorialStep19Workshop1::Done);
}

void TutorialStep19Workshop1::Release() {
    TutorialPortStep::Release();
    CoreServices::EventsManager().UnSubscribe(EventLogic::GoToUpgradeTab, this, &TutorialStep19Workshop1::Done);
}

void TutorialStep20::Initialize(const TutorialStepData& data) {
    TutorialPortStep::Initialize(data);
    CoreServices::EventsManager().Subscribe(EventLogic::UpgradeShipPart, this, &TutorialStep20::Done);
}

void TutorialStep20::Release() {
    TutorialPortStep::Release();
    CoreServices::EventsManager().UnSubscribe(EventLogic::UpgradeShipPart, this, &TutorialStep20::Done);
}

void TutorialStep21::Initialize(const TutorialStepData& data) {
    TutorialPortStep::Initialize(data);
    // An upgrade ends by being skipped or by running out its time, and `Finish` serves both.
    CoreServices::EventsManager().Subscribe(EventLogic::SkipUpgradeShipPart, this, &TutorialStep21::Finish);
    CoreServices::EventsManager().Subscribe(EventLogic::UpgradeTimeEnd, this, &TutorialStep21::Finish);
}

void TutorialStep21::Finish() {
    // `exchange` returns the old value: false on the first call, which goes on to `Done`, and true
    // on a later one, which stops here. The step thus finishes once even if both events come.
    if (std::exchange(_isDone, true)) return;
    Done();
}

void TutorialStep21::Release() {
    TutorialPortStep::Release();
    CoreServices::EventsManager().UnSubscribe(EventLogic::SkipUpgradeShipPart, this, &TutorialStep21::Finish);
    CoreServices::EventsManager().UnSubscribe(EventLogic::UpgradeTimeEnd, this, &TutorialStep21::Finish);
}

void TutorialStep22::Initialize(const TutorialStepData& data) {
    TutorialPortStep::Initialize(data);
    UIServices::UI().StateChanged.Add(*this, [this](UIRoot::UIState state) {
        // Other screens are passed over; the step waits until the main one is up.
        if (state == UIRoot::UIState::Main) Done();
    });
}

void TutorialStep22::Release() {
    TutorialPortStep::Release();
    UIServices::UI().StateChanged.RemoveAll(*this);
}

// The shipyard: steps 25 to 32

bool CloseForShipOwner() {
    // True means that the tutorial has been closed and the caller must stop there. The
    // `Initialize` methods ask this before they store the data or subscribe, so a closed step has
    // hooked up nothing.
    if (!BackendServices::Backend().HasShip(UIServices::SHIPYARD_TUTOR_SHIP_ID)) return false;
    TutorialServices::TutorialHandler().CloseAllTutorial();
    return true;
}

void TutorialStep25::Initialize(const TutorialStepData& data) {
    if (CloseForShipOwner()) return;
    TutorialStep::Initialize(data);
    UIServices::UI().StateChanged.Add(*this, [this](UIRoot::UIState state) {
        // Reaching the shipyard's screen finishes the step, by whatever way the player gets there.
        if (state == UIRoot::UIState::NewShipYard) Done();
    });
}

void TutorialStep25::Release() {
    UIServices::UI().StateChanged.RemoveAll(*this);
}

void TutorialStep28::Initialize(const TutorialStepData& data) {
    if (CloseForShipOwner()) return;
    TutorialStep::Initialize(data);
    CoreServices::EventsManager().Subscribe(EventLogic::StartBattle, *this, [this] {
        // The start of a battle clears the hint but does not finish the step, and one battle is
        // enough for that.
        CoreServices::EventsManager().UnSubscribe(EventLogic::StartBattle, *this);
        HideMentor();
        HideArrow();
    });
}

void TutorialStep28::Release() {
    // Still needed for a step that ends before a battle has started.
    CoreServices::EventsManager().UnSubscribe(EventLogic::StartBattle, *this);
}

}  // namespace Quorvane

/*
 * Runs the fighting half of the first battle: the enemy is set down beside the player, locked on
 * to, fired at, and finally sunk. Steps hook up their events in `Initialize`, finish through
 * `Done` and undo the hooks in `Release`, so a change to one of these usually needs a change to
 * the others. Several actions are put off by timers or routines, and ships are therefore held as
 * `Ref` and tested again after the delay. The enemy's volley in step 11 is scripted, while in step
 * 13 her bot fights, with a timer that sinks her if it takes too long.
 */
#include <cmath>

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/client/BattleController.h"
#include "battle/ships/Ball.h"
#include "battle/ships/Ship.h"
#include "battle/ships/bots/Bot.h"
#include "battle/ships/weapons/GunSquad.h"
#include "battle/ships/weapons/GunView.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "battle/ships/weapons/WeaponSector.h"
#include "core/CoreServices.h"
#include "core/Layers.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "model/PlayerData.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "tutorial/TutorialHandler.h"
#include "tutorial/steps/BattleSteps.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/UIBattle.h"
#include "ui/battle_hud/UITableReward.h"
#include "ui/framework/AllScreens.h"
#include "ui/tutorial/UITutorial.h"

namespace Quorvane {
namespace {

constexpr int VolleyShots = 10;
// Shots go round the first three guns of a side: 0, 1, 2, 0 and so on. Of ten shots gun 0 fires
// four and the other two fire three each.
constexpr int VolleyGuns = 3;
constexpr int MercyRange = 10;         // m
constexpr double MercyInterval = 0.3;  // s between the shots, so that each is seen

std::vector<Ref<Ship>> OtherShips() {
    // `Ref` and not a plain pointer, because callers keep these ships in delayed calls and
    // routines.
    std::vector<Ref<Ship>> others;
    for (const Ref<Ship>& ship : BattleServices::PlayersHolder().AllShips()) {
        if (ship && !BattleServices::PlayersHolder().IsSelf(*ship)) others.push_back(ship);
    }
    return others;
}

/// The distance to the first land along `direction` within the wanted range, or none.
std::optional<float> LandAbeam(const Node& ship, Vec3 direction) {
    std::vector<RaycastHit> hits;
    // A box and not a ray, reaching the margin to each side, so that land beside the middle line
    // is found too.
    const Vec3 half(TutorialStep9::SafeMargin);
    Host().Get<PhysicsWorld>().BoxCastAll(ship.Position(), half, direction, TutorialStep9::DesiredSpawnDistance,
                                          static_cast<LayerMask>(TutorialStep9::TerrainMask), hits);
    // Takes the smallest distance, without relying on the order of the hits.
    std::optional<float> nearest;
    for (const RaycastHit& hit : hits) {
        if (!nearest || hit.distance < *nearest) nearest = hit.distance;
    }
    return nearest;
}

/// The first squad of that broadside, or null.
GunSquad* FirstSquad(const Ship& ship, Broadside side) {
    const auto& sectors = ship.Weapon().Sectors();
    const auto found = sectors.find(side);
    // A missing sector, a null one and one without squads all give null, and the volley then skips
    // that side.
    if (found == sectors.end() || !found->second || found->second->Squads().empty()) return nullptr;
    return found->second->Squads().front().Get();
}

void FireVolley(const Ref<Ship>& shooter) {
    Ship* target = BattleServices::PlayersHolder().SelfShip();
    // This runs two seconds after the player's shot, so either ship may be gone, or the shooter
    // sunk, by now.
    if (!shooter || !target || !shooter->NotDead()) return;
    const int range = shooter->Weapon().MaxDistance();
    for (int shot = 0; shot < VolleyShots; ++shot) {
        const int gun = shot % VolleyGuns;
        for (const Broadside side : {Broadside::Left, Broadside::Right}) {
            GunSquad* squad = FirstSquad(*shooter, side);
            // A gun that the ship lacks is skipped and not replaced: a side with two guns misses
            // shots 2, 5 and 8 and fires seven.
            if (!squad || gun >= squad->GunCount() || !squad->Guns()[gun]) continue;
            Vec3 start = squad->Guns()[gun]->GetNode().Position();
            // Balls start at one height, whatever the height of their gun.
            start.y = 1;
            shooter->NetShootGunBall(start, start, target->GetNode().Position(), range, CannonballType::Normal, side,
                                     gun);
        }
    }
    if (Player* player = shooter->Player()) player->SetState(BotState::StoppedShooting);
}

}  // namespace

// Step 9

void TutorialStep9::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    HideArrow();
    _touchCounter = Boot::StartCoRoutine(WaitTouch());
}

Routine TutorialStep9::WaitTouch() {
    // Lets the present frame pass, so that a mouse press already seen in it does not finish this
    // step as well.
    co_await Wait::NextFrame();
    co_await Wait::Until(
        [] { return CoreServices::TouchCount() > 0 || Host().Get<Input>().WasMousePressed(MouseButton::Left); });
    Done();
}

// Tries the right first, then the left, and stops the margin short of land. With no land within
// 200 the full distance is used. Land at 150 on the right gives 140, which is enough. Land at 80
// gives only 70, below the minimum of 100, so the left is tried.
Vec3 TutorialStep9::GetSpawnOffset(const Node& ship) {
    const Vec3 right = ship.Right();
    const std::optional<float> toRight = LandAbeam(ship, right);
    if (!toRight) return right * DesiredSpawnDistance;
    const float d = *toRight - SafeMargin;
    if (d >= MinimalSpawnDistance) return right * d;

    const std::optional<float> toLeft = LandAbeam(ship, -right);
    if (!toLeft) return -right * DesiredSpawnDistance;
    const float e = *toLeft - SafeMargin;
    if (e >= MinimalSpawnDistance) return -right * e;

    // Both sides are cramped: the roomier one wins, and the right wins a tie. With 70 and 50 the
    // enemy goes 70 to the right. The margin serves as a floor, since land nearer than 10 on both
    // sides would make both values negative.
    const float m = std::max({d, e, SafeMargin});
    return d >= e ? right * m : -right * m;
}

// Step 1 left the enemy high in the air. Here she comes down to the player's own height, abeam and
// with the same heading, and the camera turns to her.
void TutorialStep9::OnDone() {
    const Ship* own = BattleServices::PlayersHolder().SelfShip();
    const Player* self = BattleServices::PlayersHolder().SelfPlayer();
    if (!own || !self) return;
    const Node& ownNode = own->GetNode();
    const Vec3 target = ownNode.Position() + GetSpawnOffset(ownNode);
    for (const Ref<Ship>& enemy : BattleServices::PlayersHolder().GetPlayersHostileShips(*self)) {
        if (!enemy) continue;
        enemy->GetNode().SetPosition(target);
        enemy->GetNode().SetRotation(ownNode.Rotation());
    }
    if (ShipCamera* camera = BattleServices::ShipCamera()) {
        camera->SetLockingEnabled(false);
        camera->LookAt(target, true);
    }
}

void TutorialStep9::Release() {
    // Ends the wait if the step is left without a press.
    _touchCounter.Stop();
}

// Step 10

void TutorialStep10::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    if (Ship* own = BattleServices::PlayersHolder().SelfShip()) own->StopShip();
    CoreServices::EventsManager().Subscribe(EventLogic::IconShipLockSpawned, *this, [](const LogicArgs& args) {
        const auto icon = args.Get<Ref<Node>>(0);
        // After half a second the icon or the overlay may be gone, so both are tested inside. The
        // call holds only the icon and not the step, which may be over by then.
        Boot::WaitTime(0.5f, [icon] {
            UITutorial* overlay = Overlay();
            if (!icon || !overlay) return;
            overlay->OverrideArrowPosition(*icon);
            overlay->ShowArrow();
        });
    });
    CoreServices::EventsManager().Subscribe(EventLogic::ClickLockShipInBattle, *this, [this] {
        HideArrow();
        Done();
    });
}

void TutorialStep10::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::IconShipLockSpawned, *this);
    CoreServices::EventsManager().UnSubscribe(EventLogic::ClickLockShipInBattle, *this);
}

// Step 11

void TutorialStep11::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    if (ShipCamera* camera = BattleServices::ShipCamera()) camera->SetLockingEnabled(true);
    UIBattle& hud = *UIServices::UI().Battle;
    hud.ShowFireButton(true);
    hud.ShowZoomButton(true);
    CoreServices::EventsManager().Subscribe(EventLogic::Fire, this, &TutorialStep11::OnFire);
    // Kept, so that the handler is later removed from the same ship it was added to, whatever
    // `SelfShip` returns by then.
    _ownShip = BattleServices::PlayersHolder().SelfShip();
    if (_ownShip) _ownShip->HealthChanged.Add(this, &TutorialStep11::OnHealthChanged);
}

void TutorialStep11::OnFire() {
    // Only the first shot is answered; without this, each further one would order another volley.
    CoreServices::EventsManager().UnSubscribe(EventLogic::Fire, this, &TutorialStep11::OnFire);
    UIServices::UI().Battle->ShowBuffs(true);
    UIServices::UI().HullSails->Show();
    for (const Ref<Ship>& ship : OtherShips()) Boot::WaitTime(2, [ship] { FireVolley(ship); });
}

void TutorialStep11::OnHealthChanged() {
    // Any change of the player's health ends the step. The handler is removed first, because the
    // rest of the volley may change her health again.
    if (_ownShip) _ownShip->HealthChanged.Remove(this, &TutorialStep11::OnHealthChanged);
    for (const Ref<Ship>& ship : OtherShips()) ship->isFirstTutor = true;
    Done();
}

void TutorialStep11::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::Fire, this, &TutorialStep11::OnFire);
    if (_ownShip) _ownShip->HealthChanged.Remove(this, &TutorialStep11::OnHealthChanged);
}

// Step 12

void TutorialStep12::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    CoreServices::EventsManager().Subscribe(EventLogic::RepairHull, this, &TutorialStep12::Done);
    // Without a plank there is no repair to wait for, so the step finishes at once. The
    // subscription is made before this, so that `Release` finds it and removes it.
    if (BackendServices::Backend().Player().Consumables.Plank <= 0) Done();
}

void TutorialStep12::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::RepairHull, this, &TutorialStep12::Done);
}

// Step 13

void TutorialStep13::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    UIServices::UI().TableReward->waitForReward = true;
    if (Ship* own = BattleServices::PlayersHolder().SelfShip()) own->StartShip();
    // The death of any ship finishes the step, the player's own included.
    Ship::ShipDeath.Add(*this, [this](Ship&) {
        crt.Stop();
        // Removed before `Done`, so that a second death cannot finish the step again.
        Ship::ShipDeath.RemoveAll(*this);
        Done();
    });
    deathByTimer = false;
    // `Release` reads the same clock again to get the length of the fight.
    startTime = BackendServices::PlayerData().Now();
    for (const Ref<Ship>& ship : OtherShips()) {
        ship->StartShip();
        ship->SetSpeedIndex(Ship::MaxSpeedLevel);
        // She sails at once but is told to fight only three seconds later, when she or her player
        // may be gone.
        Boot::WaitTime(3, [ship] {
            if (ship && ship->Player()) ship->Player()->SetState(BotState::GoShooting);
        });
    }
    CoreServices::EventsManager().Subscribe(EventLogic::Speed, *this, [this] {
        HideMentor();
        HideArrow();
    });
    crt = Boot::StartCoRoutine(Timer());
}

Routine TutorialStep13::Timer() {
    co_await Wait::Seconds(GiveUpSeconds);
    const std::vector<Ref<Ship>> others = OtherShips();
    const Player* self = BattleServices::PlayersHolder().SelfPlayer();
    // The shots below are meant for a single enemy; with none or several, the routine ends and
    // leaves the fight alone.
    if (others.size() != 1 || !self) co_return;
    const Ref<Ship> enemy = others.front();
    const int selfId = self->Id();
    // Set first: the enemy's death stops this routine before the loop ends.
    deathByTimer = true;
    // Ten shots sink the tutorial's enemy from full health; should she have mended, the guns go on until she is down,
    // since nothing else ends the lesson.
    while (enemy && enemy->NotDead()) {
        // Gun by gun, as they are loaded: ten at once would find the broadside empty after its first few.
        while (!BattleServices::Match().Battle().Actions().Shoot(selfId, Broadside::Left, CannonballType::Normal)) {
            co_await Wait::NextFrame();
            // She may have gone down while the guns were loading.
            if (!enemy || !enemy->NotDead()) co_return;
        }
        // Looked up again for each shot, since there are waits in between.
        Ship* own = BattleServices::PlayersHolder().SelfShip();
        if (!own) co_return;
        // From close abeam, where she is now: a ball with no length of flight is gone before it can meet her hull.
        const Vec3 target = enemy->GetNode().Position();
        // Finds the side of the enemy that faces the player. With the enemy at (100, 0, 50) and
        // the player at (160, 0, 130), the direction is (0.6, 0, 0.8) and the ball starts 10 m
        // out, at (106, 1, 58).
        Vec3 toOwn = Math::Normalized(Math::Flat(own->GetNode().Position() - target));
        // Two ships on one spot give no direction, so a fixed one is taken.
        if (toOwn == Vec3(0)) toOwn = Math::Forward;
        Vec3 start = target + toOwn * static_cast<float>(MercyRange);
        start.y = 1;
        Boot::Spawn<Ball>().Fire(*own, true, CannonballType::Normal, start, start, target, MercyRange);
        co_await Wait::Seconds(MercyInterval);
    }
}

void TutorialStep13::Release() {
    CoreServices::EventsManager().UnSubscribe(EventLogic::Speed, *this);
    crt.Stop();
    // The flag chooses the record: `time_left` once the timer's guns have taken over, else
    // `kill_enemy` with the seconds rounded up, so that 41.2 gives 42.
    if (deathByTimer) {
        AdditionalData.push_back({"time_left", {}});
    } else {
        const double seconds = (BackendServices::PlayerData().Now() - startTime).TotalSeconds();
        AdditionalData.push_back({"kill_enemy", static_cast<int>(std::ceil(seconds))});
    }
    Ship::ShipDeath.RemoveAll(*this);
}

// Step 14

void TutorialStep14::Initialize(const TutorialStepData& data) {
    TutorialStep::Initialize(data);
    HideArrow();
    // The overlay may be null, hence the test. The victory finishes this step, with no skip button
    // to press meanwhile.
    if (UITutorial* overlay = Overlay()) overlay->HideSkipButton();
    BattleServices::Match().SelfPlayerVictory.Add(this, &TutorialStep14::Done);
}

void TutorialStep14::Release() {
    BattleServices::Match().SelfPlayerVictory.Remove(this, &TutorialStep14::Done);
}

}  // namespace Quorvane

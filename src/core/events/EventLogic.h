#pragma once

namespace Quorvane {

/// The ids of the game-logic bus. A comment lists the arguments that travel with an id; the others carry none.
enum class EventLogic {
    Undefined,
    Speed,  // float change, float new speed
    Steer,  // float steering
    RepairSails,
    RepairHull,
    SpeedBuff,
    SoundFx,
    Sound,
    UpdateAcc,
    ExitFromBattle,
    CollectReward,
    BuyShip,         // int ship id
    BuyShipPremium,  // int ship id
    TutorialSkip,
    TutorialNext,
    TutorArea,
    Fire,  // Ref<Ship>
    ZoomBtn,
    InMenu,
    StartBattle,
    UpgradeShip,
    UpgradeShipPart,
    SkipUpgradeShipPart,
    NewLevel,
    ClickShip,
    DefeatBattleResult,
    UpgradeTimeEnd,
    PlayerStatsUpdate,
    ExitFromBattleByGameClose,
    ExitFromStuckRoom,
    PlayerResurrected,  // player id
    SkipAdditionalReward,
    ClickLockShipInBattle,
    IconShipLockSpawned,
    BotsCreated,
    ShipyardInitialized,
    ButtonFloreClicked,
    EnqueueFlore,
    DequeueFlore,
    ShipDeath,     // Ref<Ship>
    ShipInTarget,  // Ref<Ship> target, then the aiming state of the local guns: float, bool, float
    ForceShowRightSector,
    BlockFire,
    MasterChanged,
    PlayerSpawned,       // player id
    UseConsumable,       // ConsumeType
    ChangeAmmoType,      // CannonballType
    ToggleEnemySectors,  // bool shown
    GoToUpgradeTab,
    GoToWorkshop,
    BackFromWorkshop,
    ShipSelectedInBattle,  // int ship id
};

}  // namespace Quorvane

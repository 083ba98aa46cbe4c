#pragma once

#include <array>

#include "core/components/BaseUI.h"
#include "platform/tween/Animator.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/battle_hud/PointHandlerButton.h"
#include "ui/battle_hud/guns/ReloadWindow.h"

namespace Quorvane {

/// Fires one sector, and shows its guns and whether they are loaded.
class UIBattleSectorFireButton : public Component {
public:
    // The animator's parameters.
    static constexpr std::string_view RELOAD_TRIGGER_START = "ReloadStarted";
    static constexpr std::string_view RELOAD_PROGRESS_VALUE = "ReloadProgress";
    static constexpr std::string_view RELOAD_BOOL_READY = "Ready";

    // Set by the layout. The last two default to those on this node.
    Broadside sector{};
    /// The rim is decoration; the bar shows while the side is loaded.
    Ref<Image> outlineSector, sectorReadyBar;
    Ref<Toggle> checkboxLoading;
    Ref<Text> sectorCannonsAmount;
    Ref<Animator> sectorAnimator;
    Ref<Button> fireButton;

    Broadside Sector() const { return sector; }
    /// Shows how many guns the player's ship has on this side.
    void InitData();
    void SetReady() { ShowReady(true); }
    void SetLoading() { ShowReady(false); }
    void TriggerReload(double startTime, double endTime);

private:
    void OnCreate() override;
    void OnFrame() override;
    void SectorFireButtonPressed() const;
    void ShowReady(bool ready);

    ReloadWindow _window;
};

/// A plan of the ship with a fire button on each side. Holding the ship herself fires all round, if all is loaded.
class UIBattleFireControl : public BaseUI {
public:
    // The central button's animator's parameters.
    static constexpr std::string_view BOOL_READY = "Ready";
    static constexpr std::string_view BOOL_PARTIALLY_READY = "PartiallyReady";
    static constexpr std::string_view BOOL_PRESSED = "Pressed";

    // Set by the layout. The animator defaults to the one on the central button.
    float fireAllHoldTime = 1;
    Ref<PointHandlerButton> fireAllSectors;
    Ref<Image> fireAllWaitProgress;
    Ref<Animator> centralButtonAnimator;
    Ref<Image> cannonIcon;
    Ref<UIBattleSectorFireButton> fireForwardSector, fireLeftSector, fireBackSector, fireRightSector;

    /// Refreshes the sectors' gun counts.
    void Init();
    /// In seconds of game time.
    void SetReloading(Broadside side, double startTime, double endTime);

private:
    void OnCreate() override;
    void OnFrame() override;
    /// By `Broadside`.
    std::array<Ref<UIBattleSectorFireButton>, 4> Buttons() const;
    void PressFireAllSectorsButton();
    void ReleaseFireAllSectorsButton();
    Routine TimerWithProgress(float time, std::function<void()> callback);

    RoutineHandle _fireAllRoutine;
    float _waitProgress = 0;
};

void Lay(UIBattleFireControl& control, Node& root);

}  // namespace Quorvane

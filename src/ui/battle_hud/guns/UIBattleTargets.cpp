/*
 * Four times a second, matches the enemies in reach to a fixed set of buttons. Refresh first frees
 * the buttons of ships that left, then gives the free ones to newcomers, so a ship does not jump
 * from button to button. _shown runs parallel to buttons, and a null entry marks a free one. A
 * lock comes back through OnShipLockClicked, which steers the ship camera.
 */
#include "ui/battle_hud/guns/UIBattleTargets.h"

#include "battle/BattleServices.h"
#include "battle/Player.h"
#include "battle/PlayersHolder.h"
#include "battle/cameras/ShipCamera.h"
#include "battle/ships/Ship.h"
#include "battle/ships/weapons/ShipWeaponMain.h"
#include "core/CoreServices.h"
#include "ui/battle_hud/guns/UIBattleTargetButton.h"
#include "ui/theme/Theme.h"

namespace Quorvane {
namespace {

/// Seconds between two looks at who is in reach.
constexpr double RefreshPeriod = 0.25;

/// A hidden slot takes no room in the column.
void ShowSlot(UIBattleTargetButton& button, bool show) {
    button.GetNode().Parent()->SetActive(show);
}

}  // namespace

void UIBattleTargets::OnCreate() {
    // One entry for each button, all null. The indexing below relies on equal sizes, so buttons
    // must be filled before this runs.
    _shown.resize(buttons.size());
    for (const Ref<UIBattleTargetButton>& button : buttons) {
        button->ShipLockClicked.Add(this, &UIBattleTargets::OnShipLockClicked);
        ShowSlot(*button, false);
    }
}

void UIBattleTargets::OnFrame() {
    if (GetEngine().Time().now < _nextRefresh) return;
    _nextRefresh = GetEngine().Time().now + RefreshPeriod;
    Refresh();
}

void UIBattleTargets::OnDisable() {
    for (size_t index = 0; index < buttons.size(); ++index) {
        if (!_shown[index]) continue;
        buttons[index]->DeInit();
        ShowSlot(*buttons[index], false);
        _shown[index] = nullptr;
    }
}

void UIBattleTargets::Refresh() {
    const auto* holder = CoreServices::Find<PlayersHolder>();
    const Ship* own = holder ? holder->SelfShip() : nullptr;
    const Player* self = holder ? holder->SelfPlayer() : nullptr;
    std::vector<Ref<Ship>> inReach;
    // Without a holder, a player or an own ship afloat, inReach stays empty and the loop below
    // frees each button.
    if (own && self && own->NotDead()) {
        // With a main battery range of 1000, reach is 1500.
        const float reach = static_cast<float>(own->Weapon().MaxDistance()) * ReachShare;
        for (const Ref<Ship>& enemy : holder->GetPlayersHostileShips(*self)) {
            if (enemy && enemy->NotDead() &&
                glm::distance(enemy->GetNode().Position(), own->GetNode().Position()) <= reach)
                inReach.push_back(enemy);
        }
    }

    // A ship keeps her button while she stays in reach.
    for (size_t index = 0; index < buttons.size(); ++index) {
        if (!_shown[index] || std::ranges::count(inReach, _shown[index]) > 0) continue;
        buttons[index]->DeInit();
        ShowSlot(*buttons[index], false);
        _shown[index] = nullptr;
    }
    for (const Ref<Ship>& ship : inReach) {
        if (std::ranges::count(_shown, ship) > 0) continue;
        const auto free = std::ranges::find_if(_shown, [](const Ref<Ship>& shown) { return !shown; });
        // With each button taken, the remaining ships wait until a later refresh finds one free.
        if (free == _shown.end()) break;
        const size_t index = static_cast<size_t>(free - _shown.begin());
        *free = ship;
        ShowSlot(*buttons[index], true);
        buttons[index]->Init(*ship);
    }
}

void UIBattleTargets::OnShipLockClicked(Ship* ship) {
    ShipCamera* camera = BattleServices::ShipCamera();
    // A release brings null and leaves the camera's target as it was.
    if (!camera || !ship) return;
    camera->SetShipTarget(ship);
    camera->LookAt(ship->GetNode().Position(), true);
}

void Lay(UIBattleTargets& targets, Node& root) {
    using namespace Theme;
    constexpr int Count = 3;
    const auto row = AsColumn(root).Gap(Space::Tight);
    // Sits above the buttons, where Init's FindInParents finds it; this makes the locks exclusive.
    row.With<ToggleGroup>();
    for (int index = 0; index < Count; ++index) {
        // The button's own layout pins it in the middle of its parent.
        const auto slot = Box(row, "Slot").Size(140, 100);
        const auto face = Box(slot, "Target");
        auto& button = face.With<UIBattleTargetButton>();
        Lay(button, *face);
        targets.buttons.emplace_back(button);
    }
}

}  // namespace Quorvane

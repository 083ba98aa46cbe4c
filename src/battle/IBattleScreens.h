#pragma once
#include "core/CoreServices.h"

#include <string>
#include <string_view>

namespace Quorvane {

/// Where the player is once her battle is over for her.
enum class EndScreen { None, Death, Spectator, Results };

/// The screens that the battle brings up or asks about by itself, outside its HUD. The interface provides them; the
/// battle reaches them through `CoreServices::Require<IBattleScreens>()`.
class IBattleScreens {
public:
    virtual ~IBattleScreens() = default;

    virtual void ShowMainMenu() = 0;
    virtual void ShowChooseShip() = 0;
    /// A message over whatever screen is up, until the player closes it.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void ShowDisconnect(bool disconnected) = 0;
    /// The battle screen itself is up.
    virtual bool IsOnBattleScreen() const = 0;
    /// The wait for a battle's room is up.
    virtual bool IsWaitingForRoom() const = 0;
    virtual EndScreen CurrentEndScreen() const = 0;
    /// An interface sound such as "UI_WeaponNull".
    virtual void PostSound(std::string_view event) = 0;
};

}  // namespace Quorvane

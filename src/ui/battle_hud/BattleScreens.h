#pragma once

#include "battle/IBattleScreens.h"

namespace Quorvane {

/// The battle's way to the screens of the UI root, which it looks up on each call: the root may come after this.
class BattleScreens final : public IBattleScreens {
public:
    void ShowMainMenu() override;
    void ShowChooseShip() override;
    void ShowMessage(const std::string& text) override;
    void ShowDisconnect(bool disconnected) override;
    bool IsOnBattleScreen() const override;
    bool IsWaitingForRoom() const override;
    EndScreen CurrentEndScreen() const override;
    void PostSound(std::string_view event) override;
};

}  // namespace Quorvane

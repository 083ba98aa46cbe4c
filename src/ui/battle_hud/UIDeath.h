#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class Ship;

/// Shows who sank the player. With ships left it counts down to the choice of the next; without, it offers the results
/// and a view of the rest of the battle.
class UIDeath : public BaseUI {
public:
    // Set by the layout.
    Ref<Button> spectate, results;
    Ref<Node> killerCard;
    Ref<Image> killerRank, myRank;
    Ref<Text> killerName, myName;
    Ref<Text> shipName, shipTypeNum;
    Ref<Image> shipPic, shipType, premium;
    Ref<Text> guns, health, damage, speed;
    Ref<Image> mainDamage, mainRange, mainReload, supportDamage, supportRange, supportReload;
    Ref<Node> battleOverText, shipDestroyedText, blackBottom;
    std::string locKeyCountDown;
    Ref<Text> countDown;
    int countDownTime = 3;

    /// Keeps the results from being started twice.
    bool IsBusy = true;

    /// Call it while the screen is shown. Without a killer there is no card.
    void Init(const Ship* killer, bool forRespawn);
    void OnBattleFinished() { spectate->SetInteractable(false); }
    void Reward();

protected:
    void OnSpawn() override;

private:
    void ShowKiller(const Ship& killer);
    Routine CountDown();
};

void Lay(UIDeath& screen, Node& root);

}  // namespace Quorvane

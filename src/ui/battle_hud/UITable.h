#pragma once

#include "core/components/BaseUI.h"
#include "platform/widgets/AllWidgets.h"

namespace Quorvane {

class Player;
class Ship;

/// One participant's row of the score table.
class UITableItem : public BaseUI {
public:
    // Set by the layout.
    Ref<Node> player;
    Ref<Image> imageSelf, imageRank, imageDead, imageShip;
    Ref<Text> textRank, textName, textShip, textKills, textDamage;

    /// Null for an empty row.
    Quorvane::Ship* Ship() const { return _ship.Get(); }
    /// Null too once the ship has been despawned.
    Player* Participant() const;

    void Init(Quorvane::Ship& ship);
    void Deinit();
    void Clear();

private:
    /// From 0. A bot's is drawn anew each time.
    static int ShipRank(const Quorvane::Ship& ship);
    void StatsChanged(Quorvane::Ship* changed, int damage, int kills);
    void ShowScore(const Player& participant);

    Ref<Quorvane::Ship> _ship;
    bool _isSubscribed = false;
};

/// Both sides of the battle, each in the order of the damage done, which it keeps while it is shown.
class UITable : public BaseUI {
public:
    // Set by the layout. Each box holds a row for every player of the largest side.
    Ref<Text> teamBest, enemyBest;
    Ref<Node> boxTeam, boxEnemy;

    void ShowPlayersStats();

protected:
    void OnSpawn() override;
    void OnShow() override;
    void OnHide() override;

private:
    using Rows = std::vector<Ref<UITableItem>>;

    void OnStatsChange(Ship* ship, int damage, int kills);
    static bool IsOutOfPlace(const Rows& side, const Player& participant);

    Rows _team, _enemy;
};

void Lay(UITable& table, Node& root);

}  // namespace Quorvane

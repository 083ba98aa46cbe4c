/*
 * Fills a reward cell's fields with widgets made under one root; the kind icons start hidden, so
 * none shows until one of the cell's setters picks it.
 */
#include "ui/port/UIRewardItem.h"
#include "ui/theme/Theme.h"

namespace Quorvane {

void Lay(UIRewardItem& cell, Node& root) {
    Theme::AsCard(root).MinWidth(180).Justify(Align::Center);
    const auto kind = [&](Sprite sprite) { return Theme::Icon(root, std::move(sprite), 112).Hidden(); };
    cell.slot = kind("queue_slot");
    // No sprite yet: the picture depends on the id that SetShip gets.
    cell.ship = kind({}).Size(200, 140);
    cell.wood = kind("wood");
    cell.sparePart = kind("spare_part");
    cell.exp = kind("experience");
    cell.moneySilver = kind("silver");
    cell.moneyGold = kind("gold");
    cell.moneyPoints = kind("point");
    cell.chestSilver = kind("silver_chest");
    cell.value = Theme::Number(root);
    cell.colorNormal = Theme::Colors::Parchment;
    cell.colorPrem = Theme::Colors::Gold;
}

}  // namespace Quorvane

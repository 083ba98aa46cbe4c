#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the shop's goods.
namespace Moravel::DataAccess::Contracts::Orders {

using Price = KindAmount;
using RewardCorsair = ReferenceAmount;
using Reward = KindAmount;

struct Corsair {
    std::optional<Contracts::Orders::Price> Price;
    std::optional<RewardCorsair> Reward;
    JSON_MEMBERS(Price, Reward)
};

struct PriceGoldPack {
    String Product;
    String Type;
    JSON_MEMBERS(Product, Type)
};

struct GoldPack {
    std::optional<PriceGoldPack> Price;
    std::optional<Contracts::Orders::Reward> Reward;
    JSON_MEMBERS(Price, Reward)
};

struct Order {
    std::optional<Contracts::Orders::Price> Price;
    std::optional<Contracts::Orders::Reward> Reward;
    JSON_MEMBERS(Price, Reward)
};

struct Orders {
    String Id;
    int OrderId = 0;
    std::optional<Order> Bombs;
    std::optional<Order> PuffSpeed;
    std::optional<Order> ChestGold;
    std::optional<Order> ChestSilver;
    std::optional<Order> ChestVip;
    std::optional<Corsair> Corsair7;
    std::optional<GoldPack> GoldPack1;
    std::optional<Order> Gungem100;
    std::optional<Order> Gungem20;
    std::optional<Order> Gungem5;
    std::optional<Order> Gungem50;
    std::optional<Order> RepairHull;
    std::optional<Order> RepairSail;
    JSON_MEMBERS_AS(
        "_id, id, bombs, buff_speed, chest_gold, chest_silver, chest_vip, corsair7, gold_pack_1, gungem_100, "
        "gungem_20, gungem_5, gungem_50, repair_hull, repair_sail",
        Id, OrderId, Bombs, PuffSpeed, ChestGold, ChestSilver, ChestVip, Corsair7, GoldPack1, Gungem100, Gungem20,
        Gungem5, Gungem50, RepairHull, RepairSail)
};

}  // namespace Moravel::DataAccess::Contracts::Orders

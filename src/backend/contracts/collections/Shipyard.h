/*
 * Records the purchase terms of ships in one fixed slot per ship number. The type of the slot
 * tells the way of buying: silver, real product, chest, or no price at all. The price types
 * differ, so a caller picks the ship's slot first and then works with the price type that slot
 * has. The slots share one reward type, ShipModel, which lets the granting of a ship be handled
 * alike for all of them.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// One document that says how each ship is bought. It has no ships 12 and 15.
namespace Moravel::DataAccess::Contracts::Shipyard {

using PriceSilver = TypedAmount;
using Reward = ShipModel;

// Has no amount field: a chest price is told by Type and Kind alone, so code that expects a number
// to charge cannot treat it like PriceSilver.
struct PriceChest {
    String Type;
    String Kind;
    JSON_MEMBERS(Type, Kind)
};

// ProductType is a plain int here, so a missing value and a stored 0 look the same. Price in
// Purchases keeps the two apart with an optional.
struct PriceReal {
    String Type;
    int ProductType = 0;
    String Product;
    JSON_MEMBERS(Type, ProductType, Product)
};

// Used by ship 18 alone among the slots below.
struct ShipChestBuy {
    std::optional<PriceChest> Price;
    std::optional<Contracts::Shipyard::Reward> Reward;
    JSON_MEMBERS(Price, Reward)
};

// Leaves out Price altogether, so a missing price is part of the type and not a gap in the data.
// Reward can still be unset and needs its own check. A slot that holds a ShipNullBuy also differs
// from an empty slot, which has no entry for the ship.
struct ShipNullBuy {
    std::optional<Contracts::Shipyard::Reward> Reward;
    JSON_MEMBERS(Reward)
};

// Used for ships 2, 7, 16, 17, 19 to 22, 25 and 31 to 34. Purchases has a ShipN slot for each of
// these numbers.
struct ShipRealBuy {
    std::optional<PriceReal> Price;
    std::optional<Contracts::Shipyard::Reward> Reward;
    JSON_MEMBERS(Price, Reward)
};

// Its price is a TypedAmount from the common header, whereas the chest and real prices are structs
// declared above.
struct ShipSilverBuy {
    std::optional<PriceSilver> Price;
    std::optional<Contracts::Shipyard::Reward> Reward;
    JSON_MEMBERS(Price, Reward)
};

// Has no numeric id beside Id, unlike the root structs of Purchases or Sales. Changing how a ship
// is bought means changing the type of its slot, which also changes the JSON accepted for it and
// breaks code that reads the old price type.
struct Shipyard {
    String Id;
    std::optional<ShipSilverBuy> Ship0Buy;
    std::optional<ShipSilverBuy> Ship1Buy;
    std::optional<ShipRealBuy> Ship2Buy;
    std::optional<ShipSilverBuy> Ship3Buy;
    std::optional<ShipSilverBuy> Ship4Buy;
    std::optional<ShipSilverBuy> Ship5Buy;
    std::optional<ShipSilverBuy> Ship6Buy;
    std::optional<ShipRealBuy> Ship7Buy;
    std::optional<ShipSilverBuy> Ship8Buy;
    std::optional<ShipSilverBuy> Ship9Buy;
    std::optional<ShipSilverBuy> Ship10Buy;
    std::optional<ShipSilverBuy> Ship11Buy;
    // Follows ship 11 directly, so from here on a slot's position no longer equals its ship
    // number. Use the number in the name, not an offset.
    std::optional<ShipSilverBuy> Ship13Buy;
    std::optional<ShipSilverBuy> Ship14Buy;
    std::optional<ShipRealBuy> Ship16Buy;
    std::optional<ShipRealBuy> Ship17Buy;
    // Sits between real-price slots but has the chest type, so a loop or macro over neighbouring
    // slots cannot assume one price type.
    std::optional<ShipChestBuy> Ship18Buy;
    std::optional<ShipRealBuy> Ship19Buy;
    std::optional<ShipRealBuy> Ship20Buy;
    std::optional<ShipRealBuy> Ship21Buy;
    std::optional<ShipRealBuy> Ship22Buy;
    std::optional<ShipSilverBuy> Ship23Buy;
    std::optional<ShipSilverBuy> Ship24Buy;
    std::optional<ShipRealBuy> Ship25Buy;
    std::optional<ShipSilverBuy> Ship26Buy;
    std::optional<ShipSilverBuy> Ship27Buy;
    std::optional<ShipSilverBuy> Ship28Buy;
    std::optional<ShipSilverBuy> Ship29Buy;
    std::optional<ShipSilverBuy> Ship30Buy;
    std::optional<ShipRealBuy> Ship31Buy;
    std::optional<ShipRealBuy> Ship32Buy;
    std::optional<ShipRealBuy> Ship33Buy;
    std::optional<ShipRealBuy> Ship34Buy;
    // From ship 35 up to ship 99 each slot is a ShipNullBuy, 65 in all. Giving one of these ships
    // a price takes a change of its slot type to one of the priced structs, since ShipNullBuy has
    // nowhere to put it.
    std::optional<ShipNullBuy> Ship35Buy;
    std::optional<ShipNullBuy> Ship36Buy;
    std::optional<ShipNullBuy> Ship37Buy;
    std::optional<ShipNullBuy> Ship38Buy;
    std::optional<ShipNullBuy> Ship39Buy;
    std::optional<ShipNullBuy> Ship40Buy;
    std::optional<ShipNullBuy> Ship41Buy;
    std::optional<ShipNullBuy> Ship42Buy;
    std::optional<ShipNullBuy> Ship43Buy;
    std::optional<ShipNullBuy> Ship44Buy;
    std::optional<ShipNullBuy> Ship45Buy;
    std::optional<ShipNullBuy> Ship46Buy;
    std::optional<ShipNullBuy> Ship47Buy;
    std::optional<ShipNullBuy> Ship48Buy;
    std::optional<ShipNullBuy> Ship49Buy;
    std::optional<ShipNullBuy> Ship50Buy;
    std::optional<ShipNullBuy> Ship51Buy;
    std::optional<ShipNullBuy> Ship52Buy;
    std::optional<ShipNullBuy> Ship53Buy;
    std::optional<ShipNullBuy> Ship54Buy;
    std::optional<ShipNullBuy> Ship55Buy;
    std::optional<ShipNullBuy> Ship56Buy;
    std::optional<ShipNullBuy> Ship57Buy;
    std::optional<ShipNullBuy> Ship58Buy;
    std::optional<ShipNullBuy> Ship59Buy;
    std::optional<ShipNullBuy> Ship60Buy;
    std::optional<ShipNullBuy> Ship61Buy;
    std::optional<ShipNullBuy> Ship62Buy;
    std::optional<ShipNullBuy> Ship63Buy;
    std::optional<ShipNullBuy> Ship64Buy;
    std::optional<ShipNullBuy> Ship65Buy;
    std::optional<ShipNullBuy> Ship66Buy;
    std::optional<ShipNullBuy> Ship67Buy;
    std::optional<ShipNullBuy> Ship68Buy;
    std::optional<ShipNullBuy> Ship69Buy;
    std::optional<ShipNullBuy> Ship70Buy;
    std::optional<ShipNullBuy> Ship71Buy;
    std::optional<ShipNullBuy> Ship72Buy;
    std::optional<ShipNullBuy> Ship73Buy;
    std::optional<ShipNullBuy> Ship74Buy;
    std::optional<ShipNullBuy> Ship75Buy;
    std::optional<ShipNullBuy> Ship76Buy;
    std::optional<ShipNullBuy> Ship77Buy;
    std::optional<ShipNullBuy> Ship78Buy;
    std::optional<ShipNullBuy> Ship79Buy;
    std::optional<ShipNullBuy> Ship80Buy;
    std::optional<ShipNullBuy> Ship81Buy;
    std::optional<ShipNullBuy> Ship82Buy;
    std::optional<ShipNullBuy> Ship83Buy;
    std::optional<ShipNullBuy> Ship84Buy;
    std::optional<ShipNullBuy> Ship85Buy;
    std::optional<ShipNullBuy> Ship86Buy;
    std::optional<ShipNullBuy> Ship87Buy;
    std::optional<ShipNullBuy> Ship88Buy;
    std::optional<ShipNullBuy> Ship89Buy;
    std::optional<ShipNullBuy> Ship90Buy;
    std::optional<ShipNullBuy> Ship91Buy;
    std::optional<ShipNullBuy> Ship92Buy;
    std::optional<ShipNullBuy> Ship93Buy;
    std::optional<ShipNullBuy> Ship94Buy;
    std::optional<ShipNullBuy> Ship95Buy;
    std::optional<ShipNullBuy> Ship96Buy;
    std::optional<ShipNullBuy> Ship97Buy;
    std::optional<ShipNullBuy> Ship98Buy;
    std::optional<ShipNullBuy> Ship99Buy;
    // Keys pair with members by position, and both lists skip from 11 to 13 and from 14 to 16.
    // Adding a ship in one list alone would pair the later keys with the wrong members. The string
    // pieces are joined as they stand, so keep the comma and space at the end of each piece:
    // without them ship_7_buy and ship_8_buy would become one key.
    JSON_MEMBERS_AS(
        "_id, ship_0_buy, ship_1_buy, ship_2_buy, ship_3_buy, ship_4_buy, ship_5_buy, ship_6_buy, ship_7_buy, "
        "ship_8_buy, ship_9_buy, ship_10_buy, ship_11_buy, ship_13_buy, ship_14_buy, ship_16_buy, ship_17_buy, "
        "ship_18_buy, ship_19_buy, ship_20_buy, ship_21_buy, ship_22_buy, ship_23_buy, ship_24_buy, ship_25_buy, "
        "ship_26_buy, ship_27_buy, ship_28_buy, ship_29_buy, ship_30_buy, ship_31_buy, ship_32_buy, ship_33_buy, "
        "ship_34_buy, ship_35_buy, ship_36_buy, ship_37_buy, ship_38_buy, ship_39_buy, ship_40_buy, ship_41_buy, "
        "ship_42_buy, ship_43_buy, ship_44_buy, ship_45_buy, ship_46_buy, ship_47_buy, ship_48_buy, ship_49_buy, "
        "ship_50_buy, ship_51_buy, ship_52_buy, ship_53_buy, ship_54_buy, ship_55_buy, ship_56_buy, ship_57_buy, "
        "ship_58_buy, ship_59_buy, ship_60_buy, ship_61_buy, ship_62_buy, ship_63_buy, ship_64_buy, ship_65_buy, "
        "ship_66_buy, ship_67_buy, ship_68_buy, ship_69_buy, ship_70_buy, ship_71_buy, ship_72_buy, ship_73_buy, "
        "ship_74_buy, ship_75_buy, ship_76_buy, ship_77_buy, ship_78_buy, ship_79_buy, ship_80_buy, ship_81_buy, "
        "ship_82_buy, ship_83_buy, ship_84_buy, ship_85_buy, ship_86_buy, ship_87_buy, ship_88_buy, ship_89_buy, "
        "ship_90_buy, ship_91_buy, ship_92_buy, ship_93_buy, ship_94_buy, ship_95_buy, ship_96_buy, ship_97_buy, "
        "ship_98_buy, ship_99_buy",
        Id, Ship0Buy, Ship1Buy, Ship2Buy, Ship3Buy, Ship4Buy, Ship5Buy, Ship6Buy, Ship7Buy, Ship8Buy, Ship9Buy,
        Ship10Buy, Ship11Buy, Ship13Buy, Ship14Buy, Ship16Buy, Ship17Buy, Ship18Buy, Ship19Buy, Ship20Buy, Ship21Buy,
        Ship22Buy, Ship23Buy, Ship24Buy, Ship25Buy, Ship26Buy, Ship27Buy, Ship28Buy, Ship29Buy, Ship30Buy, Ship31Buy,
        Ship32Buy, Ship33Buy, Ship34Buy, Ship35Buy, Ship36Buy, Ship37Buy, Ship38Buy, Ship39Buy, Ship40Buy, Ship41Buy,
        Ship42Buy, Ship43Buy, Ship44Buy, Ship45Buy, Ship46Buy, Ship47Buy, Ship48Buy, Ship49Buy, Ship50Buy, Ship51Buy,
        Ship52Buy, Ship53Buy, Ship54Buy, Ship55Buy, Ship56Buy, Ship57Buy, Ship58Buy, Ship59Buy, Ship60Buy, Ship61Buy,
        Ship62Buy, Ship63Buy, Ship64Buy, Ship65Buy, Ship66Buy, Ship67Buy, Ship68Buy, Ship69Buy, Ship70Buy, Ship71Buy,
        Ship72Buy, Ship73Buy, Ship74Buy, Ship75Buy, Ship76Buy, Ship77Buy, Ship78Buy, Ship79Buy, Ship80Buy, Ship81Buy,
        Ship82Buy, Ship83Buy, Ship84Buy, Ship85Buy, Ship86Buy, Ship87Buy, Ship88Buy, Ship89Buy, Ship90Buy, Ship91Buy,
        Ship92Buy, Ship93Buy, Ship94Buy, Ship95Buy, Ship96Buy, Ship97Buy, Ship98Buy, Ship99Buy)
};

}  // namespace Moravel::DataAccess::Contracts::Shipyard

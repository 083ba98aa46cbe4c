/*
 * Models the store catalogue as plain data that can be turned to and from JSON. Small structs for
 * prices, conditions and rewards are combined into product structs, and one root struct holds a
 * fixed, named slot for each product. The product structs keep both price and reward optional, so
 * a reader has to test the slot, then the price or reward inside it, before using a value. There
 * is no behaviour here beyond the JSON macros, so a rule that ties fields together has to be kept
 * by the code that fills or reads them.
 */
#pragma once

#include "backend/contracts/collections/Common.h"

/// One document with the store products.
namespace Moravel::DataAccess::Contracts::Purchases {

using RewardCurrency = KindAmount;
using ConditionOffer = OfferCondition;
using ConditionPackageShip = ShipModel;
using RewardCorsair = ReferenceAmount;
using RewardOffer = ModelAmount;
using RewardPackage = KindAmount;
using RewardShip = ShipModel;

// Tells how a product is paid for. ProductType is optional, so an absent type stays distinct from
// a stored 0, while Product and Type are plain strings in which absent and empty look alike.
// Shipyard's PriceReal carries the same three fields but with a plain int ProductType, so copying
// from here to there needs a choice for the empty case.
struct Price {
    String Product;
    std::optional<int> ProductType;
    String Type;
    JSON_MEMBERS(Product, ProductType, Type)
};

struct ChestVip {
    // The type is written from Contracts down because the member has the same name. A bare Price
    // would mean the type at first and the member afterwards, which C++ forbids within one class.
    // The same spelling recurs below for the same reason.
    std::optional<Contracts::Purchases::Price> Price;
    std::optional<RewardCurrency> Reward;
    JSON_MEMBERS(Price, Reward)
};

// Groups conditions under one Type string. An empty Conditions list is a valid value of this
// struct, so code that walks it must cope with zero entries.
struct ConditionOfferList {
    List<ConditionOffer> Conditions;
    String Type;
    JSON_MEMBERS(Conditions, Type)
};

// Has the same shape as ConditionOfferList, but its entries are ShipModel instead of
// OfferCondition, so the two lists cannot be exchanged.
struct ConditionPackageShipList {
    List<ConditionPackageShip> Conditions;
    String Type;
    JSON_MEMBERS(Conditions, Type)
};

// Adds Bonus and Sort to the price and reward pair. Both default to 0, so after loading, a product
// without a bonus and one with a bonus of 0 look the same.
struct Corsair {
    int Bonus = 0;
    std::optional<Contracts::Purchases::Price> Price;
    std::optional<RewardCorsair> Reward;
    int Sort = 0;
    JSON_MEMBERS(Bonus, Price, Reward, Sort)
};

// Serves the Gold and the Silver slots alike. The struct has no field of its own for the currency,
// so the kind has to be read from Reward, which is a KindAmount, or from the slot the product sits
// in.
struct Currency {
    std::optional<Contracts::Purchases::Price> Price;
    std::optional<RewardCurrency> Reward;
    int Sort = 0;
    JSON_MEMBERS(Price, Reward, Sort)
};

// Lets one product grant several things at once. Offer and PackageShip both use this type, so a
// field added here changes the JSON of both.
struct RewardOfferList {
    List<RewardOffer> Rewards;
    String Type;
    JSON_MEMBERS(Rewards, Type)
};

// Combines one optional condition with a list of rewards. Condition is a single OfferCondition and
// not a list, so it is read directly, whereas the rewards lie one level deeper, in
// Reward->Rewards, once Reward is known to be set.
struct Offer {
    int Bonus = 0;
    std::optional<ConditionOffer> Condition;
    std::optional<Contracts::Purchases::Price> Price;
    std::optional<RewardOfferList> Reward;
    int Sort = 0;
    String Template;
    JSON_MEMBERS(Bonus, Condition, Price, Reward, Sort, Template)
};

// Mirrors RewardOfferList with KindAmount entries in place of ModelAmount. RewardPackage and
// RewardCurrency are aliases of that same KindAmount, so the compiler will not tell them apart and
// functions cannot be overloaded on them.
struct RewardPackageList {
    List<RewardPackage> Rewards;
    String Type;
    JSON_MEMBERS(Rewards, Type)
};

// Has the fields of Offer without Condition, and its reward list is RewardPackageList. Code
// written for an Offer reward therefore does not fit a Package reward.
struct Package {
    int Bonus = 0;
    std::optional<Contracts::Purchases::Price> Price;
    std::optional<RewardPackageList> Reward;
    int Sort = 0;
    String Template;
    JSON_MEMBERS(Bonus, Price, Reward, Sort, Template)
};

// Differs from Package in two ways: it has a Condition, which is a ShipModel, and it takes its
// rewards from RewardOfferList, not from RewardPackageList.
struct PackageShip {
    int Bonus = 0;
    std::optional<ConditionPackageShip> Condition;
    std::optional<Contracts::Purchases::Price> Price;
    std::optional<RewardOfferList> Reward;
    int Sort = 0;
    String Template;
    JSON_MEMBERS(Bonus, Condition, Price, Reward, Sort, Template)
};

// Value is a bare int without a unit in its type. It starts at 0, so a reward that was never
// filled in reads as zero of whatever Type says.
struct RewardPremium {
    String Type;
    int Value = 0;
    JSON_MEMBERS(Type, Value)
};

struct Premium {
    std::optional<Contracts::Purchases::Price> Price;
    std::optional<RewardPremium> Reward;
    int Sort = 0;
    JSON_MEMBERS(Price, Reward, Sort)
};

// Names a Model next to Type and Value, so the reward itself says which model the amount belongs
// to, apart from the slot name in the root struct.
struct RewardSparepartprices {
    String Model;
    String Type;
    int Value = 0;
    JSON_MEMBERS(Model, Type, Value)
};

// Has no Sort field, unlike Currency or Premium, so a display order for ships has to come from
// somewhere other than this struct. ChestVip and Sparepartprices are alike in this.
struct Ship {
    std::optional<Contracts::Purchases::Price> Price;
    std::optional<RewardShip> Reward;
    JSON_MEMBERS(Price, Reward)
};

struct Sparepartprices {
    std::optional<Contracts::Purchases::Price> Price;
    std::optional<RewardSparepartprices> Reward;
    JSON_MEMBERS(Price, Reward)
};

// Each product is a separate member and not an entry in a map, so a new product takes three edits:
// the member, its key in the string below, and its place in the argument list. A slot that is not
// set means the document has no such product, which differs from a product whose Price is missing.
struct Purchases {
    String Id;
    // Stored under the key id, while Id above is stored under _id. The two are separate values of
    // different types and must not be swapped.
    int PurchaseId = 0;
    // The path starts at Contracts because inside this namespace the plain name Purchases means
    // this struct, not the namespace that holds ChestVip.
    std::optional<Contracts::Purchases::ChestVip> ChestVip;
    std::optional<Corsair> Corsair1;
    std::optional<Corsair> Corsair2;
    // Digits in these names are part of the key and are not padded alike: Gold07 is gold_07, while
    // Gold71 is gold_71. Gold14 and Gold142 are different products of the same type, so a mix-up
    // between them still compiles.
    std::optional<Currency> Gold07;
    std::optional<Currency> Gold14;
    std::optional<Currency> Gold142;
    std::optional<Currency> Gold213;
    std::optional<Currency> Gold71;
    std::optional<Offer> Offer01;
    std::optional<Offer> Offer02;
    std::optional<Offer> Offer03;
    std::optional<Offer> Offer04;
    std::optional<Offer> OfferShip32;
    std::optional<Offer> OfferShip33;
    std::optional<Offer> OfferShip34;
    // The key is offer_day03, with no underscore before the number, whereas OfferShip32 becomes
    // offer_ship_32. The keys therefore cannot be worked out from the member names by one rule.
    std::optional<Offer> OfferDay03;
    std::optional<Package> PackageChestsGold;
    std::optional<Package> PackageConsumables;
    std::optional<Package> PackageMoney;
    // The PackageShip slots cover ships 2, 7, 16, 17 and 31 to 34. Declaration order carries no
    // ranking; Sort inside each product is the field for that.
    std::optional<PackageShip> PackageShip16;
    std::optional<PackageShip> PackageShip31;
    std::optional<PackageShip> PackageShip32;
    std::optional<PackageShip> PackageShip33;
    std::optional<PackageShip> PackageShip34;
    std::optional<PackageShip> PackageShip17;
    std::optional<PackageShip> PackageShip2;
    std::optional<PackageShip> PackageShip7;
    std::optional<Premium> Premium30;
    std::optional<Premium> Premium7;
    // The 13 ship numbers in this group are the same 13 that the Shipyard document types as
    // ShipRealBuy. Moving a ship to or from a real price touches both documents.
    std::optional<Ship> Ship16;
    std::optional<Ship> Ship17;
    std::optional<Ship> Ship19;
    std::optional<Ship> Ship2;
    std::optional<Ship> Ship20;
    std::optional<Ship> Ship21;
    std::optional<Ship> Ship22;
    std::optional<Ship> Ship25;
    std::optional<Ship> Ship31;
    std::optional<Ship> Ship32;
    std::optional<Ship> Ship33;
    std::optional<Ship> Ship34;
    std::optional<Ship> Ship7;
    // Uses the same five number suffixes as the Gold slots and the same Currency type, so code for
    // one group can handle the other.
    std::optional<Currency> Silver07;
    std::optional<Currency> Silver14;
    std::optional<Currency> Silver142;
    std::optional<Currency> Silver213;
    std::optional<Currency> Silver71;
    // Is an ordinary Offer despite its separate name, so it has the same Condition, Reward and
    // Sort handling as Offer01.
    std::optional<Offer> StarterKit;
    // The medium group has 32 slots, for ships 0 to 34 without 1, 12 and 15. They are not in
    // numeric order, so look a slot up by name and never by counting from the first.
    std::optional<Sparepartprices> SparepartpricesMediumShip24;
    std::optional<Sparepartprices> SparepartpricesMediumShip0;
    std::optional<Sparepartprices> SparepartpricesMediumShip10;
    std::optional<Sparepartprices> SparepartpricesMediumShip17;
    std::optional<Sparepartprices> SparepartpricesMediumShip23;
    std::optional<Sparepartprices> SparepartpricesMediumShip25;
    std::optional<Sparepartprices> SparepartpricesMediumShip28;
    std::optional<Sparepartprices> SparepartpricesMediumShip2;
    std::optional<Sparepartprices> SparepartpricesMediumShip3;
    std::optional<Sparepartprices> SparepartpricesMediumShip4;
    std::optional<Sparepartprices> SparepartpricesMediumShip19;
    std::optional<Sparepartprices> SparepartpricesMediumShip11;
    std::optional<Sparepartprices> SparepartpricesMediumShip22;
    std::optional<Sparepartprices> SparepartpricesMediumShip29;
    std::optional<Sparepartprices> SparepartpricesMediumShip26;
    std::optional<Sparepartprices> SparepartpricesMediumShip5;
    std::optional<Sparepartprices> SparepartpricesMediumShip6;
    std::optional<Sparepartprices> SparepartpricesMediumShip7;
    std::optional<Sparepartprices> SparepartpricesMediumShip13;
    std::optional<Sparepartprices> SparepartpricesMediumShip20;
    std::optional<Sparepartprices> SparepartpricesMediumShip27;
    std::optional<Sparepartprices> SparepartpricesMediumShip30;
    std::optional<Sparepartprices> SparepartpricesMediumShip21;
    std::optional<Sparepartprices> SparepartpricesMediumShip8;
    std::optional<Sparepartprices> SparepartpricesMediumShip9;
    std::optional<Sparepartprices> SparepartpricesMediumShip14;
    std::optional<Sparepartprices> SparepartpricesMediumShip18;
    std::optional<Sparepartprices> SparepartpricesMediumShip31;
    std::optional<Sparepartprices> SparepartpricesMediumShip33;
    std::optional<Sparepartprices> SparepartpricesMediumShip32;
    std::optional<Sparepartprices> SparepartpricesMediumShip16;
    std::optional<Sparepartprices> SparepartpricesMediumShip34;
    // Repeats the ship numbers of the medium group in the same order. A ship added to one group
    // needs its own member and key in the other if both sizes are to be sold.
    std::optional<Sparepartprices> SparepartpricesFullShip24;
    std::optional<Sparepartprices> SparepartpricesFullShip0;
    std::optional<Sparepartprices> SparepartpricesFullShip10;
    std::optional<Sparepartprices> SparepartpricesFullShip17;
    std::optional<Sparepartprices> SparepartpricesFullShip23;
    std::optional<Sparepartprices> SparepartpricesFullShip25;
    std::optional<Sparepartprices> SparepartpricesFullShip28;
    std::optional<Sparepartprices> SparepartpricesFullShip2;
    std::optional<Sparepartprices> SparepartpricesFullShip3;
    std::optional<Sparepartprices> SparepartpricesFullShip4;
    std::optional<Sparepartprices> SparepartpricesFullShip19;
    std::optional<Sparepartprices> SparepartpricesFullShip11;
    std::optional<Sparepartprices> SparepartpricesFullShip22;
    std::optional<Sparepartprices> SparepartpricesFullShip29;
    std::optional<Sparepartprices> SparepartpricesFullShip26;
    std::optional<Sparepartprices> SparepartpricesFullShip5;
    std::optional<Sparepartprices> SparepartpricesFullShip6;
    std::optional<Sparepartprices> SparepartpricesFullShip7;
    std::optional<Sparepartprices> SparepartpricesFullShip13;
    std::optional<Sparepartprices> SparepartpricesFullShip20;
    std::optional<Sparepartprices> SparepartpricesFullShip27;
    std::optional<Sparepartprices> SparepartpricesFullShip30;
    std::optional<Sparepartprices> SparepartpricesFullShip21;
    std::optional<Sparepartprices> SparepartpricesFullShip8;
    std::optional<Sparepartprices> SparepartpricesFullShip9;
    std::optional<Sparepartprices> SparepartpricesFullShip14;
    std::optional<Sparepartprices> SparepartpricesFullShip18;
    std::optional<Sparepartprices> SparepartpricesFullShip31;
    std::optional<Sparepartprices> SparepartpricesFullShip33;
    std::optional<Sparepartprices> SparepartpricesFullShip32;
    std::optional<Sparepartprices> SparepartpricesFullShip16;
    std::optional<Sparepartprices> SparepartpricesFullShip34;
    // Keys and members are matched by position: gold_14 is the seventh key and Gold14 the seventh
    // argument. A name put into one list alone shifts the pairs after it, and two swapped keys
    // still compile. The string is built from adjacent literals that C++ joins without a
    // separator, so each piece but the last must end in a comma and a space, or offer_02 and
    // offer_03 would merge into one key.
    JSON_MEMBERS_AS(
        "_id, id, chest_vip, corsair_1, corsair_2, gold_07, gold_14, gold_142, gold_213, gold_71, offer_01, offer_02, "
        "offer_03, offer_04, offer_ship_32, offer_ship_33, offer_ship_34, offer_day03, package_chests_gold, "
        "package_consumables, package_money, package_ship_16, package_ship_31, package_ship_32, package_ship_33, "
        "package_ship_34, package_ship_17, package_ship_2, package_ship_7, premium_30, premium_7, ship_16, ship_17, "
        "ship_19, ship_2, ship_20, ship_21, ship_22, ship_25, ship_31, ship_32, ship_33, ship_34, ship_7, silver_07, "
        "silver_14, silver_142, silver_213, silver_71, starter_kit, sparepartprices_medium_ship_24, "
        "sparepartprices_medium_ship_0, sparepartprices_medium_ship_10, sparepartprices_medium_ship_17, "
        "sparepartprices_medium_ship_23, sparepartprices_medium_ship_25, sparepartprices_medium_ship_28, "
        "sparepartprices_medium_ship_2, sparepartprices_medium_ship_3, sparepartprices_medium_ship_4, "
        "sparepartprices_medium_ship_19, sparepartprices_medium_ship_11, sparepartprices_medium_ship_22, "
        "sparepartprices_medium_ship_29, sparepartprices_medium_ship_26, sparepartprices_medium_ship_5, "
        "sparepartprices_medium_ship_6, sparepartprices_medium_ship_7, sparepartprices_medium_ship_13, "
        "sparepartprices_medium_ship_20, sparepartprices_medium_ship_27, sparepartprices_medium_ship_30, "
        "sparepartprices_medium_ship_21, sparepartprices_medium_ship_8, sparepartprices_medium_ship_9, "
        "sparepartprices_medium_ship_14, sparepartprices_medium_ship_18, sparepartprices_medium_ship_31, "
        "sparepartprices_medium_ship_33, sparepartprices_medium_ship_32, sparepartprices_medium_ship_16, "
        "sparepartprices_medium_ship_34, sparepartprices_full_ship_24, sparepartprices_full_ship_0, "
        "sparepartprices_full_ship_10, sparepartprices_full_ship_17, sparepartprices_full_ship_23, "
        "sparepartprices_full_ship_25, sparepartprices_full_ship_28, sparepartprices_full_ship_2, "
        "sparepartprices_full_ship_3, sparepartprices_full_ship_4, sparepartprices_full_ship_19, "
        "sparepartprices_full_ship_11, sparepartprices_full_ship_22, sparepartprices_full_ship_29, "
        "sparepartprices_full_ship_26, sparepartprices_full_ship_5, sparepartprices_full_ship_6, "
        "sparepartprices_full_ship_7, sparepartprices_full_ship_13, sparepartprices_full_ship_20, "
        "sparepartprices_full_ship_27, sparepartprices_full_ship_30, sparepartprices_full_ship_21, "
        "sparepartprices_full_ship_8, sparepartprices_full_ship_9, sparepartprices_full_ship_14, "
        "sparepartprices_full_ship_18, sparepartprices_full_ship_31, sparepartprices_full_ship_33, "
        "sparepartprices_full_ship_32, sparepartprices_full_ship_16, sparepartprices_full_ship_34",
        Id, PurchaseId, ChestVip, Corsair1, Corsair2, Gold07, Gold14, Gold142, Gold213, Gold71, Offer01, Offer02,
        Offer03, Offer04, OfferShip32, OfferShip33, OfferShip34, OfferDay03, PackageChestsGold, PackageConsumables,
        PackageMoney, PackageShip16, PackageShip31, PackageShip32, PackageShip33, PackageShip34, PackageShip17,
        PackageShip2, PackageShip7, Premium30, Premium7, Ship16, Ship17, Ship19, Ship2, Ship20, Ship21, Ship22, Ship25,
        Ship31, Ship32, Ship33, Ship34, Ship7, Silver07, Silver14, Silver142, Silver213, Silver71, StarterKit,
        SparepartpricesMediumShip24, SparepartpricesMediumShip0, SparepartpricesMediumShip10,
        SparepartpricesMediumShip17, SparepartpricesMediumShip23, SparepartpricesMediumShip25,
        SparepartpricesMediumShip28, SparepartpricesMediumShip2, SparepartpricesMediumShip3, SparepartpricesMediumShip4,
        SparepartpricesMediumShip19, SparepartpricesMediumShip11, SparepartpricesMediumShip22,
        SparepartpricesMediumShip29, SparepartpricesMediumShip26, SparepartpricesMediumShip5,
        SparepartpricesMediumShip6, SparepartpricesMediumShip7, SparepartpricesMediumShip13,
        SparepartpricesMediumShip20, SparepartpricesMediumShip27, SparepartpricesMediumShip30,
        SparepartpricesMediumShip21, SparepartpricesMediumShip8, SparepartpricesMediumShip9,
        SparepartpricesMediumShip14, SparepartpricesMediumShip18, SparepartpricesMediumShip31,
        SparepartpricesMediumShip33, SparepartpricesMediumShip32, SparepartpricesMediumShip16,
        SparepartpricesMediumShip34, SparepartpricesFullShip24, SparepartpricesFullShip0, SparepartpricesFullShip10,
        SparepartpricesFullShip17, SparepartpricesFullShip23, SparepartpricesFullShip25, SparepartpricesFullShip28,
        SparepartpricesFullShip2, SparepartpricesFullShip3, SparepartpricesFullShip4, SparepartpricesFullShip19,
        SparepartpricesFullShip11, SparepartpricesFullShip22, SparepartpricesFullShip29, SparepartpricesFullShip26,
        SparepartpricesFullShip5, SparepartpricesFullShip6, SparepartpricesFullShip7, SparepartpricesFullShip13,
        SparepartpricesFullShip20, SparepartpricesFullShip27, SparepartpricesFullShip30, SparepartpricesFullShip21,
        SparepartpricesFullShip8, SparepartpricesFullShip9, SparepartpricesFullShip14, SparepartpricesFullShip18,
        SparepartpricesFullShip31, SparepartpricesFullShip33, SparepartpricesFullShip32, SparepartpricesFullShip16,
        SparepartpricesFullShip34)
};

}  // namespace Moravel::DataAccess::Contracts::Purchases

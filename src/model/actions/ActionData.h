#pragma once

#include <optional>

#include "model/json/Json.h"

namespace Moravel::Models {

/// The parameters of a player action: a record whose members travel as a list, in the order of its member list.
/// This bare one is the empty list.
struct ActionData {
    JSON_MEMBERS()
};

template <class Data>
std::vector<JsonValue> GetParams(const Data& data) {
    std::vector<JsonValue> parameters;
    data.VisitJsonMembers([&](const auto&... members) { (parameters.push_back(Json::FromObject(members)), ...); });
    return parameters;
}

namespace ActionPaths {
inline constexpr char UpgradePart[] = "/ships/upgrade/upgrade_part";
inline constexpr char UpgradeWeapon[] = "/ships/upgrade/upgrade_weapon";
inline constexpr char InstallPart[] = "/ships/part/install_part";
inline constexpr char BuyPremiumPart[] = "/ships/part/buy_premium";
inline constexpr char BuySkin[] = "/skins/buy_skin";
inline constexpr char InstallSkin[] = "/skins/install_skin";
inline constexpr char ChangeCurrentShip[] = "/change_current_ship";
inline constexpr char BuyItem[] = "/market/buy_item";
inline constexpr char OpenChest[] = "/chests/open";
inline constexpr char BuyOffer[] = "/offers/buy";
inline constexpr char TakeDaily[] = "/awards/daily/take";
inline constexpr char ApplyBattleResult[] = "/battle/apply_result";
inline constexpr char ChangeName[] = "/change_name";
inline constexpr char ApplyMessages[] = "/apply_messages";
inline constexpr char InitTops[] = "/tops/init";
inline constexpr char EnterTops[] = "/tops/enter";
inline constexpr char CheckAchievements[] = "/achievements/check";

inline std::string TakeReward(std::string_view rewardType) {
    return "/awards/" + std::string(rewardType) + "/take";
}
inline std::string CommercialView(std::string_view type) {
    return "/awards/" + std::string(type) + "/view";
}
}  // namespace ActionPaths

struct UpgradePartActionData {
    int shipId = 0;
    std::string partName;  // "hull", "sail" or "handweel".
    JSON_MEMBERS(shipId, partName)
};

struct UpgradeWeaponActionData {
    int shipId = 0;
    std::string weaponType;    // "main" or "support".
    std::string weaponKalibr;  // One of Calibres.
    std::string weaponChar;    // One of WeaponChars.
    JSON_MEMBERS(shipId, weaponType, weaponKalibr, weaponChar)
};

struct PartActionData {
    int shipId = 0;
    std::string position;  // "main" or "support".
    std::string caliber;
    JSON_MEMBERS(shipId, position, caliber)
};

struct SkinActionData {
    int shipId = 0;
    std::string kindName;  // A SkinKind.
    int skinIdx = 0;
    JSON_MEMBERS(shipId, kindName, skinIdx)
};

struct ChangeCurrentShipActionData {
    int shipId = 0;
    JSON_MEMBERS(shipId)
};

struct BuyItemActionData {
    std::string shopName;  // One of ShopNames.
    std::string itemName;
    JSON_MEMBERS(shopName, itemName)
};

struct OpenChestActionData {
    std::string chestName;
    bool force = false;  // Open it even when its price cannot be paid.
    JSON_MEMBERS(chestName, force)
};

struct BuyOfferActionData {
    std::string offerId;
    JSON_MEMBERS(offerId)
};

struct TakeDailyActionData {
    bool commercial = false;  // The advert that doubles the gift was watched.
    int dailyId = 0;
    JSON_MEMBERS(commercial, dailyId)
};

struct ApplyBattleResultData {
    bool commercialViewed = false;
    bool isCoreTutorial = false;  // A tutorial battle earns no win bonus.
    JSON_MEMBERS(commercialViewed, isCoreTutorial)
    /// Sent third when set: the battle whose result this pays, by the name that the game gave it before it began.
    /// Only that one is paid, and those stored without a name; without it, every stored result is paid on these terms.
    std::optional<std::string> battle;
    /// Not sent: false for a request that named neither, whose battles are paid at 1, premium or not.
    bool anyGiven = true;
};

struct ChangeNameActionData {
    std::string newName;
    JSON_MEMBERS(newName)
};

struct TopsActionData {
    std::string topName;
    JSON_MEMBERS(topName)
};

struct CheckAchievementsActionData {
    std::string achievementName;
    JSON_MEMBERS(achievementName)
};

}  // namespace Moravel::Models

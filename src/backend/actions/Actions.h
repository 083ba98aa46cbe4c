#pragma once

#include "backend/actions/ActionBase.h"
#include "model/actions/ActionData.h"

// The player actions. Their rules are in model/actions/ActionRules.h, which the backend runs too.
namespace Quorvane {

/// Starts a timed upgrade of hull, sails or wheel, or finishes the running one at once.
struct UpgradePartAction final : ActionBase {
    UpgradePartAction(Models::PlayerData& player, const Models::UpgradePartActionData& data);
};

/// Pays for an attempt at a gun upgrade; the backend rolls whether it takes.
struct UpgradeWeaponAction final : ActionBase {
    UpgradeWeaponAction(Models::PlayerData& player, const Models::UpgradeWeaponActionData& data);
};

struct InstallPartAction final : ActionBase {
    InstallPartAction(Models::PlayerData& player, const Models::PartActionData& data);
};

struct BuyPremiumPartAction final : ActionBase {
    BuyPremiumPartAction(Models::PlayerData& player, const Models::PartActionData& data);
};

struct BuySkinAction final : ActionBase {
    BuySkinAction(Models::PlayerData& player, const Models::SkinActionData& data);
};

struct InstallSkinAction final : ActionBase {
    InstallSkinAction(Models::PlayerData& player, const Models::SkinActionData& data);
};

/// The backend rolls the prize.
struct OpenChestAction final : ActionBase {
    OpenChestAction(Models::PlayerData& player, const Models::OpenChestActionData& data);
};

/// Has no local rule: the caller applies the `Result` of the backend's answer.
struct BuyOfferAction final : ActionBase {
    BuyOfferAction(Models::PlayerData& player, const Models::BuyOfferActionData& data);
};

struct TakeDailyAction final : ActionBase {
    TakeDailyAction(Models::PlayerData& player, const Models::TakeDailyActionData& data);
};

struct ChangeNameAction final : ActionBase {
    ChangeNameAction(Models::PlayerData& player, const Models::ChangeNameActionData& data);
};

/// Runs its rule whatever the backend answers.
struct InitTopsAction final : ActionBase {
    InitTopsAction(Models::PlayerData& player, const Models::TopsActionData& data);
};

/// Runs its rule whatever the backend answers.
struct EnterTopsAction final : ActionBase {
    EnterTopsAction(Models::PlayerData& player, const Models::TopsActionData& data);
};

/// Changes the document and calls back at once; the backend is told, but not waited for.
struct ChangeCurrentShipAction final : ActionBase {
    ChangeCurrentShipAction(Models::PlayerData& player, const Models::ChangeCurrentShipActionData& data);
    void Execute(Backend& backend, ActionCallback callback, bool showWaitUi) const override;
};

class BuyItemAction final : public ActionBase {
public:
    /// With `forShards` nothing is sent or paid: the item is only added to the game's copy of the document.
    BuyItemAction(Models::PlayerData& player, const Models::BuyItemActionData& data, bool forShards = false);
    void Execute(Backend& backend, ActionCallback callback, bool showWaitUi) const override;

private:
    std::string _shopName;
    bool _forShards;
};

struct TakeRewardAction final : ActionBase {
    TakeRewardAction(const std::string& rewardType, Models::PlayerData& player);
};

/// Counts a video that was watched.
struct CommercialViewAction final : ActionBase {
    CommercialViewAction(const std::string& commercialType, Models::PlayerData& player);
};

/// Has the stored battle results paid, and writes the backend's figures into the document.
struct ApplyBattleResult final : ActionBase {
    ApplyBattleResult(Models::PlayerData& player, const Models::ApplyBattleResultData& data);
};

struct ApplyMessagesAction final : ActionBase {
    explicit ApplyMessagesAction(Models::PlayerData& player);
};

/// Sends nothing and never calls back.
struct CheckAchievementsAction final : ActionBase {
    CheckAchievementsAction(Models::PlayerData& player, const Models::CheckAchievementsActionData& data);
    void Execute(Backend&, ActionCallback, bool) const override {}
};

}  // namespace Quorvane

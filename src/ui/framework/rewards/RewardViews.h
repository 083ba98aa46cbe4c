/*
 * Joins reward models with `IRewardView` by inheriting from both, so one object is the data and
 * its own view. `ResourceRewardView` derives its answers from `Value`, `Kind` and `Type`, and the
 * structs built on it override only what differs. Premium, ship and "and" rewards implement the
 * interface directly.
 */
#pragma once

#include "core/Game.h"
#include "core/ModelNames.h"
#include "model/rules/Reward.h"
#include "ui/framework/rewards/IRewardView.h"

namespace Quorvane {

/// Makes the reader of rewards create the views below in place of the plain classes. Harmless when called again.
void RegisterRewardViews();

/// The icon registered under a name; none, with an error in the log, for an unknown one.
Sprite NamedRewardIcon(const std::string& name);

/// What the views of an amount of some kind share.
template <class Model>
struct ResourceRewardView : Model, IRewardView {
    // `this->` is required because the members come from a base that depends on the template
    // parameter; a bare `Value` would not be looked up there.
    int GetValue() const override { return this->Value; }
    // Calls the virtual `GetType()` instead of reading `Type`, so an override in a derived view
    // changes the prefix here too.
    std::string GetFullType() const override { return GetType() + "/" + this->Kind; }
    std::string GetKind() const override { return this->Kind; }
    std::string GetType() const override { return this->Type; }
    Sprite GetIcon() const override { return NamedRewardIcon(this->Kind); }
    std::string GetDescription() const override { return this->Kind; }
    bool GetMultiContains() const override { return true; }
};

struct MoneyRewardView : ResourceRewardView<Models::MoneyReward> {
    // Among money rewards, those of kind "point" alone report that they add up.
    bool GetMultiContains() const override { return Kind == "point"; }
};

struct AmmoRewardView : ResourceRewardView<Models::AmmoReward> {};

struct ConsumableRewardView : ResourceRewardView<Models::ConsumableReward> {
    // Also changes the full type: a `Kind` of "x" gives "consumables/x".
    std::string GetType() const override { return "consumables"; }
};

struct ChestRewardView : ResourceRewardView<Models::ChestReward> {
    // The icon name is the kind with a suffix, so a `Kind` of "x" looks up "x_chest".
    Sprite GetIcon() const override { return NamedRewardIcon(Kind + "_chest"); }
    bool GetMultiContains() const override { return false; }
};

struct PremiumRewardView : Models::PremiumReward, IRewardView {
    /// In seconds.
    int GetValue() const override { return Value; }
    // The type stands in for the kind as well, so all premium rewards with the same `Type` share
    // one full type, whatever their duration.
    std::string GetFullType() const override { return Type; }
    std::string GetKind() const override { return Type; }
    std::string GetType() const override { return Type; }
    Sprite GetIcon() const override { return NamedRewardIcon(Type); }
    std::string GetDescription() const override;
    bool GetMultiContains() const override { return false; }
};

struct ShipBuyRewardView : Models::ShipBuyReward, IRewardView {
    /// The ship's id.
    int GetValue() const override { return Model; }
    // The id keeps different ships apart: `Model` 42 gives "ships/42". The prefix is plural,
    // unlike `GetType()`.
    std::string GetFullType() const override { return "ships/" + std::to_string(Model); }
    std::string GetKind() const override { return "ship"; }
    std::string GetType() const override { return "ship"; }
    Sprite GetIcon() const override;
    std::string GetDescription() const override;
    bool GetMultiContains() const override { return false; }
};

struct AndRewardView : Models::AndReward, IRewardView {
    // The group has no amount, icon or text of its own and answers with neutral values;
    // `UIRewardsList::FixRewards` puts its members in its place.
    int GetValue() const override { return 0; }
    std::string GetFullType() const override { return "and"; }
    std::string GetKind() const override { return "and"; }
    std::string GetType() const override { return "and"; }
    Sprite GetIcon() const override { return {}; }
    std::string GetDescription() const override { return {}; }
    bool GetMultiContains() const override { return false; }
};

}  // namespace Quorvane

/*
 * Connects rewards to their views: the reader is told which view class to create for each type
 * name, and `ViewOf` later finds the view by casting the reward itself. Registration has to come
 * before rewards are read, since a reward created as a plain class has no view to cast to. The
 * view methods that need services are also defined here.
 */
#include "ui/framework/rewards/RewardViews.h"

#include <mutex>

#include "backend/BackendServices.h"
#include "model/CommonData.h"
#include "model/json/Serializers.h"
#include "presentation/PresentationServices.h"
#include "presentation/views/ViewData.h"
#include "ui/framework/widgets/UIAssistent.h"

namespace Quorvane {

void RegisterRewardViews() {
    static std::once_flag registered;
    // Later calls do nothing, and a call from another thread waits until the first has registered
    // every type.
    std::call_once(registered, [] {
        namespace Types = Models::RewardTypes;
        auto& reader = Models::RewardSerializer();
        reader.Register<MoneyRewardView>(Types::Money);
        reader.Register<AmmoRewardView>(Types::Ammo);
        reader.Register<ConsumableRewardView>(Types::Consumable);
        reader.Register<ChestRewardView>(Types::Chest);
        reader.Register<PremiumRewardView>(Types::Premium);
        reader.Register<ShipBuyRewardView>(Types::Ship);
        reader.Register<AndRewardView>(Types::And);
    });
}

const IRewardView* ViewOf(const Models::Reward* reward) {
    return reward ? reward->As<IRewardView>() : nullptr;
}

Sprite NamedRewardIcon(const std::string& name) {
    return PresentationServices::ViewData().GetNamedIcon(name);
}

std::string PremiumRewardView::GetDescription() const {
    return UIAssistent::ConvertSecondsToTimeReduction(Value);
}

Sprite ShipBuyRewardView::GetIcon() const {
    return PresentationServices::ViewData().ShipSpecialIcon(Model);
}

std::string ShipBuyRewardView::GetDescription() const {
    const auto* ship = BackendServices::CommonData().GetShipDataSafe(Model);
    // An id without ship data gives an empty description.
    return ship ? ship->Name : std::string();
}

}  // namespace Quorvane

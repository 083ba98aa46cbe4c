/*
 * Shows the running upgrade in an embedded panel and carries out the skip that the panel asks for.
 * Init copies the data and subscribes to the panel's events, and Hide takes the subscriptions
 * back. A skip passes through UpgradeSkip, which checks the balance, sends the upgrade action and
 * closes the popup in its reply. The end of the countdown closes it too, and both endings refresh
 * the workshop if there is one.
 */
#include "ui/workshop/UpgradeRestrictionPopup.h"

#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/actions/Actions.h"
#include "base/Log.h"
#include "core/CoreServices.h"
#include "core/events/EventsManager.h"
#include "core/localization/Localization.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"
#include "services/analytics/AnalyticsData.h"
#include "ui/UIServices.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/windows/UIDialogWindow.h"
#include "ui/workshop/UIWorkshop.h"

namespace Quorvane {

using namespace Models;

void UpgradeRestrictionPopup::OnCreate() {
    for (const auto& button : {cancelButton, backButton, backgroundButton}) {
        if (button) button->Clicked.Add(this, &UpgradeRestrictionPopup::Close);
    }
}

void UpgradeRestrictionPopup::Init(const UpgradeRestrictionPopupData& data) {
    _data = data;
    upgradePanel->Init(_data.data, _data.stat);
    upgradePanel->PartUpgradeSkip.Add(this, &UpgradeRestrictionPopup::UpgradeSkip);
    upgradePanel->PartUpgradeTimeEnd.Add(this, &UpgradeRestrictionPopup::TimeEnded);
    // A stat without an entry keeps the picture and name it has; the panel is already set up and
    // subscribed by then.
    const auto entry = std::ranges::find(statsData, _data.stat, &StatData::stat);
    if (entry == statsData.end()) return;
    statImage->SetSprite(entry->image);
    upgradePanel->SetStatName(entry->name);
}

// The panel would go on offering a skip, which now would start and charge the next level's upgrade.
void UpgradeRestrictionPopup::TimeEnded() {
    CloseAndRefresh();
}

void UpgradeRestrictionPopup::CloseAndRefresh() {
    Close();
    if (auto& workshop = UIServices::UI().Workshop) workshop->ForceRefresh();
}

void UpgradeRestrictionPopup::UpgradeSkip(const MoneyPrice& price, WorkshopTab mode) {
    const std::string name = GetNode().Name();
    if (!price.Check(BackendServices::PlayerData())) {
        // The balance is looked up just for the log, where a missing one appears as empty text.
        const JsonView balance = BackendServices::PlayerData().Find("money/" + price.Kind);
        Log::Info("{} TrySkipUpgradePart: not enough money! Required = {}, have = {}", name, price.Value,
                  balance.IsNull() ? std::string() : std::to_string(Json::ToObject<int>(balance)));
        // The kind is copied into the callback, because `price` is a reference that may be gone by
        // the time the player follows the link.
        UIServices::UI().DialogWindow->ShowMessageLink(Loc("popup_nomoney_description"), Loc("popup_nomoney_ref"),
                                                       Guard([this, kind = price.Kind] {
                                                           Close();
                                                           UIServices::UI().ShowBank(kind);
                                                       }));
        return;
    }
    const MoravelData* ship = BackendServices::CommonData().GetShipDataSafe(_data.shipId);
    if (!ship) return;
    const std::string partName = UIWorkshop::ModeToString(mode);
    // Built before the action executes, so that the analytics name the level read at the click and
    // not one that the action has already raised.
    const std::string path = Format("skip_upgrade/{0}/{1}/{2}", ship->Name, partName,
                                    _data.data.PartLevelState.GetLevel(BackendServices::PlayerData()));
    UpgradePartAction(BackendServices::PlayerData(), {_data.shipId, partName})
        .Execute(BackendServices::Backend(), Guard([this, path, price, name](const TransactionResult& result) {
                     if (result.Success) {
                         AnalyticsData::ChangeMoney(path, "skip_upgrade", price, name);
                         CoreServices::EventsManager().Raise(EventLogic::SkipUpgradeShipPart);
                     } else {
                         Log::Error("{} TrySkipUpgradePart FAILED: reason = {}, skipUpgradePrice.Value = {}", name,
                                    result.Message, price.Value);
                     }
                     // Runs after a failure as well, so the popup does not stay open on data that
                     // the reply may have made out of date.
                     CloseAndRefresh();
                 }),
                 true);
}

void UpgradeRestrictionPopup::Hide() {
    // Undoes Init while the panel is still there; the node goes last.
    upgradePanel->DeInit();
    upgradePanel->PartUpgradeSkip.Remove(this, &UpgradeRestrictionPopup::UpgradeSkip);
    upgradePanel->PartUpgradeTimeEnd.Remove(this, &UpgradeRestrictionPopup::TimeEnded);
    GetNode().Destroy();
}

}  // namespace Quorvane

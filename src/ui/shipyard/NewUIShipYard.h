#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "base/DateTime.h"
#include "base/Guid.h"
#include "core/ModelNames.h"
#include "core/resources/Assets.h"
#include "model/rest/RestContracts.h"
#include "model/rest/StaticRecords.h"
#include "platform/widgets/AllWidgets.h"
#include "ui/framework/BaseUICloseable.h"

namespace Quorvane {

class NewShipYardSlot;
class NewShipyardLvlUp;
class ShipInYard;
class UIMoneyNewShipyard;

/// The shipyard: ships are built from spare parts, job by job, in a queue that lives on the backend. The screen shows
/// the last answer of the queue and keeps it while hidden, so that the port can read it too.
///
/// Inside the shipyard a ship id of -1 is the wood job and -2 an empty slot.
class NewUIShipYard : public BaseUICloseable {
public:
    using OperationState = Rest::OperationState;
    using QueueOperationState = Rest::QueueOperationState;

    static constexpr int WoodId = -1, EmptyId = -2;
    /// What `GetMyGuid` answers for a ship that the shipyard does not build.
    static const Guid DEFAULT_GUID;
    /// What `GetMyOperationIdWithComplete` answers when no job is finished.
    static const Guid NOT_FOUND_GUID;

    // Set by the layout.
    ObjectTemplate slot, allShipsSlot;
    Ref<NewShipyardLvlUp> lvlUpWindow;
    Ref<UIMoneyNewShipyard> money;
    Ref<Node> parentForProductionSlots, parentForQueueSlots, parentForAllShipsSlots;
    Ref<ScrollView> scrollBarActive, scrollBarPassive, scrollAllShips;
    Ref<Button> moreProduction, moreQueue, toBattle, addWoodToQueueSlot, goToInfo, backButton, backButtonFromInfo;
    Ref<Text> moreProductionPrice, moreQueuePrice, woodCount, workShopLevel, workshopExperience;
    Ref<Image> workshopProgressBar, moreProductionPriceType, moreQueuePriceType, goldIcon, silverIcon;
    Ref<Node> Info, topPanel, contentPanel;

    /// Raised after each successful sync.
    Event<> StaticSynced;
    /// Raised after each answer has been applied: read `LastResponse` again.
    Event<> LastResponseUpdated;

    /// Set by a screen that selects a card itself, so that the screen's own first choice is skipped.
    bool externalActivated = false;
    /// Some job lies in a production slot whose rent has run out.
    bool fromEndedSlotActive = false;
    bool isSyncing = false;
    bool isInited = false;
    /// A rewarded video is on; the battle button waits for it.
    bool isBusy = false;
    /// Rewarded-video views left today.
    int currentViews = 0;
    int currentWorkShopLevel = 0;
    int currentLevel = 0;
    /// The floor's cards, in the order they were made. Read it; the answers rebuild it.
    std::vector<Ref<ShipInYard>> items;

    /// The answer applied before the one being applied now.
    const std::optional<Rest::QueueResponse>& LastResponse() const { return _lastResponse; }
    /// The answer shown.
    const std::optional<Rest::QueueResponse>& Response() const { return _resp; }

    // The queue's requests

    /// Without static shipyard data nothing is sent and `callback` never runs; nor does it after a failure, which
    /// clears `isSyncing` all the same.
    void Sync(std::function<void()> callback = {});
    void Enqueue(int shipId);
    void Enqueue(Guid configId);
    void Dequeue(int shipId);
    void Dequeue(Guid opId);
    /// Skips the job of the slot that was pressed: `operationId` names it.
    void SkipForGold(int shipId, Guid operationId);
    void SkipForAds(int shipId, Guid operationId);
    void ShowAds(std::function<void()> successCallback, int id);
    void SendGoldSkipResultToServer(Guid opId);
    void SendAdvResultToServer(Guid opId);
    void MoreQueueClicked();
    void MoreProductionClicked();
    void RefreshCurrentViews(std::function<void()> callback = {});
    /// Tells the backend once per revision of the game that the queue may need moving to its present form.
    static void Migrate(std::function<void()> callback);

    void RefreshShipyard(const Rest::QueueResponse& response, std::function<void()> callback = {});
    void LvlUpWharf();
    void BuyShip(int shipID, std::optional<int> difshards, std::optional<int> difwood);

    bool blockAllUI() const { return _blockAll; }
    /// Setting it holds the slots' buttons still for 0.3 s.
    void SetBlockAllUI(bool block);
    void TemporaryBlockUI() { SetBlockAllUI(true); }

    // Lookups over the static data and the shown answer

    Guid GetMyGuid(int shipId) const;
    /// Throws for an id that is no job.
    int GetMyId(Guid shipGuid) const;
    Rest::ShipyardPriceResponse GetEnqueuePrice(int shipID) const;
    int GetMySparePartReward(int shipId) const;
    int GetTotalNeededSparePartFromId(int shipId) const;
    int GetCurrentSparePartFromId(int shipId) const;
    std::optional<int> GetRequiredShipyardLevel(int shipId) const;
    std::optional<int> GetCurrentShipyardLevel() const { return currentWorkShopLevel; }
    int GetMyPriceForSkip() const;
    std::optional<TimeSpan> GetMySkipTimeGold() const;
    std::optional<TimeSpan> GetMySkipTimeAdv() const;
    Guid GetMyOperationIdWithComplete(Guid configId) const;
    /// These throw when no operation matches.
    Guid GetMyOperationIdWithState(Guid configId, QueueOperationState state) const;
    Guid GetMyOperationIdWithAnyState(Guid configId, const std::vector<QueueOperationState>& states) const;
    std::vector<Guid> GetMyOperationIdsWithStates(Guid configId, const std::vector<QueueOperationState>& states) const;
    bool CanPlace(int shipID) const;
    bool HasFreeSlots() const;
    void UpdateProgress(Guid guid, int newProgressValue) { _progress[guid] = newProgressValue; }
    /// The job's production time: the wood job's for -1.
    TimeSpan GetDelayTime(int shipId) const;

    // Building the screen from the shown answer

    void ShowShips();
    void CreateShip(int index);
    void RefreshAmounts();
    void SetWorkshopTitleInfo(int lvl, int exp, int neededExp, int prevNeededExp);
    void InitAllShips();
    void InstantiateProcessSlots();
    void InstantiateQueueSlots();
    void TryEnqueueSomething(int shipId);
    void AddWoodToQueueSlot();
    void DestroyTryingFrame();
    void DeselectedAll();
    void TargetFirst();
    void SelectShip(int shipId);
    void ToBattleClicked();
    void WorkShopInfoButtonClicked();

    /// Every finished job before every running one.
    struct ActiveSlotsComparer {
        bool operator()(const OperationState& x, const OperationState& y) const {
            return x.State == QueueOperationState::Complete && y.State != QueueOperationState::Complete;
        }
    };

protected:
    void OnCreate() override;
    void OnSpawn() override;
    void OnShow() override;
    void HandleHardwareBackButton(FlagEventArgs& press) override;

private:
    void CacheStatic();
    const Rest::ShipyardResponse* Static() const;
    const Rest::SparePartResponse& SingleEntry(int shipId) const;
    const Rest::SparePartResponse* FindEntry(int shipId) const;
    void Post(const std::string& path, std::function<void(const std::string&)> onAnswer, std::string failure,
              std::function<void()> onFailure = {});
    /// Lets what waits for the sync go on.
    void SyncFailed();
    /// Whether the answer could be read and `before`, when given, let it be applied.
    bool ApplyAnswer(const std::string& text, std::function<bool(const Rest::QueueResponse&)> before = {});
    /// Buys one more waiting or production slot. `route` is the backend's name for the purchase, `action` the one
    /// analytics knows it by.
    void PayForSlot(const Rest::ShipyardPriceResponse& price, const std::string& route, const std::string& action,
                    std::string failure);
    NewShipYardSlot& AddSlot(Node& parent, int shipId, const OperationState& operation, int priceToSet, bool isEmpty,
                             bool isActive, int neededLvl);
    int ShipOfConfig(Guid configId) const;
    const OperationState* FindOperation(const Rest::QueueResponse& answer, Guid operationId) const;
    /// False when the answer does not hold the operation once, which ends its handling.
    bool ReportSkip(const Rest::QueueResponse& answer, Guid operationId, bool byGold);
    Routine SelectShipRoutine(int shipId);
    std::string ShipName(int shipId) const;
    std::string ScreenName() const { return GetNode().Name(); }

    std::optional<Rest::QueueResponse> _resp, _lastResponse;
    /// Another change of the player crossed the answer being shown, so its balances are not put in the copy's place.
    bool _respCrossed = false;
    std::map<Guid, int> _progress;
    std::shared_ptr<const Rest::WoodResponse> _woodResponseFromStatic;
    std::vector<std::shared_ptr<const Rest::SparePartResponse>> _sparePartsFromStatic;
    bool _blockAll = false;
    int _blockNumber = 0;
    RoutineHandle _selecting;
};

void Lay(NewUIShipYard& screen, Node& root);

}  // namespace Quorvane

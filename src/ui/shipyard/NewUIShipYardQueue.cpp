// The queue's requests, and the application of their answers.

#include "backend/ApiController.h"
#include "backend/Backend.h"
#include "backend/BackendServices.h"
#include "backend/ReadAnswer.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "model/Names.h"
#include "model/PlayerData.h"
#include "platform/storage/Preferences.h"
#include "services/ExternalServices.h"
#include "services/ads/IAds.h"
#include "services/analytics/AnalyticsData.h"
#include "services/tutorial/ITutorialHandler.h"
#include "ui/UIServices.h"
#include "ui/battle_hud/UIAdditionalReward.h"
#include "ui/framework/UIRoot.h"
#include "ui/shipyard/NewShipyardLvlUp.h"
#include "ui/shipyard/NewUIShipYard.h"
#include "ui/shipyard/ShipPurchase.h"
#include "ui/shipyard/UIShipYardStats.h"

namespace Quorvane {

namespace {

using State = Rest::QueueOperationState;

// The preferences key that `Migrate` reads and writes; a different text would make the next start
// migrate again.
constexpr char MigratedBy[] = "MigratedBy";
constexpr float BlockSeconds = 0.3f, BusySeconds = 0.5f;

// The kind's name as the analytics and `Models::MoneyPrice` take it. A value outside the enum
// gives an empty string instead of an error.
std::string PriceKind(Rest::ShipyardPriceTypeResponse type) {
    switch (type) {
        case Rest::ShipyardPriceTypeResponse::Wood: return "wood";
        case Rest::ShipyardPriceTypeResponse::SparePart: return "sparepart";
        case Rest::ShipyardPriceTypeResponse::Experience: return "experience";
        case Rest::ShipyardPriceTypeResponse::Silver: return "silver";
        case Rest::ShipyardPriceTypeResponse::Gold: return "gold";
    }
    return {};
}

Models::MoneyPrice Money(const std::string& kind, int value) {
    return Models::MoneyPrice(kind, value);
}

// An empty result means that the balance is not known. `Enqueue` and `PayForSlot` then let the
// request go out and leave the decision to the server.
std::optional<int> Balance(std::string_view kind) {
    return BackendServices::PlayerData().Read<std::optional<int>>(Models::MoneyPath(kind));
}

// Zero both for no answer at all and for a job without an entry, so `Dequeue` can subtract two
// answers even when there was no earlier one.
int Collected(const std::optional<Rest::QueueResponse>& answer, Guid configId) {
    if (!answer) return 0;
    const auto found = answer->Progress.find(configId);
    return found == answer->Progress.end() ? 0 : found->second;
}

}  // namespace

// Asks for the name only after finding the id in `ShipsMap`; an unknown ship gives an empty name,
// which then ends up in the analytics paths as it is.
std::string NewUIShipYard::ShipName(int shipId) const {
    return BackendServices::CommonData().ShipsMap.contains(shipId) ? BackendServices::Backend().GetShipName(shipId)
                                                                   : std::string();
}

// A block lifts by itself after `BlockSeconds`, whether or not an answer has come, so no caller
// has to lift it, not even one that returns early.
void NewUIShipYard::SetBlockAllUI(bool block) {
    _blockAll = block;
    if (!block) return;
    // Boot's clock runs while this screen is hidden, and it is asked to sync then too.
    Boot::WaitTime(BlockSeconds, *this, [this, number = ++_blockNumber] {
        // Only the timer of the latest block may lift it. With blocks at 0 s and 0.2 s, the first
        // timer fires at 0.3 s, finds number 2 instead of its own 1 and does nothing; the second
        // lifts the block at 0.5 s.
        if (number == _blockNumber) _blockAll = false;
    });
}

// Sends a queue request with an empty body. `onAnswer` gets the raw text, which most callers hand
// to `ApplyAnswer`; `failure` is appended to the logged error, and `onFailure` may be left empty.
void NewUIShipYard::Post(const std::string& path, std::function<void(const std::string&)> onAnswer, std::string failure,
                         std::function<void()> onFailure) {
    // Each answer tells the balances whole, which `RefreshAmounts` puts in the copy's place only when no other change
    // crossed it.
    const auto onFigures = [this, onAnswer = std::move(onAnswer)](const std::string& text, bool crossed) {
        // Must be set before `onAnswer` runs, because that call leads through `RefreshShipyard` to
        // `RefreshAmounts`, which needs the flag of this very answer.
        _respCrossed = crossed;
        if (onAnswer) onAnswer(text);
    };
    BackendServices::Backend().Api().SendPostOfFigures(
        CoreServices::BackendServer() + path, "", Guard(onFigures),
        Guard([failure = std::move(failure), onFailure = std::move(onFailure)](const std::string& error) {
            Log::Error("{}{}", error, failure);
            if (onFailure) onFailure();
        }));
}

// An answer that cannot be read is a failure of its request, and changes nothing.
bool NewUIShipYard::ApplyAnswer(const std::string& text, std::function<bool(const Rest::QueueResponse&)> before) {
    Rest::QueueResponse answer;
    try {
        answer = ParseAnswer<Rest::QueueResponse>(text);
    } catch (const Models::JsonError& error) {
        Log::Error("{}: the shipyard's answer cannot be read: {}", ScreenName(), error.what());
        return false;
    }
    if (before && !before(answer)) return false;
    RefreshShipyard(answer);
    return true;
}

// Without static data nothing is sent. The callback runs only after an answer has been applied, so
// a caller must not count on it after a failure.
void NewUIShipYard::Sync(std::function<void()> callback) {
    if (!Static()) return;
    CacheStatic();
    isSyncing = true;
    SetBlockAllUI(true);
    Post(
        "api/Queue/sync",
        [this, callback = std::move(callback)](const std::string& text) {
            // An answer that the static data cannot show throws halfway through building the screen.
            try {
                if (!ApplyAnswer(text)) return SyncFailed();
            } catch (const std::exception& error) {
                Log::Error("{}: the shipyard's answer cannot be shown: {}", ScreenName(), error.what());
                return SyncFailed();
            }
            // Cleared before the callback and `StaticSynced`, so that their listeners already see
            // the sync as finished.
            isSyncing = false;
            if (callback) callback();
            StaticSynced.Raise();
            // The first successful sync draws the screen a second time, after the `StaticSynced`
            // listeners have run. `std::exchange` sets the flag and returns its old value, so
            // later syncs skip this. The answer is copied because `RefreshShipyard` assigns to
            // `_resp` while it still reads its argument.
            if (!std::exchange(isInited, true) && _resp) RefreshShipyard(Rest::QueueResponse(*_resp));
        },
        " FAIL SYNC ", [this] { SyncFailed(); });
}

// The selection waits for the sync, so a failed one must end the wait too; the next sync may fare better.
void NewUIShipYard::SyncFailed() {
    isSyncing = false;
}

// Rebuilds the whole screen from one answer. `_resp` is replaced at the start, since the drawing
// steps work from it, but `_lastResponse` only near the end, since the purchase and level checks
// need the previous answer until then.
void NewUIShipYard::RefreshShipyard(const Rest::QueueResponse& response, std::function<void()> callback) {
    _resp = response;
    // The old slots and cards go first; otherwise each answer would add another set beside them.
    for (const auto& container : {parentForProductionSlots, parentForQueueSlots, parentForAllShipsSlots}) {
        if (container) container->DestroyChildren();
    }
    items.clear();
    ShowShips();
    _progress = response.Progress;
    RefreshAmounts();
    InitAllShips();
    // The two rows of slots are built only while the screen is shown. A hidden screen still takes
    // over the answer, the amounts and the ships.
    if (GetNode().IsActiveInTree()) {
        InstantiateProcessSlots();
        InstantiateQueueSlots();
    }

    if (response.ShipPurchased && response.ShipId) {
        const int ship = *response.ShipId;
        if (ship == UIServices::SHIPYARD_TUTOR_SHIP_ID) CoreServices::EventsManager().Raise(EventLogic::DequeueFlore);
        const Guid job = GetMyGuid(ship);
        // Counts this ship's jobs in the previous answer, leaving out rejected ones. With no
        // previous answer the count is zero.
        const auto placed = _lastResponse ? std::ranges::count_if(_lastResponse->Operations,
                                                                  [&](const OperationState& operation) {
                                                                      return operation.ConfigId == job &&
                                                                             operation.State != State::Rejected;
                                                                  })
                                          : 0;
        // One job is needed for the ship herself, and the others are surplus. Three jobs with a
        // reward of 20 each give (3 - 1) * 20 = 40; one job or none gives 0, which is passed on as
        // no value at all.
        const int surplus = static_cast<int>(std::max<int64_t>(placed - 1, 0)) * GetMySparePartReward(ship);
        const auto passed = surplus == 0 ? std::nullopt : std::optional(surplus);
        BuyShip(ship, passed, passed);

        const int total = GetTotalNeededSparePartFromId(ship);
        AnalyticsData::WorkshopEvent("buy/ship/" + ShipName(ship), "buy_ship", "SparePart", total,
                                     currentWorkShopLevel);
        // Shards spent go out as a negative number, whereas `Dequeue` reports the shards gained as
        // a positive one.
        AnalyticsData::ChangeShards("buy/ship/" + ShipName(ship), -total, ScreenName(), "buy");
    }
    if (callback) callback();
    // Compared before `_lastResponse` is overwritten, as afterwards the two levels would be equal.
    // The first answer has nothing to compare with and so never counts as a level gained.
    const bool levelUp = _lastResponse && _lastResponse->Level < response.Level;
    _lastResponse = response;
    if (levelUp) LvlUpWharf();
    LastResponseUpdated.Raise();
}

void NewUIShipYard::LvlUpWharf() {
    if (lvlUpWindow && _resp) lvlUpWindow->Init(*this, _resp->Level);
}

// The sync fetches the queue anew after the purchase, and its answer comes back through
// `RefreshShipyard`.
void NewUIShipYard::BuyShip(int shipID, std::optional<int> difshards, std::optional<int> difwood) {
    UIShipYardStats::BuyForEnoughShards(shipID, difshards, difwood);
    Sync();
}

// Entry point for a ship id: checks the balance and the room in the queue, then orders her job by
// its config id. Too little silver opens the dialog and sends nothing.
void NewUIShipYard::Enqueue(int shipId) {
    if (shipId == UIServices::SHIPYARD_TUTOR_SHIP_ID && CoreServices::Require<ITutorialHandler>().IsActive())
        CoreServices::EventsManager().Raise(EventLogic::EnqueueFlore);
    const auto silver = Balance(Models::MoneyKinds::Silver);
    if (silver && *silver < GetEnqueuePrice(shipId).Value) return ShipPurchase::ShowNoMoneyDialog();
    if (CanPlace(shipId)) Enqueue(GetMyGuid(shipId));
}

void NewUIShipYard::Enqueue(Guid configId) {
    SetBlockAllUI(true);
    Post(
        "api/Queue/" + configId.ToString() + "/enqueue",
        [this, configId](const std::string& text) {
            // An answer that cannot be read is no proof that anything was bought.
            if (!ApplyAnswer(text)) return;
            const int ship = GetMyId(configId);
            const auto price = GetEnqueuePrice(ship);
            const std::string kind = PriceKind(price.Type);
            AnalyticsData::WorkshopEvent("buy/ship/" + ShipName(ship), "enqueue", kind, price.Value,
                                         currentWorkShopLevel);
            AnalyticsData::ChangeMoney("order/ship/" + ShipName(ship), "enqueue", Money(kind, price.Value),
                                       ScreenName());
            // While there is still room for the same ship, her job is offered again ten frames
            // later, by which time the slots have been rebuilt from this answer.
            if (CanPlace(ship)) Boot::WaitFrames(10, *this, [this, ship] { TryEnqueueSomething(ship); });
        },
        " FAIL ENQUEUE ");
}

// Picks a completed operation of the ship's job and collects that one.
void NewUIShipYard::Dequeue(int shipId) {
    Dequeue(GetMyOperationIdWithComplete(GetMyGuid(shipId)));
}

void NewUIShipYard::Dequeue(Guid opId) {
    SetBlockAllUI(true);
    if (!_resp) return;
    const auto* done = FindOperation(*_resp, opId);
    // Only an operation that the current answer shows as complete is collected; for an unknown or
    // unfinished one no request is sent.
    if (!done || done->State != State::Complete) return;
    // Copied now, because `_resp` may have been replaced by the time the server answers, and
    // `done` points into it.
    const Guid config = done->ConfigId;
    Post(
        "api/Queue/" + opId.ToString() + "/dequeue",
        [this, config](const std::string& text) {
            ApplyAnswer(text, [this, config](const Rest::QueueResponse& answer) {
                const int ship = ShipOfConfig(config);
                // The gain is the difference between two totals: 55 collected now and 40 in the
                // previous answer give 15. It has to be worked out before `RefreshShipyard`
                // replaces `_lastResponse`.
                const int gained = Collected(answer, config) - Collected(_lastResponse, config);
                AnalyticsData::WorkshopEvent("buy/ship/" + ShipName(ship), "dequeue", "", 0, currentWorkShopLevel);
                AnalyticsData::ChangeShards("buy/ship/" + ShipName(ship), gained, ScreenName(), "dequeue");
                return true;
            });
        },
        " FAIL DEQUEUE ");
}

// The slot names the operation it shows: a ship may have several jobs running, each at its own price.
void NewUIShipYard::SkipForGold(int /*shipId*/, Guid operationId) {
    SendGoldSkipResultToServer(operationId);
}

void NewUIShipYard::SendGoldSkipResultToServer(Guid opId) {
    Post(
        "api/Queue/" + opId.ToString() + "/skipByGold",
        [this, opId](const std::string& text) {
            // An empty text gets its own log line here and never reaches the parser.
            if (text.empty()) {
                return Log::Error("{} SendGoldSkipResultToServer: server answer is empty or null!", ScreenName());
            }
            ApplyAnswer(text,
                        [this, opId](const Rest::QueueResponse& answer) { return ReportSkip(answer, opId, true); });
        },
        " SKIP BY GOLD FAIL ");
}

// Asks for the number of views left before each advertisement, so the decision rests on a fresh
// figure. If that request fails, the callback does not run and no advertisement is shown.
void NewUIShipYard::SkipForAds(int shipId, Guid operationId) {
    RefreshCurrentViews([this, shipId, operationId] {
        if (currentViews > 0) ShowAds([this, operationId] { SendAdvResultToServer(operationId); }, shipId);
    });
}

// Only a finished advertisement runs the callback; every other result is just reported. `isBusy`
// is held until `BusySeconds` after the result, whatever it was.
void NewUIShipYard::ShowAds(std::function<void()> successCallback, int id) {
    isBusy = true;
    ExternalServices::Ads().ShowRewarded(
        Guard([this, successCallback = std::move(successCallback), id](AdShowResult result) {
            if (result == AdShowResult::Finished) {
                successCallback();
            } else {
                AnalyticsData::VideoAdsWatchResult(result, ScreenName() + " Skipped ship id" + std::to_string(id),
                                                   "no_reward", 0);
            }
            Boot::WaitTime(BusySeconds, *this, [this] { isBusy = false; });
        }));
}

void NewUIShipYard::SendAdvResultToServer(Guid opId) {
    Post(
        "api/Queue/" + opId.ToString() + "/skipByAdv",
        [this, opId](const std::string& text) {
            // Fetches the views left again, even when the skip's own answer turns out to be
            // unreadable.
            RefreshCurrentViews();
            ApplyAnswer(text,
                        [this, opId](const Rest::QueueResponse& answer) { return ReportSkip(answer, opId, false); });
        },
        " SKIP BY ADS FAIL ");
}

// A gold skip is money spent, so it goes out as a price, not negated like money received.
bool NewUIShipYard::ReportSkip(const Rest::QueueResponse& answer, Guid operationId, bool byGold) {
    const auto matches = std::ranges::count(answer.Operations, operationId, &OperationState::OperationId);
    if (matches != 1) {
        Log::Error("{}: the skip's answer does not hold its operation once", ScreenName());
        return false;
    }
    const int ship = ShipOfConfig(FindOperation(answer, operationId)->ConfigId);
    Log::Info("Check if shipId is really shipid: shipId = {}, name = {}", ship, ShipName(ship));
    const std::string item = "buy/ship/" + ShipName(ship);
    if (!byGold) {
        AnalyticsData::WorkshopEvent(item, "skip_ad", "", 0, currentWorkShopLevel);
        return true;
    }

    // What was paid is the drop in gold since the previous answer: 120 before and 100 now give 20.
    // With no previous answer it comes to 0.
    const int spent = (_lastResponse ? _lastResponse->Gold : answer.Gold) - answer.Gold;
    AnalyticsData::WorkshopEvent(item, "skip_gold", "gold", spent, currentWorkShopLevel);
    AnalyticsData::ChangeMoney("skip/ship/" + ShipName(ship), "skip_gold", Money(Models::MoneyKinds::Gold, spent),
                               ScreenName());
    return true;
}

void NewUIShipYard::RefreshCurrentViews(std::function<void()> callback) {
    UIAdditionalReward::RequestViews(
        Guard([this, callback = std::move(callback)](const UIAdditionalReward::AdvDailyResponse& answer) {
            currentViews = answer.Foo;
            if (callback) callback();
        }),
        [](const std::string& error) { Log::Error("fail {}", error); });
}

void NewUIShipYard::MoreQueueClicked() {
    if (const auto* yard = Static())
        PayForSlot(yard->BuySlotConfig.Price, "buySlot", "buy_slot", " FAIL BUY PASSIVE SLOTS ");
}

void NewUIShipYard::MoreProductionClicked() {
    const auto* yard = Static();
    // No further production slot is rented while `fromEndedSlotActive` is set.
    if (fromEndedSlotActive || !yard) return;
    PayForSlot(yard->RentSlotConfig.Price, "rentSlot", "rent_slot", " FAIL RENT ACTIVE SLOTS ");
}

// Shared by both slot purchases, which differ in price, route and analytics action. Gold below the
// price opens the dialog and sends nothing.
void NewUIShipYard::PayForSlot(const Rest::ShipyardPriceResponse& price, const std::string& route,
                               const std::string& action, std::string failure) {
    const auto gold = Balance(Models::MoneyKinds::Gold);
    if (gold && *gold < price.Value) return ShipPurchase::ShowNoMoneyDialog();
    Post(
        "api/Queue/" + route,
        [this, price, action](const std::string& text) {
            ApplyAnswer(text, [this, price, action](const Rest::QueueResponse&) {
                const std::string kind = PriceKind(price.Type);
                AnalyticsData::WorkshopEvent("", action, kind, price.Value, currentWorkShopLevel);
                AnalyticsData::ChangeMoney("shipyard/" + action, action, Money(kind, price.Value), ScreenName());
                return true;
            });
        },
        std::move(failure));
}

// Runs the server's migration once for each revision of the program, and the callback after it, or
// at once if this revision is already noted. A missing note reads as 0, so revision 0 counts as
// migrated.
void NewUIShipYard::Migrate(std::function<void()> callback) {
    const int revision = CoreServices::Version().revnum;
    auto& preferences = Host().Get<Preferences>();
    if (revision == preferences.GetInt(MigratedBy, 0)) {
        if (callback) callback();
        return;
    }
    BackendServices::Backend().Api().SendPost(
        CoreServices::BackendServer() + "api/Queue/migrate", "",
        [revision, callback = std::move(callback)](const std::string&) {
            // Noted only once the server has answered, so a failed migration is tried again on the
            // next call. The callback does not run after a failure.
            Host().Get<Preferences>().SetInt(MigratedBy, revision);
            if (callback) callback();
        },
        [](const std::string& error) { Log::Error("{} MIGRATE FAIL DONT INITIALIZED", error); });
}

}  // namespace Quorvane

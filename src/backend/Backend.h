#pragma once

#include "backend/SsesionData.h"
#include "backend/actions/ActionBase.h"
#include "backend/http/IHttpConnection.h"
#include "core/CoreServices.h"
#include "model/CommonData.h"
#include "model/PlayerData.h"

namespace Moravel::Rest::Contracts {
struct ExchangeRequest;
struct ExchangeRequestResponse;
}  // namespace Moravel::Rest::Contracts

namespace Quorvane {

class ApiController;
class CommonDataLoader;
class Flow;
class IAuthController;
class PlayerFeatureGroups;
class TopsController;
class UnsentBattleResults;

/// The game's side of the REST backend: log-in, the player's document, the static data and the requests that
/// change them. Answers come in later frames: guard a callback that uses its caller.
///
/// The player data and the static data are the same objects for the whole run; they are empty until `Initialized`.
class Backend : public Lifetime {
public:
    static constexpr char FAVORED_SHIPS_LIST[] = "FavoredShipsList";

    explicit Backend(IHttpConnection& http);
    ~Backend();

    // Start-up and log-in (BackendStartup.cpp)

    /// A run of `Initialize` has completed; this may happen more than once.
    Event<> Initialized;
    /// For the splash.
    Event<float> LoadingProgress;
    /// A log-in by token has brought a document, which is about to replace the player's, of whichever account.
    Event<> LoggedInByToken;
    /// The player's document is in place, ahead of the splash's progress and of `Initialized`: the analytics report
    /// the player's profile.
    Event<> PlayerDataInitialized;

    /// Makes the next run log in by device id, even when a refresh token is stored.
    bool force = false;
    /// Once the game has started up, a 401 leads to `ReAuth` instead of a new run.
    bool backendIsInitialized = false;

    /// Logs in at `CoreServices::BackendServer` and loads the static data. A run still under way is dropped, and so is
    /// a retry that waits.
    void Initialize();
    /// After a failed log-in: starts the backend up again once a wait has passed that doubles with each failure in a
    /// row, from 1 s up to 30 s, so that a backend that refuses is not asked every frame. Answers the wait, in seconds.
    double RetryLogIn(const std::string& reason);
    /// Ends a series of failed log-ins.
    void LogInSucceeded();
    /// Log-ins that have failed in a row.
    int FailedLogIns() const { return _failedLogIns; }
    /// Logs in again by device id. It is refused while a log-in is under way, unless `forceLogin` is set. When the
    /// log-in fails, `Initialize` runs instead of `onDone`.
    void ReAuth(std::function<void(bool ok, const std::string& reason)> onDone, bool forceLogin = false);
    /// A refused binding is followed by a log-in all the same, so `success` may come after `fail`.
    void BindMyAccountWithGoogle(std::function<void()> success, std::function<void()> fail);
    void UnbindGoogle();
    /// These log in with the current controller, and put the reply's document into the player data.
    void SetUser(const std::string& authData);
    void SetUserWithTokenAndAndroidID(const std::string& token, const std::string& deviceId);
    /// Raises `LoggedInByToken`.
    void NoticeTokenLogIn();

    /// Null before the first run.
    IAuthController* AuthController() const { return _authController.get(); }
    /// These two throw before the first run.
    ApiController& Api() const;
    bool HasApi() const { return _api != nullptr; }
    CommonDataLoader& StaticData() const;
    Quorvane::TopsController& TopsController() const { return *_topsController; }

    // The player (Backend.cpp)

    /// The player has reached a level: the level, and its gold, silver and points.
    Event<int, int, int, int> NewLevel;
    Event<int> OnMoraleChanged;
    /// The ships used in the last battle; emptied on arrival in the port.
    std::vector<int> usedShipIndex;
    SsesionData SessionData;

    Models::PlayerData& PlayerData() { return _playerData; }
    const Models::PlayerData& PlayerData() const { return _playerData; }
    const Models::State::Player& Player() const { return _playerData.Player(); }
    const PlayerFeatureGroups& PlayerGroups() const { return *_playerGroups; }

    /// These three are safe before log-in.
    bool IsNewUser() const { return _playerData.HasUser() && Battles() == 0; }
    int Battles() const { return _playerData.HasUser() ? Player().Statistics.Battles : 0; }
    std::string PlayerName() const { return _playerData.HasUser() ? Player().Name : std::string(); }
    /// From 0.
    int PlayerLevel() const { return _playerData.Level(); }
    int PlayerMorale() const { return 1; }
    bool IsPremium() const { return Player().Premium.IsActive(_playerData); }
    bool WasDailyTaken() const;
    /// The player's test group, which the start-up asks the backend for when the document has none.
    const std::string& Group() const { return Player().Group; }

    int CurrentShip() const { return _currentShipInPlace.value_or(Player().CurrentShip); }
    int CurrentShipIndex() const { return _commonData.ShipsMap.at(CurrentShip()).Id; }
    bool HasShip(int shipId) const { return Player().Ships.contains(shipId); }
    bool LackShip(int shipId) const { return !HasShip(shipId); }
    /// Throws for a ship that the player lacks.
    const Models::StateShip& GetPlayerShip(int shipId) const { return Player().Ships.at(shipId); }
    /// When the player lacks the current ship, the first one owned is current until the document next changes.
    const Models::StateShip& GetCurrentPlayerShip();
    /// The levels of hull, sails and wheel together.
    std::optional<int> TotalUpgradeLevels(int shipId) const;
    bool IsUsedInBattle(int shipId) const;
    Models::ShipDummy BuildCurrentShip() const;
    Models::ShipDummy BuildShipDummy(const Contracts::ShipEntity& shipEntity) const;

    /// Favourites stay on this device.
    std::vector<int> FavoritedShipsList() const;
    bool IsShipFavorited(int shipId) const;
    void FavoriteShip(int shipId, bool value);

    // The static data (Backend.cpp)

    Models::CommonData& CommonData() { return _commonData; }
    /// Empty for an unknown ship.
    std::string GetShipName(int shipId) const;
    /// Null when the shipyard does not sell it.
    const Models::ShopItem* GetShipyardItemByShipId(int shipId) const;
    const Contracts::ConsumableResource& GetConsumable(Contracts::ConsumeType type) const;
    /// Both are 0 for shot that the static data lacks.
    double GetDispersion(Contracts::CannonballType type) const;
    int GetBallSpeed(Contracts::CannonballType type) const;
    const std::vector<Rest::PopupResponse>& SocialPopupsData() const { return _commonData.SocialPopupsData; }
    const std::vector<Rest::ExchangeResponse>& ExchangesData() const { return _commonData.ExchangesData; }
    /// Throws for an unknown kind.
    const Models::TopData& GetTopData(const std::string& kind) const;
    /// What sinking one ship pays.
    const Models::MoneyReward& KillReward() const { return IsPremium() ? _killRewardPremium : _killRewardNormal; }
    const Models::MoneyReward& KillRewardNormal() const { return _killRewardNormal; }
    const Models::MoneyReward& KillRewardPremium() const { return _killRewardPremium; }

    // Requests (BackendRequests.cpp). The other player actions are in backend/actions/Actions.h.

    /// An action wants the wait overlay shown, or hidden again.
    Event<bool> WaitRequested;

    void MakeActionRequest(const std::string& actionName, const ActionParams& parameters, ActionCallback callback);
    /// Has the backend pay every result that it holds, or, when `battle` names one, that battle's and those stored
    /// without a name. One that could not be asked is asked again later by `UnsentResults`.
    void ApplyBattleResult(ActionCallback callback, bool commerceViewAd, bool isCoreTutorial,
                           std::optional<std::string> battle = std::nullopt);
    /// The offline battles' results that wait for the backend to store them.
    UnsentBattleResults& UnsentResults() { return *_unsentResults; }
    /// With `forShards` nothing is sent or paid: the ship is only added to this copy of the document.
    static void BuyShip(int shipID, ActionCallback result, bool forShards);
    static void ChangeCurrentShipID(int id, ActionCallback resultAction);
    void RewardForCommercial(ActionCallback result);
    void RewardFreeGold(ActionCallback callback);
    void EnterTops(const std::string& topName);
    /// `onSuccess` also gets an answer that says that nothing was exchanged.
    void MakeExchange(const Rest::ExchangeRequest& request,
                      std::function<void(const Rest::ExchangeRequestResponse&)> onSuccess, TextCallback onError);
    void GetServiceTokens(std::function<void(const std::string& battleToken, const std::string& profileToken)> success,
                          TextCallback failure);
    void GetTop(const std::string& kind, std::function<void(const Models::TopState&)> onLoadTop);

private:
    void InitializeVariables();
    std::shared_ptr<IAuthController> InitAuth();
    void InitializePlayerData();
    void DropRunningFlows();
    void BindGoogle(const std::string& identityToken, std::function<void()> success, std::function<void()> fail);
    /// The controller becomes the current one when its log-in succeeds.
    /// Puts a log-in's document in place of the copy, unless it may be crossed by a change of the same player.
    void TakeLogInDocument(const Models::JsonValue& document, bool crossed);
    void LogInWithToken(const std::shared_ptr<IAuthController>& controller, const std::string& token,
                        const std::string& deviceId);
    void OnPlayerDataUpdate(const std::string& path);
    void AnnounceLevel();
    void CheckMoraleUpdate();
    void ApplyExchange(const Rest::ExchangeRequest& request);

    IHttpConnection& _http;
    std::shared_ptr<IAuthController> _authController;
    std::shared_ptr<IAuthController> _binding;
    std::unique_ptr<ApiController> _api;
    Models::CommonData _commonData;
    std::unique_ptr<CommonDataLoader> _staticData;
    std::unique_ptr<Quorvane::TopsController> _topsController;
    Models::PlayerData _playerData;
    std::unique_ptr<PlayerFeatureGroups> _playerGroups;
    std::unique_ptr<UnsentBattleResults> _unsentResults;
    std::weak_ptr<Flow> _run;
    std::weak_ptr<Flow> _reAuth;

    std::optional<int> _currentShipInPlace;
    Models::MoneyReward _killRewardNormal;
    Models::MoneyReward _killRewardPremium;
    int _prevMorale = 1;
    int _failedLogIns = 0;
    /// Tells a waiting retry whether it is still the latest start-up.
    int _startUps = 0;
};

}  // namespace Quorvane

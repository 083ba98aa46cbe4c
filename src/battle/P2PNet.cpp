/*
 * Owns the room client and turns its reports into this class's events, diagnostics and callbacks.
 * OnSpawn builds the client and subscribes to it before a connection can be asked for. Init stores
 * a callback for success and InitializeConnection one for failure; OnConnectedToMaster uses up the
 * first and drops the second.
 */
#include "battle/P2PNet.h"

#include "backend/Backend.h"
#include "backend/BackendEx.h"
#include "backend/BackendServices.h"
#include "battle/RoomPrefabPool.h"
#include "battle/ships/Constants.h"
#include "core/CoreServices.h"
#include "core/boot/Boot.h"
#include "services/analytics/Analytics.h"

namespace Quorvane {
namespace {

constexpr int SlowestUsablePing = 500;

}  // namespace

void P2PNet::OnSpawn() {
    // The client comes first, since the pool is handed to it and both listening methods subscribe
    // to its events.
    _client = std::make_unique<Rooms::RoomClient>(GetEngine().Clock());
    _roomObjectsPool = Boot::Create<RoomPrefabPool>();
    _client->SetObjectPool(_roomObjectsPool.Get());
    ListenToConnection();
    ListenToRoom();
}

void P2PNet::ListenToConnection() {
    _client->ConnectedToMaster.Add(this, &P2PNet::OnConnectedToMaster);
    _client->FailedToConnect.Add(*this, [this](Rooms::DisconnectCause cause) {
        Log::Warning("Could not connect to the room server: {}", EnumName(cause));
        // This also reaches the subscription that InitializeConnection made, so the caller's error
        // callback runs before the diagnostics are sent.
        FailedToConnect.Raise(cause);
        ReportFailure(cause, "starting_FailedToConnect", "starting_Room_OnFailedToConnect");
    });
    _client->ConnectionFailed.Add(*this, [this](Rooms::DisconnectCause cause) {
        Log::Warning("Lost the room server: {}", EnumName(cause));
        ConnectionFail.Raise(cause);
        ReportFailure(cause, "starting_OnConnectionFail", "starting_Room_OnConnectionFail");
    });
    _client->Disconnected.Add(*this, [this] {
        Log::Info("Disconnected from the room service");
        // The pool is cleared before the event, so listeners do not meet objects of the lost room.
        _roomObjectsPool->Clear();
        Disconnected.Raise();
    });
}

void P2PNet::Init(std::function<void()> callback) {
    _initCallback = std::move(callback);
    Log::Info("The room connection is set up");
}

void P2PNet::InitializeConnection(ErrorCallback connectErrorCallback) {
    Log::Info("Connect >>>> {}", _client->Settings.Address);
    _connectError = FailedToConnect.Subscribe([this, connectErrorCallback](Rooms::DisconnectCause cause) {
        Log::Error("{}", EnumName(cause));
        // Dropped before the callback runs: if the callback starts a new attempt, that attempt's
        // subscription is not disposed of by mistake.
        _connectError.Dispose();
        if (connectErrorCallback) connectErrorCallback(cause);
    });
    _client->Connect(CoreServices::Version().ToString());
}

void P2PNet::OnConnectedToMaster() {
    // The attempt has succeeded, so a later failure must not reach its error callback.
    _connectError.Dispose();
    _client->FetchServerTimestamp();
    // The exchange empties the field before the call, so the callback runs once, and a new one set
    // from inside it is kept for the next connection.
    if (const auto callback = std::exchange(_initCallback, nullptr)) callback();
    ConnectToMaster.Raise();
}

void P2PNet::ReportFailure(Rooms::DisconnectCause cause, const std::string& prefix,
                           const std::string& eventName) const {
    // The cause is reported twice: joined to the name of the first event, and as a parameter of
    // the second together with the server address.
    SendDiagnostic(prefix + EnumName(cause));
    SendDiagnostic(eventName, {{"DisconnectCause", EnumName(cause) + " " + _client->Settings.Address}});
}

bool P2PNet::HasRoomConnectionError() const {
    // The ping counts only while the client is connected and ready. 500 still passes, 501 is an
    // error.
    return _client->IsConnectedAndReady() && GetPing() > SlowestUsablePing;
}

PropertyTable P2PNet::CreatePlayerProps(const std::string& profileToken) {
    using namespace Constants;
    Backend& backend = BackendServices::Backend();
    const Models::StateShip& ship = backend.GetCurrentPlayerShip();
    const int shipId = backend.CurrentShip();
    // The values are a snapshot of the backend at the time of the call; a later change of ship or
    // guns does not alter a table already made.
    return {
        {Prop_Profile, profileToken},
        {Prop_Ship, shipId},
        {Prop_Level, backend.PlayerLevel()},
        {Prop_MainPremium, ship.Main.Installed == GunsMainPremium},
        {Prop_SupportPremium, ship.Support.Installed == GunsSupportPremium},
        {Prop_ShipFlag, static_cast<int>(BackendEx::GetShipFlag(shipId))},
        {Prop_ShipSails, static_cast<int>(BackendEx::GetShipSkin(shipId))},
    };
}

bool P2PNet::RaiseEvent(std::uint8_t eventCode, const Rooms::Bytes& eventContent, bool sendReliable,
                        const Rooms::RaiseEventOptions& options) {
    return _client->RaiseEvent(eventCode, eventContent, sendReliable, options);
}

}  // namespace Quorvane

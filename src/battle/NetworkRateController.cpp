/*
 * Polls for signs of a lost connection on every sixth second tick, and when the answer differs
 * from the one last shown, updates the screen and raises StateConnectionChanged.
 */
#include "battle/NetworkRateController.h"

#include "backend/http/HttpAdv.h"
#include "battle/IBattleScreens.h"
#include "battle/P2PNet.h"
#include "core/CoreServices.h"
#include "core/ticks/Tickable.h"
#include "platform/device/Device.h"

namespace Quorvane {
namespace {

bool IsDisconnected() {
    // A service that is not found counts as having no error.
    const auto* http = CoreServices::Find<HttpAdv>();
    auto* rooms = CoreServices::Find<P2PNet>();
    return !Host().Get<Device>().IsNetworkReachable() || (http && http->ConnectionError()) ||
           (rooms && rooms->HasRoomConnectionError());
}

}  // namespace

NetworkRateController::NetworkRateController(ITickable& tickable) {
    tickable.SecondTick.Add(this, &NetworkRateController::OnTick);
}

void NetworkRateController::OnTick() {
    // The counter reads 5, 4, 3, 2, 1 on the skipped ticks and 0 on the sixth, which checks.
    if (_currentCounter-- > 0) return;
    _currentCounter = COUNTER;
    UpdateConnection();
}

void NetworkRateController::UpdateConnection() {
    const bool disconnect = IsDisconnected();
    IBattleScreens& screens = CoreServices::Require<IBattleScreens>();
    // A change during a battle is not stored, so a later check still sees it. The empty optional
    // equals neither answer, so the first check outside a battle gets through.
    if (disconnect == _disconnect || screens.IsOnBattleScreen()) return;
    _disconnect = disconnect;
    screens.ShowDisconnect(disconnect);
    StateConnectionChanged.Raise();
}

}  // namespace Quorvane

/*
 * Gives the battle rules a room with a single, fixed member. Construction starts a routine that
 * fires the due timers once a frame, measured on a clock that follows game time. Questions about
 * the player are answered from the current match and network client, so both must exist by then.
 * Complaints from the rules end up in the log, while requests to change the room's status or close
 * it throw.
 */
#include "battle/offline/RoomActions.h"

#include "battle/BattleServices.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "battle/client/BattleController.h"
#include "core/boot/Boot.h"

namespace Quorvane {
namespace {

/// Game time, so that a long frame takes nothing off the player's countdowns.
class GameTimeClock final : public System, public IClock {
public:
    using System::System;

    DateTime UtcNow() const override { return Host().Clock().UtcNow(); }
    // Game time is in seconds, and the fraction of a millisecond is cut off: 1.2345 becomes 1234.
    int64_t Milliseconds() const override { return static_cast<int64_t>(Host().Time().now * 1000); }
};

}  // namespace

// The base class receives the clock and the random source first; the timer routine starts last,
// when the properties are in place.
RoomActions::RoomActions(PropertyTable properties)
    : TimedRoom(Host().Get<GameTimeClock>(), Host().GetRandom()),
      _properties(std::move(properties)),
      _timers(Boot::StartCoRoutine(RunTimers())) {}

Routine RoomActions::RunTimers() {
    while (true) {
        // Waiting comes first, so no timer can fire while the room is still being constructed. A
        // timer is therefore noticed on the first frame after it falls due, not at the exact
        // moment.
        co_await Wait::NextFrame();
        RunDueTimers();
    }
}

int RoomActions::GetRoomNumber() const {
    // A room without a number in its properties counts as room 1.
    return _properties.Get<int>(RoomProps::ROOM_NUMBER_KEY).value_or(1);
}

// Never returns an empty optional. The token and the common properties are read afresh at each
// call.
std::optional<Moravel::Plugin::ActorInfo> RoomActions::GetActor(int, Moravel::Plugin::ByteView) {
    return Moravel::Plugin::ActorInfo{
        .ActorNr = LocalActor,
        .NickName = "NewPlayer",
        .UserId = "1",
        .BattleToken = BattleServices::Match().Battle().BattleToken(),
        .Properties = PropertyTable(),
        .Common = BattleServices::Net().Client().LocalPlayer().Properties,
    };
}

void RoomActions::InfoState(GameState state) {
    Log::Info("NOW IS {} STATE", EnumName(state));
}

void RoomActions::WrongMessageKick(std::uint8_t msg, GameState state, int, const std::string&) {
    // The player stays in the room; the wrong message is only logged. The code prints as a number,
    // because fmt treats an unsigned char as an integer.
    BroadcastErrorInfoEvent(fmt::format("WrongMessageKick Message - {} GameState - {}", msg, EnumName(state)));
}

void RoomActions::BroadcastErrorInfoEvent(const std::string& msg) {
    Log::Error("{}", msg);
}

void RoomActions::SetOpenStatus(int) {
    throw std::logic_error("An offline room cannot be opened or closed");
}

void RoomActions::KickPlayerCloseRoom(int, const std::string&) {
    throw std::logic_error("An offline room cannot send its player away");
}

}  // namespace Quorvane

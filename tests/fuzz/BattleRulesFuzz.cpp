// Brings a room into any of its states, then feeds it a script of messages, waits and leaves.

#include "support/FuzzInput.h"
#include "support/TestBattle.h"

namespace {

using namespace Moravel::Plugin;
using namespace BattleFixtures;

constexpr int Players = 3;

BattleSettingsResponse Settings() {
    BattleSettingsResponse settings = MakeSettings(4);
    settings.Mode.MatchTime = 60;
    settings.BattleBotSettings.enemiesParameters.spawnParameters = {{1, 1}};
    settings.BattleBotSettings.respawnAbilityRule = {{ShipCategory::Medium}};
    return settings;
}

void Prepare(TestBattle& battle, GameState state) {
    if (state != GameState::Gathering) return battle.Reach(state, Players);
    // Only a room that everyone has left gets there.
    battle.Reach(GameState::ChoseShip, 1);
    battle.rules.Players().LeaveInfo(1);
    battle.Pass(PlayerManager::ChoiceTime);
}

void Step(TestBattle& battle, FuzzInput& input) {
    const int action = input.Byte() % 8;
    const int sender = input.Byte() % (Players + 1) + 1;
    const int other = input.Byte() % 8;
    switch (action) {
        case 0: return battle.Pass(other * other);
        case 1: battle.rules.Players().LeaveInfo(sender); return;
        // Well-formed fighting, which random bytes would seldom add up to.
        case 2: return battle.Receive(sender, Shot(other));
        case 3: return battle.Receive(sender, Hit(input.Byte() % 8, other));
        case 4: return battle.Receive(sender, Ram(sender, other, input.Byte()));
        default: return battle.rules.Controller().ProcessOnRaiseEvent(sender, other, input.Chunk(), "Ann");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    TestBattle battle(Settings());
    battle.input = [spawns = input.Byte() % 4] { return MakeInput(spawns); };
    Prepare(battle, static_cast<GameState>(input.Byte() % 7));
    while (!input.Empty()) Step(battle, input);

    // A message may fail, but never a timer or the handling of a sinking: that would leave the room stuck.
    if (Log::ExceptionCount() > 0) std::abort();
    return 0;
}

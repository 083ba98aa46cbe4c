/*
 * Carries out the single steps of entering and leaving a battle, as commands that call
 * OnDoneCommand to let their sequence go on. Loading spans two methods: DoCommand holds back the
 * room's messages and requests the map, and OnLoaded resumes them once the map is set.
 */
#include "game/flows/BattleCommands.h"

#include "base/Format.h"
#include "battle/MapBattle.h"
#include "battle/Match.h"
#include "battle/P2PNet.h"
#include "battle/PlayersHolder.h"
#include "battle/cameras/ObservingCamera.h"
#include "core/boot/Boot.h"
#include "core/events/EventsManager.h"
#include "game/App.h"
#include "presentation/cameras/MenuCamera.h"
#include "presentation/cameras/SceneCamera.h"
#include "presentation/sound/AudioManager.h"

namespace Quorvane {

void LoadBattleSceneCommand::DoCommand() {
    Boot::ReturnCam();
    App::MenuCamera().Deinit();
    App::Instance().ResetMaps();
    // No room message may be handled between the reset of the old maps and SetMapBattle, as there
    // is no battle map for it to act on.
    App::Net().Client().SetMessageQueueRunning(false);
    Boot::LoadMap(_mapName, Guard([this, startTime = Host().Time().now] { OnLoaded(startTime); }), _async);
}

void LoadBattleSceneCommand::OnLoaded(double startTime) {
    auto* map = dynamic_cast<MapBattle*>(Boot::Map());
    // The cast gives null for a missing map and for one of another kind, so either throws here.
    if (!map) throw std::logic_error(Format("Battle Map Not Found In \"{0}\"", _mapName));
    App::Instance().SetMapBattle(map, true);
    App::Net().Client().SetMessageQueueRunning(true);

    Log::Info("<b>MAP  {}</b>  LOADED IN {:.2f} seconds", _mapName, Host().Time().now - startTime);
    App::AudioManager().SetCurrentSoundVolume();
    App::AudioManager().SetCurrentMusicVolume();
    Boot::SceneCamera().SetSinematicBrainState(false);
    Boot::PlaceCam(map->CamSlot());
    OnDoneCommand();
}

void HideAllShipsCommand::DoCommand() {
    App::PlayersHolder().DespawnAllShips();
    OnDoneCommand();
}

void DeinitCameraCommand::DoCommand() {
    App::ObserveCamera().Deinit();
    OnDoneCommand();
}

void LeaveRoomCommand::DoCommand() {
    Rooms::RoomClient& client = App::Net().Client();
    Log::Info("LeaveRoomCommand inRoom:{}", ToText(client.InRoom()));
    if (client.InRoom()) client.LeaveRoom();
    OnDoneCommand();
}

void GotoMenuCommand::DoCommand() {
    Log::Info("<b>GotoMenuCommand:</b> raising EventLogic.InMenu event");
    App::GotoMenu(true, false);
    // A ShowRewardCommand that is still waiting in another sequence gives up on this event.
    App::EventsManager().Raise(EventLogic::InMenu);
    App::Match().mapLoaded = false;
    OnDoneCommand();
}

}  // namespace Quorvane

#include "core/App.h"

namespace Quorvane {

// TODO: start-up and the flows.
void App::Init() {}
void App::GoToBattle(int, int) {}
void App::BattleRandom(int) {}
void App::GotoMenu(bool, bool) {}
void App::LoadMapBattle(std::function<void()>, bool) {}
ShipCamera* App::ShipCamera() {
    return nullptr;
}

}  // namespace Quorvane
